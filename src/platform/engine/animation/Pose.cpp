/*
 * Keeps one channel for each pair of transform and property, into which clips add weighted samples
 * until the mix is written out. A clip is bound to channels on its first use, so later calls skip
 * the path lookup. Adding only gathers sums; applying them changes the transforms and empties the
 * sums for the next round.
 */
#include "platform/engine/animation/Pose.h"

namespace Engine {

using Property = AnimationTrack::Property;

void Pose::Add(Transform& root, AnimationClip& clip, float time, float weight) {
    // Written this way round, the test also turns away a weight that is not a number.
    if (!(weight > 0)) return;
    const BoundClip& bound = Bind(root, clip);
    const std::span<const AnimationTrack> tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) mChannels[bound.channels[i]].Add(tracks[i].Sample(time), weight);
}

void Pose::Apply() {
    for (Channel& channel : mChannels) {
        // The first call without new shares still writes, to bring the rest value back; after that
        // the channel is skipped and its transform left alone.
        const bool wasAtRest = std::exchange(channel.isAtRest, channel.weight == 0);
        if (wasAtRest && channel.isAtRest) continue;
        // Shares of 0.5 and 0.25 leave 0.25 to the rest value; shares of 1.5 and 0.5 are divided
        // by 2. The divisor is thus never zero.
        if (channel.weight < 1) channel.Add(channel.rest, 1 - channel.weight);
        const Vector4 mixed = std::exchange(channel.sum, {}) / channel.weight;
        channel.weight = 0;
        if (channel.target) channel.Write(mixed);
    }
}

void Pose::Reset() {
    Apply();
    mChannels.clear();
    mClips.clear();
}

const Pose::BoundClip& Pose::Bind(Transform& root, AnimationClip& clip) {
    for (const BoundClip& bound : mClips) {
        if (bound.clip.Get() == &clip) return bound;
    }
    BoundClip& bound = mClips.emplace_back(BoundClip{&clip});
    for (const AnimationTrack& track : clip.Tracks()) {
        bound.channels.push_back(ChannelFor(root.Find(track.path), track.property));
    }
    return bound;
}

size_t Pose::ChannelFor(Transform* target, Property property) {
    for (size_t i = 0; i < mChannels.size(); ++i) {
        if (mChannels[i].target.Get() == target && mChannels[i].property == property) return i;
    }
    // Clips know channels by index because growth may move them in memory. A missing transform
    // gets a channel too, so that indexes stay in step with tracks.
    Channel& channel = mChannels.emplace_back(Channel{target, property});
    if (target) channel.rest = channel.Read();
    return mChannels.size() - 1;
}

void Pose::Channel::Add(const Vector4& value, float share) {
    // A rotation and its negative are the same; the one on the sum's side gives the short way round.
    const bool isOpposite = property == Property::Rotation && glm::dot(sum, value) < 0;
    sum += value * (isOpposite ? -share : share);
    weight += share;
}

Vector4 Pose::Channel::Read() const {
    if (property == Property::Position) return {target->LocalPosition(), 0};
    if (property == Property::Scale) return {target->LocalScale(), 0};
    const Quaternion rotation = target->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Pose::Channel::Write(const Vector4& value) const {
    if (property == Property::Position) return target->SetLocalPosition(value);
    if (property == Property::Scale) return target->SetLocalScale(value);
    target->SetLocalRotation({value.w, value.x, value.y, value.z});
}

}  // namespace Engine
