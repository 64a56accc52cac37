#pragma once

#include "orvik/world/clips/Clip.h"
#include "platform/engine/animation/AnimationClip.h"

namespace Orvik {

// One of an avatar's actions: which state of the animator it plays and how, and the timer that fires its events.
class ActionClip : public Clip {
public:
    enum class CrossMode { DIRECT, CROSSFABE };

    static void Describe(Fields<ActionClip>& fields);

    ActionClip() = default;
    ActionClip(std::string actionName, float clipLength);

    Ref<IClip> New() const override { return Runtime::New<ActionClip>(); }
    Ref<IClip> Clone() const override { return clone(); }
    Ref<ActionClip> clone() const;

    bool HasAnimation() const { return !clipName.empty() && clipName != "null"; }
    bool IsPlaying() const { return !IsOver(); }
    // In seconds, at its speed.
    float RealLength() const { return 1 / speed * length; }
    float getClipRealLength() const { return RealLength(); }
    float getClipLength() const { return length; }
    float getRemainingtime() const { return IsOver() ? 0 : std::max(0.f, RealLength() - PlayedTime()); }
    // Of the first event of that type; 0 when there is none.
    float getClipEventTriggerTime(std::string_view type) const;

    void setAnimationLength(float value) { length = value; }
    void setAnimationSpeed(float value) { speed = value; }
    // These two throw for any but a mode's exact name.
    void setCrossMode(std::string_view mode);
    void setWrapMode(std::string_view mode);

    // One frame. A looping action is never over: it spends a frame going back to its start.
    void update(const DelegateClipEventExcute& receiver);
    void Pause() { IsActive = false; }
    void Continue() { IsActive = true; }

    // The name of both the state and its animation, whose length the action takes as it starts. With "null" or nothing
    // the action is only a timer.
    std::string clipName;
    WrapMode wrapMode = WrapMode::Default;
    CrossMode crossMode = CrossMode::DIRECT;
    float speed = 1;
    // The cross-fade's duration, as a fraction of the state's length.
    float fadeFactor = 0.3f;
    bool ingoreTimeScale = false;

    bool IsActive = false;
    bool IsActiveClipEvent = true;
};

inline EnumNames<ActionClip::CrossMode> NamesOf(ActionClip::CrossMode) {
    return {{"DIRECT", ActionClip::CrossMode::DIRECT}, {"CROSSFABE", ActionClip::CrossMode::CROSSFABE}};
}

}  // namespace Orvik
