/*
 * Checks the vector, angle, rectangle and text helpers of MathX against worked values. Exact
 * results go through one table, random points are sampled and held to bounds, and the two dampers
 * are compared on one turn.
 */
#include "orvik/core/MathX.h"

#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using Maths = LoggerTest;

TEST_F(Maths, PointsAndDirections) {
    // InterPoint stops at its first point when the distance overshoots, so 12 out of 10 gives 10,
    // while DirectPoint carries on to 12.
    const std::pair<Vector3, Vector3> cases[] = {
        {MathX::InterPoint({10, 0, 0}, {}, 4), {4, 0, 0}},
        {MathX::InterPoint({10, 0, 0}, {}, 12), {10, 0, 0}},
        {MathX::DirectPoint({10, 0, 0}, {}, 12), {12, 0, 0}},
        {MathX::Foward(kUp, kUp), {}},
        {MathX::EulerAngle({0, 0, 1e-6f}), {}},
        {MathX::EulerAngle(kRight, kUp), {315, 270, 0}},
        {MathX::HorizontalEular({}, {1, 9, 0}), {0, -90, 0}},
        {MathX::HorizontalEular({}, -kRight), {0, -90, 0}},
        {MathX::RotateForward({0, 0, 5}, {0, 90, 0}), kRight},
    };
    for (const auto& [actual, expected] : cases) EXPECT_THAT(actual, IsNear(expected));
}

TEST_F(Maths, Measures) {
    EXPECT_EQ(MathX::DistanceOfHorizontal({0, 7, 0}, {3, 0, 4}), 5);
    EXPECT_EQ(MathX::NormalizeAngle(-30), 330);
    EXPECT_EQ(MathX::NormalizeAngle(725), 5);
    // 360 - 0.000001 rounds to 360 in a float, so adding a turn is not enough to stay below 360.
    EXPECT_LT(MathX::NormalizeAngle(-1e-6f), 360);
    EXPECT_EQ(MathX::EulerGap({-10, 0, 0}, {0, 380, 0}), 330);
    EXPECT_FALSE(MathX::CheckInRect({0, 0.5f}, {0, 0, 1, 1}));
    EXPECT_TRUE(MathX::CheckInRect({0.5f, 0.5f}, {0, 0, 1, 1}));
    EXPECT_EQ(MathX::GetStringByteLenUtf8("aé字😀"), 8);
}

TEST_F(Maths, RandomPointsStayInTheirSector) {
    for (int i = 0; i < 100; ++i) {
        const Vector3 offset = MathX::RandPointInRad(kUp, kRight, 60, 5, 2) - kUp;
        // Distances run from 2 to 5, so the middle is 3.5 and the tolerance 1.5 plus rounding.
        EXPECT_NEAR(glm::length(offset), 3.5f, 1.501f);
        EXPECT_LE(Angle(offset, kRight), 30.1f);
    }
}

TEST_F(Maths, AngleDampingTakesTheShorterWay) {
    Step();
    Vector3 straight, round;
    EXPECT_LT(MathX::SmoothDamp3({0, 350, 0}, {0, 10, 0}, straight, 1).y, 350);
    // From 350 to 10 the plain damper falls through 180, while the angle damper climbs 20 degrees
    // through 360. The signs of the two velocities show the same.
    EXPECT_GT(MathX::SmoothAngleDamp3({0, 350, 0}, {0, 10, 0}, round, 1).y, 350);
    EXPECT_TRUE(straight.y < 0 && round.y > 0);
}

}  // namespace
}  // namespace Orvik
