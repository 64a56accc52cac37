#pragma once

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/ClipPlayer.h"

namespace Engine {

class Renderer;

// What an animator still does while no camera sees any renderer below it: everything, keep time, or nothing.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

inline EnumNames<AnimatorCullingMode> NamesOf(AnimatorCullingMode) {
    using enum AnimatorCullingMode;
    return {{"AlwaysAnimate", AlwaysAnimate},
            {"CullUpdateTransforms", CullUpdateTransforms},
            {"CullCompletely", CullCompletely}};
}

// Plays one state of its controller at a time, or fades from one to the next. A state that does not loop holds its
// last pose. It goes back to the first state when it is disabled or gets another controller. A state that the
// controller lacks is a logged warning, and changes nothing.
class Animator : public ClipPlayer {
public:
    static void Describe(Fields<Animator>& fields);

    AnimatorController* Controller() const { return Runtime::IsAlive(mController) ? mController.Get() : nullptr; }
    void SetController(AnimatorController* controller);

    // The state that is already playing goes on from where it is.
    void Play(std::string_view state);
    // From a fraction of the state's length.
    void Play(std::string_view state, float normalizedTime);
    // Over a fraction of the new state's length. A looping state that is already playing just goes on.
    void CrossFade(std::string_view state, float normalizedDuration);

    // The state that is playing or being faded to; empty without one.
    std::string_view CurrentState() const;
    // How many of that state's lengths have been played.
    float NormalizedTime() const;

    // At 0 the pose stands still, also in a fade.
    float speed = 1;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

private:
    using State = AnimatorController::State;

    struct Playing {
        const State* state;
        float time = 0;
        float weight = 1;
    };

    const State* Find(std::string_view state) const;
    const State* Current() const;
    void EnterFirstState();
    void Fade(float seconds);
    bool IsSeen();

    Ref<AnimatorController> mController;
    // The last is the current state; the others are fading out.
    std::vector<Playing> mPlaying;
    float mFadeSeconds = 0;
    std::optional<std::vector<Handle<Renderer>>> mRenderers;
};

}  // namespace Engine
