#pragma once

#include "platform/engine/animation/AnimationClip.h"

namespace Engine {

class References;

// The states that an Animator can be in: the asset of an .animator.json file.
class AnimatorController : public Asset {
public:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        // For as long as the clip has none of its own.
        WrapMode wrapMode = WrapMode::Default;

        WrapMode GetWrapMode() const { return clip->wrapMode == WrapMode::Default ? wrapMode : clip->wrapMode; }
    };

    // Every state has a clip. An animator starts in the first.
    explicit AnimatorController(std::vector<State> states) : mStates(std::move(states)) {}

    // docs/assets.md describes the format.
    static Ref<AnimatorController> Read(const Data& data, References& references);

    std::span<const State> States() const { return mStates; }
    const State* FindState(std::string_view name) const;
    // The first of the states' clips with that name, or null.
    AnimationClip* FindClip(std::string_view name) const;

private:
    std::vector<State> mStates;
};

}  // namespace Engine
