/*
 * Checks the times at which the pacer lets frames begin, feeding it made-up times instead of a
 * clock.
 */
#include "platform/device/FramePacer.h"

#include <gtest/gtest.h>

namespace Device {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, MakesUpForALateFrameButNotForAHitch) {
    FramePacer pacer;
    const FramePacer::Time start = pacer.Schedule(FramePacer::Time(1h), 50);
    // At 50 frames a second one is due every 20 ms. A frame that is 5 ms late keeps the old rhythm
    // (40, then 60), while one at 900 starts a new rhythm there; at 10 a second the next is due at
    // 1000.
    EXPECT_EQ(pacer.Schedule(start + 5ms, 50), start + 20ms);
    EXPECT_EQ(pacer.Schedule(start + 45ms, 50), start + 40ms);
    EXPECT_EQ(pacer.Schedule(start + 50ms, 50), start + 60ms);
    EXPECT_EQ(pacer.Schedule(start + 900ms, 50), start + 900ms);
    EXPECT_EQ(pacer.Schedule(start + 901ms, 10), start + 1s);
}

}  // namespace
}  // namespace Device
