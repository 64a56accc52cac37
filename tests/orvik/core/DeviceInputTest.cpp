#include "orvik/core/DeviceInput.h"

#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using Touches = CoreTest;

TEST_F(Touches, AreAskedForByIndexAndPhase) {
    EXPECT_FALSE(DeviceInput::Press() || DeviceInput::Down(0));
    Press({100, 100});
    EXPECT_TRUE(DeviceInput::Down(0) && DeviceInput::Down());
    EXPECT_FALSE(DeviceInput::Down(-1) || DeviceInput::Press(1) || DeviceInput::Up());
    EXPECT_EQ(DeviceInput::DownPosition(1), Vector3());
    MoveTo({150, 90});
    EXPECT_EQ(DeviceInput::HorizontalDelta(0), 1);
    EXPECT_EQ(DeviceInput::VerticalDelta(0), -0.5f);
    Release({150, 90});
    EXPECT_TRUE(DeviceInput::Up(0) && DeviceInput::Press(0));
    EXPECT_EQ(DeviceInput::PressPosition(0), Vector3(150, 90, 0));
}

TEST_F(Touches, APinchIsPositiveWhenTheFingersPart) {
    Press({100, 100}, 0);
    Press({300, 400}, 1);
    Input::PostTouch(0, TouchPhase::Moved, {95, 97});
    MoveTo({306, 408}, 1);
    EXPECT_EQ(DeviceInput::ScrollDelta(), 14);
    Input::PostTouch(0, TouchPhase::Moved, {400, 97});
    MoveTo({300, 400}, 1);
    EXPECT_EQ(DeviceInput::ScrollDelta(), 305 - 8);
    MoveTo({0, 0}, 0);
    EXPECT_EQ(DeviceInput::ScrollDelta(), 0);
}

TEST_F(Touches, TheSecondWithinTheWindowIsADoubleTap) {
    const auto tapAfter = [](double seconds) {
        StepSeconds(seconds);
        Press({});
        const bool isDouble = DeviceInput::DoubleDown(3, 1);
        Release({});
        return isDouble;
    };
    EXPECT_FALSE(tapAfter(0));
    EXPECT_TRUE(tapAfter(0.5));
    EXPECT_FALSE(tapAfter(0));
    EXPECT_TRUE(tapAfter(0.8)) << "the first window's end must not close the second";
    EXPECT_FALSE(tapAfter(0));
    EXPECT_FALSE(tapAfter(1.1));
}

}  // namespace
}  // namespace Orvik
