#pragma once

#include "orvik/ui/widgets/UISprite.h"

namespace Orvik {

// A sprite that steps through a numbered sequence: "fx@fire1" through "fx@fire2" and on, as far as its atlas has them.
// It plays from the moment that it is first shown.
class UIAnimatedSprite : public UISprite {
public:
    enum class AnimatedModeType { Once, Loop, PingPong };

    static void Describe(Fields<UIAnimatedSprite>& fields);

    const std::vector<Ref<Sprite>>& SpriteSet() const { return mSpriteSet; }
    using UISprite::SetSprite;
    // A sprite of another sequence changes the frames.
    void SetSprite(const std::string& spriteName) override;

    // From the first frame. It drops the callback.
    void Play();
    // `callback` comes at the end of a run that plays once.
    void PlayWithCallback(DelegateMethod callback);
    void Stop() { Active = false; }
    // Rewinds, and leaves the sprite as it is.
    void OnReset() override;
    void Dispose();

    bool Active = true;
    AnimatedModeType animatedModeType = AnimatedModeType::Once;
    bool IgnoreTimeScale = false;
    // Starts again whenever it is enabled.
    bool IsPlayOnActive = false;
    // Seconds a frame.
    float Interval = 0.25f;
    // Seconds before the first step, in which it is transparent.
    float Delay = 0;
    // For the scripts' own use.
    bool UsePrefixInit = false;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Update() override;
    void Rewind();
    void Reveal();
    void initSpriteSet();
    void Step();
    void Finish();

    std::vector<Ref<Sprite>> mSpriteSet;
    std::string mPrefixSpriteName;
    float mIntervalBuffer = 0;
    float mDelayBuffer = 0;
    size_t mCurrentIdx = 0;
    DelegateMethod mCallback;
    // Set while the delay hides it.
    std::optional<Color> mSourceColor;
};

inline EnumNames<UIAnimatedSprite::AnimatedModeType> NamesOf(UIAnimatedSprite::AnimatedModeType) {
    using enum UIAnimatedSprite::AnimatedModeType;
    return {{"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}};
}

}  // namespace Orvik
