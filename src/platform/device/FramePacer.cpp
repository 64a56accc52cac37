/*
 * Sleeps until a due time that moves on by one period per frame, whenever the frames really end.
 */
#include "platform/device/FramePacer.h"

#include <thread>

namespace Device {

void FramePacer::Wait(int framesPerSecond) {
    std::this_thread::sleep_until(Schedule(std::chrono::steady_clock::now(), framesPerSecond));
}

FramePacer::Time FramePacer::Schedule(Time now, int framesPerSecond) {
    constexpr int kDefaultRate = 60;
    constexpr std::chrono::nanoseconds kSecond = std::chrono::seconds(1);
    const auto period = kSecond / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
    mDue += period;
    // At 60 frames, being 10 ms late only shortens the next sleep; beyond 16.7 ms, as on the first
    // call, the schedule restarts at now.
    if (now - mDue > period) mDue = now;
    return mDue;
}

}  // namespace Device
