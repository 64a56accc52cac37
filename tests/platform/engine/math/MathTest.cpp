/*
 * Checks the order and direction of Euler rotations, and that damping neither turns the long way
 * nor passes its target.
 */
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

TEST(Rotations, EulerAnglesTurnAboutZThenXThenYInALeftHandedWorld) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Right turns to up about Z, up to forward about X, and forward to right about Y; another
    // order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    for (const Vector3& angles : {Vector3(0, 0, 0), Vector3(30, 200, 350), Vector3(290, 10, 45), Vector3(90, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
    }
    EXPECT_THAT(ToEuler(LookRotation({-1, 1, 0})), IsNear({315, 270, 0}));
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
}

TEST(SmoothDamp, TakesTheShortWayRoundAndNeverOvershoots) {
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float next = SmoothDampAngle(angle, 10, velocity, 0.2f, 1.f / 30);
        EXPECT_GE(next, angle);
        angle = next;
    }
    // The angle runs on past 360: 10 is reached as 370.
    EXPECT_NEAR(angle, 370, 0.01);

    // At this speed one step would go far past 1, so the result must stop there.
    velocity = 1000;
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 1, 0.1f), 1);
}

}  // namespace
}  // namespace Engine
