/*
 * Reads a list of states from JSON and finds states and clips by name. A state whose clip does not
 * resolve is left out, since FindClip and GetWrapMode use the clip without a null test.
 */
#include "platform/engine/animation/AnimatorController.h"

#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

const AssetKind kControllerKind(".animator.json", [](const AssetFile& file) -> Ref<Asset> {
    References references(file.references);
    return AnimatorController::Read(Data::Parse(file.Text(), file.path), references);
});

AnimatorController::State ReadState(const Data& data, References& references) {
    AnimationClip* clip = references.Resolve<AnimationClip>(data["clip"]);
    // Read even when the clip is null, so that RejectUnread does not meet fields that were merely
    // skipped. A state without a name takes its clip's.
    AnimatorController::State state{data.Get("name", clip ? clip->Name() : ""), clip, data.Get("speed", 1.f),
                                    data.Get("wrapMode", WrapMode::Default)};
    data.RejectUnread();
    return state;
}

}  // namespace

Ref<AnimatorController> AnimatorController::Read(const Data& data, References& references) {
    std::vector<State> states;
    for (const Data& item : data["states"].Items()) {
        if (State state = ReadState(item, references); state.clip) states.push_back(std::move(state));
    }
    data.RejectUnread();
    return New<AnimatorController>(std::move(states));
}

// Of several states with one name, the first is found. The pointer leads into mStates, which stays
// as the constructor made it; Animator holds on to such pointers.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& state : mStates) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const State& state : mStates) {
        if (state.clip->Name() == name) return state.clip;
    }
    return nullptr;
}

}  // namespace Engine
