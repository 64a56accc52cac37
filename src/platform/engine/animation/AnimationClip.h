#pragma once

#include <span>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Data.h"

namespace Engine {

// What happens at a clip's end. Default leaves it to whatever plays the clip, and is Once when nothing says more.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

inline EnumNames<WrapMode> NamesOf(WrapMode) {
    using enum WrapMode;
    return {
        {"Default", Default}, {"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}, {"ClampForever", ClampForever}};
}

// One property of one transform over time.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    // Level before the first key and after the last.
    Vector4 Sample(float time) const;

    // From the object that plays the clip.
    std::string path;
    Property property = Property::Position;
    // Jumps from key to key.
    bool isStepped = false;
    std::vector<float> times;
    // A rotation is (x, y, z, w).
    std::vector<Vector4> values;
};

// A movement of the transforms below an object. It is one of a model's parts: "hero#run".
class AnimationClip : public Asset {
public:
    // Throws FormatError unless every track has one finite value a key, and times that never go back.
    AnimationClip(std::string name, std::vector<AnimationTrack> tracks);

    // In seconds.
    float Length() const { return mLength; }
    std::span<const AnimationTrack> Tracks() const { return mTracks; }

    // Where in the clip a player is after so many seconds.
    float Wrap(float seconds, WrapMode mode) const;

    WrapMode wrapMode = WrapMode::Default;

private:
    void OnUnload() override { mTracks.clear(); }

    std::vector<AnimationTrack> mTracks;
    float mLength = 0;
};

}  // namespace Engine
