/*
 * Samples keyed tracks and turns the seconds played into a time within a clip. The constructor
 * checks the keys once, so Sample indexes them without checks of its own. A clip is as long as its
 * latest key.
 */
#include "platform/engine/animation/AnimationClip.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

bool IsSound(const AnimationTrack& track) {
    return !track.times.empty() && track.times.size() == track.values.size() && std::ranges::is_sorted(track.times) &&
           std::ranges::all_of(track.times, [](float time) { return time >= 0 && std::isfinite(time); }) &&
           std::ranges::all_of(track.values, [](const Vector4& value) { return std::isfinite(glm::length(value)); });
}

Quaternion AsRotation(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

Vector4 AnimationTrack::Sample(float time) const {
    // The first key after `time`. The key before it is then at or before `time`, so the division
    // below is never by zero, even with two keys at one time. With keys at 0, 1 and 1, time 1
    // gives 3 and so the last value.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || isStepped) return values[next - 1];
    const float k = (time - times[next - 1]) / (times[next] - times[next - 1]);
    if (property != Property::Rotation) return LerpUnclamped(values[next - 1], values[next], k);
    const Quaternion rotation = Slerp(AsRotation(values[next - 1]), AsRotation(values[next]), k);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

AnimationClip::AnimationClip(std::string name, std::vector<AnimationTrack> tracks)
    : Asset(std::move(name)), mTracks(std::move(tracks)) {
    for (const AnimationTrack& track : mTracks) {
        if (!IsSound(track))
            throw FormatError(fmt::format(R"(the keys of clip "{}" for "{}" are broken)", Name(), track.path));
        mLength = std::max(mLength, track.times.back());
    }
}

float AnimationClip::Wrap(float seconds, WrapMode mode) const {
    // A clip of length 0 skips both folds and the clamp gives 0. Modes other than these two just
    // clamp.
    if (mLength > 0 && mode == WrapMode::Loop) seconds = Repeat(seconds, mLength);
    if (mLength > 0 && mode == WrapMode::PingPong) seconds = PingPong(seconds, mLength);
    return Clamp(seconds, 0.f, mLength);
}

}  // namespace Engine
