/*
 * Plays the states of a controller as a list of weighted clips. CrossFade appends the new state
 * with weight 0; Advance then moves the times on, lets Fade shift the weights and hands the clips
 * to the pose. The entries point into the controller's own states, so SetController clears them
 * before it changes the controller.
 */
#include "platform/engine/animation/Animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<Animator> kAnimator;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Base<Behaviour>();
    fields("controller", &Animator::mController)("speed", &Animator::speed)("cullingMode", &Animator::cullingMode);
}

void Animator::SetController(AnimatorController* controller) {
    if (controller == mController.Get()) return;
    mPlaying.clear();
    mPose.Reset();
    mController = controller;
}

void Animator::Play(std::string_view state) {
    if (CurrentState() != state) return Play(state, 0);
    // Asking for the state that is being faded to ends the fade at once: a step of the whole
    // mFadeSeconds takes its weight to 1 and drops the others.
    if (mPlaying.size() > 1) Fade(mFadeSeconds);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const State* found = Find(state);
    if (!found) return;
    const float time = normalizedTime * found->clip->Length();
    mPlaying.assign(1, {found, std::isfinite(time) ? time : 0});
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    const State* found = Find(state);
    if (!found || (found == Current() && found->GetWrapMode() == WrapMode::Loop)) return;
    mFadeSeconds = normalizedDuration * found->clip->Length();
    // Also true for NaN and for a clip without length, so Fade never divides by 0.
    if (!(mFadeSeconds > 0)) return Play(state, 0);
    // With nothing playing yet, the first state becomes the one to fade from.
    EnterFirstState();
    mPlaying.push_back({.state = found, .weight = 0});
}

std::string_view Animator::CurrentState() const {
    return Current() ? std::string_view(Current()->name) : "";
}

float Animator::NormalizedTime() const {
    const float length = mPlaying.empty() ? 0 : mPlaying.back().state->clip->Length();
    // Not wrapped: 5 seconds into a clip of 2 seconds is 2.5.
    return length > 0 ? mPlaying.back().time / length : 0;
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    mRenderers.reset();
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    mPlaying.clear();
}

void Animator::Advance(float seconds) {
    if (!Current()) return;
    const bool isCulled = cullingMode != AnimatorCullingMode::AlwaysAnimate && !IsSeen();
    if (isCulled && cullingMode == AnimatorCullingMode::CullCompletely) return;

    EnterFirstState();
    const float played = std::isfinite(seconds * speed) ? seconds * speed : 0;
    for (Playing& playing : mPlaying) playing.time += played * playing.state->speed;
    // The absolute value lets a fade go forward when the clip plays backwards. A state's own speed
    // does not count here.
    if (mPlaying.size() > 1) Fade(std::abs(played));
    if (isCulled) return;

    for (const auto& [state, time, weight] : mPlaying) {
        mPose.Add(transform(), *state->clip, state->clip->Wrap(time, state->GetWrapMode()), weight);
    }
    mPose.Apply();
}

const Animator::State* Animator::Find(std::string_view state) const {
    const State* found = Controller() ? mController->FindState(state) : nullptr;
    if (!found) Log::Warning(fmt::format(R"(The animator of "{}" has no state "{}")", Name(), state));
    return found;
}

const Animator::State* Animator::Current() const {
    if (!Controller() || mController->States().empty()) return nullptr;
    return mPlaying.empty() ? &mController->States().front() : mPlaying.back().state;
}

void Animator::EnterFirstState() {
    if (mPlaying.empty()) mPlaying.push_back({Current()});
}

void Animator::Fade(float seconds) {
    // In a fade of 0.5 seconds, a step of 0.1 takes the new state from 0 to 0.2 and the others to
    // 0.8 of what they had, so the sum stays 1. `before` is below 1 during a fade, since reaching
    // 1 leaves a single entry.
    const float before = mPlaying.back().weight, after = Clamp01(before + seconds / mFadeSeconds);
    for (Playing& playing : mPlaying) playing.weight *= (1 - after) / (1 - before);
    mPlaying.back().weight = after;
    constexpr float kUnnoticed = 1e-4f;
    const auto isGone = [](const Playing& playing) { return !(playing.weight > kUnnoticed); };
    mPlaying.erase(std::remove_if(mPlaying.begin(), mPlaying.end() - 1, isGone), mPlaying.end() - 1);
    if (mPlaying.size() == 1) mPlaying.back().weight = 1;
}

bool Animator::IsSeen() {
    if (!mRenderers) mRenderers = sceneObject().GetComponentsInChildren<Renderer>(SceneObject::Search::IncludeInactive);
    // An animator without renderers counts as seen, so it is not culled.
    return mRenderers->empty() ||
           std::ranges::any_of(*mRenderers, [](Renderer* renderer) { return renderer && renderer->IsVisible(); });
}

}  // namespace Engine
