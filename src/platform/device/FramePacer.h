#pragma once

#include <chrono>

namespace Device {

// Holds a loop to a frame rate by sleeping. Small delays are made up for, so that the rate is met on average; a long
// frame is not followed by a burst of short ones.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    // Sleeps until the next frame is due. A rate of zero or less stands for 60.
    void Wait(int framesPerSecond);
    // The same without the sleep: when the frame after one that ended at `now` should begin.
    Time Schedule(Time now, int framesPerSecond);

private:
    Time mDue;
};

}  // namespace Device
