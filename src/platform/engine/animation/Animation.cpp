/*
 * Plays clips by blending weighted states into one pose. Play and CrossFade mark a state as
 * playing and as the one fading in; each Advance then shifts the weights, moves the times, samples
 * the pose and stops what has ended, in that order. States are made by GetState on demand and
 * kept, so a clip's time and speed can be set before it plays.
 */
#include "platform/engine/animation/Animation.h"

#include <algorithm>

#include "platform/engine/scene/Fields.h"

namespace Engine {

void AnimationState::Stop() {
    mPlaying = false;
    time = mWeight = 0;
}

bool AnimationState::IsOver() const {
    const bool playsOnce = wrapMode == WrapMode::Default || wrapMode == WrapMode::Once;
    // Played backwards, a clip ends at 0, so its time has to be set to the end before it starts.
    return playsOnce && (speed < 0 ? time <= 0 : time >= Length());
}

const RegisterComponents<Animation> kAnimation;

void Animation::Describe(Fields<Animation>& fields) {
    fields.Base<Behaviour>();
    fields("clip", &Animation::clip)("clips", &Animation::clips);
    fields("playAutomatically", &Animation::playAutomatically)("wrapMode", &Animation::wrapMode);
}

AnimationState* Animation::GetState(std::string_view name) {
    for (AnimationState* state : mStates) {
        if (state->Name() == name) return state;
    }
    AnimationClip* found = FindClip(name);
    if (!found) return nullptr;
    // The clip's own wrap mode wins over the component's, which only stands in for Default.
    return mStates.emplace_back(
        New<AnimationState>(*found, found->wrapMode == WrapMode::Default ? wrapMode : found->wrapMode));
}

bool Animation::Play() {
    return clip && Play(clip->Name());
}

bool Animation::Play(std::string_view name) {
    return CrossFade(name, 0);
}

bool Animation::CrossFade(std::string_view name, float seconds) {
    AnimationState* state = GetState(name);
    if (!state) return false;
    state->mPlaying = true;
    mFadingIn = state;
    mFadeSeconds = seconds;
    // Completes the switch at once and clears mFadingIn, so Advance never divides by a fade time
    // of 0. The negated test also catches NaN.
    if (!(seconds > 0)) Fade(1);
    return true;
}

void Animation::Stop() {
    for (AnimationState* state : mStates) state->Stop();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->Stop();
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(mStates, [](const AnimationState* state) { return state->mPlaying; });
}

void Animation::Sample() {
    // With nothing playing the objects are left as they are, which is how a last pose survives.
    if (!IsPlaying()) return;
    for (const AnimationState* state : mStates) {
        mPose.Add(transform(), *state->mClip, state->mClip->Wrap(state->time, state->wrapMode), state->mWeight);
    }
    mPose.Apply();
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    ClipPlayer::OnDisable();
    Stop();
}

void Animation::Advance(float seconds) {
    if (mFadingIn) Fade(seconds / mFadeSeconds);
    for (AnimationState* state : mStates) {
        if (state->mPlaying) state->time += seconds * state->speed;
    }
    // Sampled before finished states are stopped: Stop rewinds the time and clears the weight, and
    // the final pose would be lost.
    Sample();
    for (AnimationState* state : mStates) {
        // One that is fading out holds its last pose until the fade ends.
        if (state->mPlaying && state->IsOver() && (!mFadingIn || mFadingIn.Get() == state)) state->Stop();
    }
}

AnimationClip* Animation::FindClip(std::string_view name) const {
    // The default clip comes first, so it wins over one of the same name in the list.
    if (clip && clip->Name() == name) return clip;
    for (AnimationClip* other : clips) {
        if (other && other->Name() == name) return other;
    }
    return nullptr;
}

void Animation::Fade(float fraction) {
    const float before = mFadingIn->mWeight, after = Clamp01(before + fraction);
    // A target that was stopped meanwhile also ends the fade, and the others stop with it.
    const bool isDone = after == 1 || !mFadingIn->mPlaying;
    for (AnimationState* state : mStates) {
        if (state == mFadingIn) {
            state->mWeight = state->mPlaying ? after : 0;
        } else if (isDone) {
            state->Stop();
        } else {
            // Shrinks the others in proportion, so that all weights still add up to 1. If the
            // target goes from 0.25 to 0.5, another at 0.75 is multiplied by 0.5 / 0.75 and ends
            // at 0.5. A target already at 1 counts as done and does not get here, where it would
            // divide by 0.
            state->mWeight *= (1 - after) / (1 - before);
        }
    }
    if (isDone) mFadingIn = nullptr;
}

}  // namespace Engine
