#include "platform/runtime/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "platform/runtime/Numbers.h"

namespace Runtime::Clock {
namespace {

using std::chrono::nanoseconds;

// Zero while the game's clock is the real one.
std::atomic<int64_t> steppedTime = 0;

int64_t RealTime() {
    return nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t GameTime() {
    const int64_t stepped = steppedTime;
    return stepped != 0 ? stepped : RealTime();
}

constexpr int64_t kPerMillisecond = 1'000'000;
constexpr double kPerSecond = 1e9;

}  // namespace

double Now() {
    return static_cast<double>(GameTime()) / kPerSecond;
}

double RealNow() {
    return static_cast<double>(RealTime()) / kPerSecond;
}

int32_t TickCount() {
    return static_cast<int32_t>(GameTime() / kPerMillisecond);
}

int32_t RealTickCount() {
    return static_cast<int32_t>(RealTime() / kPerMillisecond);
}

int32_t TicksBetween(int32_t a, int32_t b) {
    const uint32_t forward = static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
    return static_cast<int32_t>(std::min({forward, 0 - forward, uint32_t{INT32_MAX}}));
}

void Step(double seconds) {
    // Stepping starts on a whole millisecond, so that the same steps give the same tick differences in every run.
    const int64_t from = steppedTime != 0 ? steppedTime.load() : (RealTime() / kPerMillisecond + 1) * kPerMillisecond;
    steppedTime = from + ToInt<int64_t>(std::round(std::max(seconds, 0.0) * kPerSecond));
}

}  // namespace Runtime::Clock
