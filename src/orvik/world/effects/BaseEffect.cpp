/*
 * Counts a delay and then a running time, and hands the resulting progress to onRun. Play rewinds
 * both counters, Run advances them, and ReachEnd chooses by the mode whether to finish, start over
 * or turn back.
 */
#include "orvik/world/effects/BaseEffect.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

void BaseEffect::Describe(Fields<BaseEffect>& fields) {
    fields("name", &BaseEffect::name)("modeType", &BaseEffect::modeType)("duration", &BaseEffect::duration);
    fields("delay", &BaseEffect::delay)("ingoreTimeScale", &BaseEffect::ingoreTimeScale);
}

void BaseEffect::Play() {
    Reset();
    SetPlaying(true);
    onPlaying();
}

void BaseEffect::Reset() {
    mCurrentDelay = mCurrentDuration = 0;
    mRiseSide = 1;
}

void BaseEffect::Stop() {
    SetPlaying(false);
    onStop();
}

void BaseEffect::Run(float deltaTime, float unscaleDeltaTime) {
    if (mIsOver) return;
    const float seconds = ingoreTimeScale ? unscaleDeltaTime : deltaTime;
    // The step that completes the delay returns too, and its surplus is dropped: with a delay of 1
    // and steps of 0.4, onRun is first called in the fourth step.
    if (mCurrentDelay < delay) {
        mCurrentDelay = Clamp(mCurrentDelay + seconds, 0.f, delay);
        return;
    }
    mCurrentDuration += seconds * mRiseSide;
    mPorgress = duration == 0 ? 1 : Clamp01(mCurrentDuration / duration);
    onRun(mPorgress);
    if (mCurrentDuration < 0 || mCurrentDuration >= duration) ReachEnd();
}

void BaseEffect::ReachEnd() {
    switch (modeType) {
        case EffectModeType::Once: return SetPlaying(false);
        case EffectModeType::Loop: return Play();
        case EffectModeType::PingPong:
            // Not a mere reversal, which a step of no time at the far end would undo.
            mRiseSide = mCurrentDuration < 0 ? 1 : -1;
            // With a duration of 2, a time of 2.3 goes back to 2, so that the next step already
            // moves away from the end.
            mCurrentDuration = Clamp(mCurrentDuration, 0.f, duration);
    }
}

void BaseEffect::SetPlaying(bool playing) {
    mIsPlaying = playing;
    mIsOver = !playing;
}

}  // namespace Orvik
