/*
 * Holds the picture's size and the sleep timeout as static values shared by the whole program.
 */
#pragma once

#include "platform/engine/math/Math.h"

namespace Engine {

// The picture's size in pixels. Screen positions start at the lower left.
class Screen {
public:
    // Both special values are negative, so they cannot be mistaken for a number of seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int Width() { return sWidth; }
    static int Height() { return sHeight; }
    static Vector2 Size() { return {sWidth, sHeight}; }
    static void Resize(int width, int height) {
        // A size of 0 becomes 1, so that dividing by the width or height stays possible.
        sWidth = Clamp(width, 1, kLargest);
        sHeight = Clamp(height, 1, kLargest);
    }

    static int SleepTimeout() { return sSleepTimeout; }
    static void SetSleepTimeout(int seconds) { sSleepTimeout = seconds; }

private:
    static constexpr int kLargest = 16384;

    static inline int sWidth = 1280;
    static inline int sHeight = 720;
    static inline int sSleepTimeout = kSystemSetting;
};

}  // namespace Engine
