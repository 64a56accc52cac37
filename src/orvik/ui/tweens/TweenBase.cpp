/*
 * Runs the clock of a tween. Starting a pass sets the direction, rewinds and shows the start;
 * Update then uses up the delay, moves the time and reports the progress through onRun. At the end
 * ahead, the mode decides whether the tween turns, starts again or finishes.
 */
#include "orvik/ui/tweens/TweenBase.h"

#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<TweenBase> kTweenBase;

void TweenBase::Describe(Fields<TweenBase>& fields) {
    fields.Base<ScriptComponent>();
    fields("modeType", &TweenBase::modeType)("IsPlayOnActive", &TweenBase::IsPlayOnActive);
    fields("duration", &TweenBase::duration)("delay", &TweenBase::delay);
    fields("ingoreTimeScale", &TweenBase::ingoreTimeScale);
    fields.Call("Init", &TweenBase::Init).Call("Play", &TweenBase::Play).Call("Reverse", &TweenBase::Reverse);
    fields.Call("TweenToSource", &TweenBase::TweenToSource).Call("TweenToTarget", &TweenBase::TweenToTarget);
    fields.Call("SetToSource", &TweenBase::SetToSource).Call("SetToTarget", &TweenBase::SetToTarget);
    fields.Call("Stop", &TweenBase::Stop).Call("Pause", &TweenBase::Pause).Call("Continue", &TweenBase::Continue);
    fields.Call("Reset", &TweenBase::Reset);
}

void TweenBase::Play() {
    mIsPause = false;
    BeginPass(false);
}

void TweenBase::Reverse() {
    BeginPass(true);
}

void TweenBase::PlayWithCallback(DelegateMethod eventOnFinish) {
    Play();
    mEventFinish = std::move(eventOnFinish);
}

void TweenBase::ReverseWithCallback(DelegateMethod eventOnFinish) {
    Reverse();
    mEventFinish = std::move(eventOnFinish);
}

// Keeps the time reached and calls no callback. Continue does not undo this, but TweenToSource and
// TweenToTarget go on from here.
void TweenBase::Stop() {
    mIsOver = true;
    onStop();
}

void TweenBase::SetToSource() {
    mCurrentDuration = 0;
    // Passes the end itself, as Progress() of a tween without duration depends on where it was
    // sent.
    onRun(0);
}

void TweenBase::SetToTarget() {
    mCurrentDuration = duration;
    onRun(1);
}

void TweenBase::Reset() {
    mCurrentDelay = 0;
    mCurrentDuration = mIsReverse ? duration : 0;
}

void TweenBase::OnEnable() {
    if (IsPlayOnActive) Play();
}

void TweenBase::Update() {
    if (mIsOver || mIsPause) return;
    const float seconds = ingoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // The frame that completes the delay moves nothing, and its surplus is lost: with a delay of
    // 0.5 and frames of 0.3, the pass first moves in the third.
    if (mCurrentDelay < delay) {
        mCurrentDelay = Clamp(mCurrentDelay + seconds, 0.f, delay);
        return;
    }
    mCurrentDuration = Clamp(mCurrentDuration + (mIsReverse ? -seconds : seconds), 0.f, duration);
    onRun(Progress());
    // Only the end ahead counts: in a frame without time, a tween is still at the one that it starts from.
    if (mIsReverse ? mCurrentDuration <= 0 : mCurrentDuration >= duration) EndPass();
}

void TweenBase::Head(bool reverse) {
    mIsReverse = mIsSentToSource = reverse;
    mIsOver = false;
}

// The direction comes first, because Reset reads it: with a duration of 2, a reverse pass starts
// at 2.
void TweenBase::BeginPass(bool reverse) {
    Head(reverse);
    Reset();
    onPlaying();
}

void TweenBase::EndPass() {
    switch (modeType) {
        // Turns without Reset, so the delay is not repeated.
        case TweenModeType::PingPong: mIsReverse = !mIsReverse; return;
        // The next pass waits for the delay again and runs forward, even after a reverse one.
        case TweenModeType::Loop: return Play();
        // Over before the callback, so that a pass started in there is not ended.
        case TweenModeType::Once: mIsOver = true; return mEventFinish.CallIfSet(this);
    }
}

}  // namespace Orvik
