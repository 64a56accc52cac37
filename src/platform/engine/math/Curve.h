#pragma once

#include <vector>

namespace Engine {

// A value over time: cubic between its keys, and level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        // Slopes, in value per time.
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // 0 without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return mKeys; }
    bool IsEmpty() const { return mKeys.empty(); }

private:
    std::vector<Key> mKeys;
};

}  // namespace Engine
