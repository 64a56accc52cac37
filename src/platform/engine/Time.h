#pragma once

#include "platform/engine/math/Math.h"
#include "platform/runtime/Clock.h"

namespace Engine {

// The frame's times, in seconds. Only RealtimeSinceStartup moves within a frame, and only on the real clock: on a
// stepped one it is the sum of the steps, as UnscaledTime is.
class Time {
public:
    static float DeltaTime() { return sDeltaTime; }
    static float UnscaledDeltaTime() { return sUnscaledDeltaTime; }
    // The sums of the two, up to and including this frame.
    static float ScaledTime() { return static_cast<float>(sScaledTime); }
    static float UnscaledTime() { return static_cast<float>(sUnscaledTime); }
    static float RealtimeSinceStartup() { return static_cast<float>(RealSecondsSinceStartup()); }
    // In full, so that the difference of two readings on a stepped clock is the step itself.
    static double RealSecondsSinceStartup() { return sIsStepped ? sUnscaledTime : Clock::Now() - sStartedAt; }
    // 1 in the first frame.
    static int FrameCount() { return sFrameCount; }

    static float TimeScale() { return sTimeScale; }
    // Takes effect in the next frame.
    static void SetTimeScale(float scale) { sTimeScale = Clamp(scale, 0.f, 100.f); }

private:
    friend class Frame;

    static inline float sDeltaTime = 0;
    static inline float sUnscaledDeltaTime = 0;
    static inline double sScaledTime = 0;
    static inline double sUnscaledTime = 0;
    static inline double sStartedAt = Clock::Now();
    static inline float sTimeScale = 1;
    static inline int sFrameCount = 0;
    static inline bool sIsStepped = false;
};

}  // namespace Engine
