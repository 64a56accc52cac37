/*
 * Drives a camera rig by mode, by fingers and by direct view commands, and reads the result from
 * the camera's transform. The rig moves a camera that was spawned before it, so the tests change
 * one object and measure another. The last test looks on through a second camera and counts the
 * pixels of the gizmos.
 */
#include "orvik/world/camera/CameraController.h"

#include "platform/engine/Time.h"
#include "platform/engine/graphics/Gizmos.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

class OrbitCamera : public WorldTest {
protected:
    const Transform& mEye = SpawnCamera({0, 0, -5}, {}).transform();
    CameraController& mRig = SceneObject::Create("rig").AddComponent<CameraController>();
    SceneObject& mTarget = Spawn(R"({"position": [5, 0, 0]})");
};

TEST_F(OrbitCamera, OneModeOrbitsAndTheOtherOnlyLooks) {
    mRig.SetStayMode();
    mRig.SetTargetFollowMode(&mTarget);
    Step();
    EXPECT_THAT(mEye.Position(), IsNear(Vector3(0, 0, -5)));
    // The target is 5 to the right and 5 ahead of the eye, hence a yaw of 45 degrees from an
    // unchanged place.
    EXPECT_THAT(mEye.EulerAngles(), IsNear(Vector3(0, 45, 0)));

    mRig.Call("SetOperationType", "TARGETLOOKAT");
    Step();
    // 6.364 is 9 times the sine of 45 degrees: the eye is 9 units from the target, above and
    // behind it.
    EXPECT_THAT(mEye.Position(), IsNear(Vector3(5, 6.364f, -6.364f)));
    EXPECT_THAT(mEye.Forward(), IsNear(Normalized(Vector3(0, -1, 1))));

    mTarget.Destroy();
    Step();
    // Losing the target leaves the eye where it was.
    EXPECT_THAT(mEye.Position(), IsNear(Vector3(5, 6.364f, -6.364f)));
    EXPECT_THAT([&] { mRig.SetOperationType("free"); }, FailsWith("free"));
}

TEST_F(OrbitCamera, DragsTurnAndPinchesPullWithinTheLimits) {
    Drag({100, 100}, {300, 300});
    // Both angles are locked at first, so the drag changes nothing. Once unlocked, the same drag
    // runs into the limits.
    EXPECT_EQ(Vector2(mRig.Pitch, mRig.Yaw), Vector2(-45, 180));
    mRig.LockYaw = mRig.LockPitch = false;
    mRig.MaxYaw = 200;
    Drag({100, 100}, {300, 300});
    EXPECT_EQ(Vector2(mRig.Pitch, mRig.Yaw), Vector2(-20, 200));

    mRig.UseDistanePush = true;
    Press({500, 300});
    Press({600, 300}, 1);
    // The fingers part by just 0.75 pixels, and the pitch changes together with the distance.
    MoveTo({600.75f, 300}, 1);
    EXPECT_FLOAT_EQ(mRig.Distance, 5.25f);
    EXPECT_FLOAT_EQ(mRig.Pitch, -31.5f);

    Time::SetTimeScale(0);
    // While time stands still, even a far wider pinch has no effect.
    MoveTo({700, 300}, 1);
    EXPECT_FLOAT_EQ(mRig.Distance, 5.25f);
}

TEST_F(OrbitCamera, ItLooksAtTwoPointsFromTheSide) {
    mRig.SetViewBetween({-1, 0, 0}, {1, 0, 0}, kRight, 4, 4);
    // Looking from the first point to the second, right is towards -z. The eye stands 4 that way
    // from the midpoint and 4 up, so it looks down at 45 degrees.
    EXPECT_THAT(mEye.Position(), IsNear(Vector3(0, 4, -4)));
    EXPECT_THAT(mEye.EulerAngles(), IsNear(Vector3(45, 0, 0), 0.01f));

    mRig.SetSmooth(0.2f);
    mRig.SetViewNear({0, 4, -1}, {0, 4, 1}, std::sqrt(2.f), 5);
    // With smoothing on, the call itself does not move the eye; the frames that follow do, even
    // with input locked.
    EXPECT_THAT(mEye.Position(), IsNear(Vector3(0, 4, -4)));
    mRig.SetLockInput(true);
    StepSeconds(3);
    // The midpoint is (0, 4, 0). Height 5 is one above it, and a distance of sqrt(2) leaves one
    // unit to go back along z.
    EXPECT_THAT(mEye.Position(), IsNear(Vector3(0, 5, -1)));
}

TEST_F(OrbitCamera, ItsGizmosShowOnlyWhileTheyAreSwitchedOn) {
    mRig.SetStayMode();
    mRig.TargetLookAt = mTarget.transform();
    SpawnCamera({-3, 4, -9}, {0, 0, -3}).depth += 0.5f;
    for (const bool isOn : {false, true}) {
        Gizmos::gEnabled = isOn;
        Step();
        const Picture picture = Shoot();
        for (const Color mark : {Color::White(), Color{1, 0, 1}, Color{0.5f, 0.5f, 0.5f}}) {
            // Both sides are booleans, so the marks must be missing when gizmos are off as surely
            // as they show when on.
            EXPECT_EQ(CountPixels(picture, IsColor(mark)) > 100, isOn);
        }
    }
}

}  // namespace
}  // namespace Orvik
