/*
 * Plays a run of sprites whose names share a prefix. The frames are looked up from the current
 * sprite's name, Play sets up a run, and Update first uses up the delay and then steps at each
 * interval. A run that plays once ends in Finish, a loop goes back through Play, and a ping-pong
 * goes on until it is stopped.
 */
#include "orvik/ui/widgets/UIAnimatedSprite.h"

#include "orvik/core/GHelper.h"
#include "orvik/ui/GameUIMgr.h"
#include "platform/engine/scene/Fields.h"
#include "platform/runtime/Text.h"

namespace Orvik {

const RegisterComponents<UIAnimatedSprite> kAnimatedSprite;

void UIAnimatedSprite::Describe(Fields<UIAnimatedSprite>& fields) {
    using Self = UIAnimatedSprite;
    fields.Base<UISprite>()("mSpriteSet", &Self::mSpriteSet)("Active", &Self::Active);
    fields("animatedModeType", &Self::animatedModeType)("Interval", &Self::Interval)("Delay", &Self::Delay);
    fields("IgnoreTimeScale", &Self::IgnoreTimeScale)("IsPlayOnActive", &Self::IsPlayOnActive);
    fields("UsePrefixInit", &Self::UsePrefixInit);
    fields.Call("Play", &Self::Play).Call("Stop", &Self::Stop);
}

void UIAnimatedSprite::SetSprite(const std::string& spriteName) {
    if (spriteName.empty()) return;
    // The sprite changes first, because initSpriteSet takes the sequence from the current sprite's
    // name.
    UISprite::SetSprite(spriteName);
    if (Text::Contains(spriteName, mPrefixSpriteName)) return;
    // The old frames have to go, since initSpriteSet leaves a filled set alone.
    mSpriteSet.clear();
    initSpriteSet();
}

void UIAnimatedSprite::Play() {
    Rewind();
    SetEnabled(true);
    // Gives back the colour that an unfinished delay still hides. Otherwise the transparent colour
    // would be saved below as the one to restore.
    Reveal();
    if (Delay > 0) {
        mSourceColor = GetColor();
        SetColor(GetColor().WithAlpha(0));
    }
    initSpriteSet();
    if (!mSpriteSet.empty()) SetSprite(mSpriteSet.front().Get());
    mCallback = nullptr;
}

// Taken by value, because Start passes mCallback itself, which Play clears; for the same reason it
// is stored after Play.
void UIAnimatedSprite::PlayWithCallback(DelegateMethod callback) {
    Play();
    mCallback = std::move(callback);
}

void UIAnimatedSprite::OnReset() {
    mIntervalBuffer = 0;
    mCurrentIdx = 0;
}

void UIAnimatedSprite::Dispose() {
    mSpriteSet.clear();
    mCallback = nullptr;
}

void UIAnimatedSprite::OnEnable() {
    UISprite::OnEnable();
    if (IsPlayOnActive) Rewind();
}

void UIAnimatedSprite::Start() {
    // The script that has just shown the widget may be waiting for it already.
    PlayWithCallback(mCallback);
}

void UIAnimatedSprite::Update() {
    if (!Active || mSpriteSet.empty()) return;
    const float deltaTime = IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // The frame that completes the delay just reveals the sprite; stepping begins in a later
    // frame. A delay of 0 skips this branch.
    if (mDelayBuffer < Delay) {
        mDelayBuffer += deltaTime;
        if (mDelayBuffer >= Delay) Reveal();
    } else if (GHelper::TickTime(mIntervalBuffer, Interval, deltaTime)) {
        Step();
    }
}

void UIAnimatedSprite::Rewind() {
    Active = true;
    mDelayBuffer = 0;
    OnReset();
}

void UIAnimatedSprite::Reveal() {
    // The exchange empties the saved colour, so a second call cannot overwrite a colour set since.
    if (const auto source = std::exchange(mSourceColor, {})) SetColor(*source);
}

void UIAnimatedSprite::initSpriteSet() {
    if (!GetSprite() || !mSpriteSet.empty()) return;
    // The prefix is the name without its last character: "fx@fire1" belongs to "fx@fire".
    const std::string& name = GetSprite()->Name();
    // Once disposed of, a sequence comes back only with a sprite of another one.
    std::string prefix = name.substr(0, name.size() - 1);
    if (prefix == mPrefixSpriteName) return;
    mPrefixSpriteName = std::move(prefix);
    // Without frames the set stays empty and Update does nothing.
    if (auto frames = GameUIMgr::GetInstance().GetAnimateSqueueSprites(mPrefixSpriteName))
        mSpriteSet = std::move(*frames);
}

void UIAnimatedSprite::Step() {
    const size_t count = mSpriteSet.size();
    if (animatedModeType == AnimatedModeType::PingPong) {
        // The index runs to twice the count and is mirrored in the second half: three frames show
        // as 0, 1, 2, 2, 1, 0, and then it begins again.
        if (mCurrentIdx >= 2 * count) mCurrentIdx = 0;
        SetSprite(mSpriteSet[std::min(mCurrentIdx, 2 * count - mCurrentIdx - 1)].Get());
    } else if (mCurrentIdx < count) {
        SetSprite(mSpriteSet[mCurrentIdx].Get());
    } else {
        // Play shows the first frame and resets the index, which the increment below makes 1, so
        // the next step shows the second frame. The delay, if there is one, comes again in each
        // round.
        animatedModeType == AnimatedModeType::Loop ? Play() : Finish();
    }
    ++mCurrentIdx;
}

void UIAnimatedSprite::Finish() {
    Active = false;
    if (!IsPlayOnActive) SetEnabled(false);
    // Last, so that a Play from within the callback is not undone by the lines above.
    GHelper::SafeCallDelegateMethod(mCallback, {});
}

}  // namespace Orvik
