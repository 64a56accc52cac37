/*
 * Sorts keys by time once, on construction, so that Evaluate can find the two neighbours of a time
 * by binary search and blend between them.
 */
#include "platform/engine/math/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : mKeys(std::move(keys)) {
    // Keys with equal times keep their given order and form a step: at that very time the last of
    // them counts.
    std::ranges::stable_sort(mKeys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, so the curve is level at both ends: from 0 to 1, a quarter of the way
    // gives 0.15625.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin()) return mKeys.front().value;
    if (next == mKeys.end()) return mKeys.back().value;

    const Key &from = next[-1], &to = *next;
    // Never 0: the search guarantees from.time <= time < to.time.
    const float span = to.time - from.time;
    const float k = (time - from.time) / span;
    const float rise = to.value - from.value;
    // The straight line plus what the tangents bend it by, so that a straight segment is exact.
    const float bend = (1 - k) * (from.outTangent * span - rise) - k * (to.inTangent * span - rise);
    return from.value + k * rise + k * (1 - k) * bend;
}

}  // namespace Engine
