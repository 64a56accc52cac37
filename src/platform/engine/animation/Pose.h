#pragma once

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/scene/Transform.h"

namespace Engine {

// Mixes clips and writes the result to the transforms below a root. A clip's paths are looked up when it is first
// added; a track whose transform is missing is passed over. A property rests at the value that it had then: it takes
// that for the weight that no clip claims, and goes back to it when the last clip lets go.
class Pose {
public:
    void Add(Transform& root, AnimationClip& clip, float time, float weight);
    // Writes what was added since the last call.
    void Apply();
    // Puts everything to rest and forgets the clips.
    void Reset();

private:
    struct Channel {
        Handle<Transform> target;
        AnimationTrack::Property property;
        Vector4 rest;
        Vector4 sum;
        float weight = 0;
        bool isAtRest = true;

        void Add(const Vector4& value, float share);
        Vector4 Read() const;
        void Write(const Vector4& value) const;
    };

    struct BoundClip {
        Ref<AnimationClip> clip;
        // One for each track.
        std::vector<size_t> channels;
    };

    const BoundClip& Bind(Transform& root, AnimationClip& clip);
    size_t ChannelFor(Transform* target, AnimationTrack::Property property);

    std::vector<Channel> mChannels;
    std::vector<BoundClip> mClips;
};

}  // namespace Engine
