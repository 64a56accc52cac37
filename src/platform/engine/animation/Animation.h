#pragma once

#include "platform/engine/animation/ClipPlayer.h"

namespace Engine {

// How an Animation component is playing one of its clips.
class AnimationState : public Object {
public:
    AnimationState(AnimationClip& clip, WrapMode wrapMode) : wrapMode(wrapMode), mClip(&clip) {}

    const std::string& Name() const { return mClip->Name(); }
    float Length() const { return mClip->Length(); }
    bool IsPlaying() const { return mPlaying; }

    // In lengths of the clip.
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float fraction) { time = fraction * Length(); }

    float time = 0;
    float speed = 1;
    WrapMode wrapMode;

private:
    friend class Animation;

    void Stop();
    bool IsOver() const;

    Ref<AnimationClip> mClip;
    bool mPlaying = false;
    float mWeight = 0;
};

// Plays clips by their names, without a controller. A clip that plays once stops at its end and leaves its last pose.
class Animation : public ClipPlayer {
public:
    static void Describe(Fields<Animation>& fields);

    // Null when there is no such clip.
    AnimationState* GetState(std::string_view name);

    // Stops every other clip; one that is playing goes on from where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Fades the others out meanwhile.
    bool CrossFade(std::string_view name, float seconds = 0.3f);
    // A stopped clip is rewound. The pose stays.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;

    // Poses the objects now, for the states' times as they are.
    void Sample();

    // The default clip. It need not be among the `clips`.
    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;
    // Plays the default clip whenever it is enabled.
    bool playAutomatically = true;
    // For the clips that have none of their own.
    WrapMode wrapMode = WrapMode::Default;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

private:
    AnimationClip* FindClip(std::string_view name) const;
    void Fade(float fraction);

    // Made when they are first asked for.
    std::vector<Ref<AnimationState>> mStates;
    Ref<AnimationState> mFadingIn;
    float mFadeSeconds = 0;
};

}  // namespace Engine
