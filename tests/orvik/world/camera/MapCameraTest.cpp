/*
 * Tests the map camera's following, its borders, timed moves and zooms, shaking and the screen
 * mask. A test may attach a map with a background, then place a target and read the camera's
 * position. The camera looks down at a slant, so depths on the ground are longer than the same
 * lengths in the view.
 */
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

class MapCamera : public WorldTest {
protected:
    // Half the view, on the ground.
    static constexpr float kHalfWidth = 6.4f, kHalfDepth = 10.5257f;

    SceneMap& Attach(Vector2 size) {
        SceneMap& map = SpawnMap({"1"});
        map.MapSize = size;
        map.MapBackgroud = SceneObject::Create("sky");
        // The background slides between 10 and 20 in x and between 30 and 40 in z.
        map.MapBackGroudLimit = {10, 20, 30, 40};
        mCamera.SetSceneMap(&map);
        return map;
    }

    Vector3 JumpTo(Vector3 target) {
        // The position must be set before the target, since SetTarget jumps to where the target is
        // at that moment.
        mTarget.transform().SetPosition(target);
        mCamera.SetTarget(&mTarget);
        return mCamera.GetPosition();
    }

    MapCameraController& mCamera = SpawnMapCamera();
    SceneObject& mTarget = SceneObject::Create("target");
};

TEST_F(MapCamera, ItFollowsInsideTheBorderAndSlidesTheBackground) {
    const Transform& sky = Attach({32, 18}).MapBackgroud->transform();
    EXPECT_THAT(JumpTo({1, 0, 1}), IsNear(Vector3(kHalfWidth, 0, kHalfDepth)));
    EXPECT_THAT(sky.LocalPosition(), IsNear(Vector3(10, 0, 30)));
    // The map's 18 units of depth stretch to 18 / sin(20°) = 52.6285 on the ground, and half the
    // view is held back from that border. In x, 16 is the middle of 32, so the background is at
    // 15.
    EXPECT_THAT(JumpTo({16, 0, 99}), IsNear(Vector3(16, 0, 52.6285f - kHalfDepth)));
    EXPECT_THAT(sky.LocalPosition(), IsNear(Vector3(15, 0, 40)));

    JumpTo({16, 0, 20});
    mTarget.transform().SetPosition({20, 0, 20});
    Step(5);
    // Following lags: five frames after the target's jump from 16 to 20 the camera is only part of
    // the way there.
    EXPECT_NEAR(mCamera.GetPosition().x, 17, 0.9f);
    StepSeconds(4);
    EXPECT_NEAR(mCamera.GetPosition().x, 20, 0.01f);
    // With the camera at x = 20 the view ends at 26.4, between the two points tried.
    EXPECT_TRUE(mCamera.CheckInViewRange({26, 0, 30}));
    EXPECT_FALSE(mCamera.CheckInViewRange({27, 0, 30}));
    EXPECT_FLOAT_EQ(mCamera.CalcPixelWidth(1), 100);
    EXPECT_NEAR(mCamera.CalcPixelHeight(1), std::cos(20 * kDegToRad) * UICamera().orthographicSize / 3.6f, 1e-3f);
}

TEST_F(MapCamera, AMapNoWiderThanTheViewHoldsItAtTheFarBorder) {
    // The map is exactly as wide as the view, so the camera has no room to move and the background
    // keeps its first limit.
    const Transform& sky = Attach({mCamera.ViewWidth(), 18}).MapBackgroud->transform();
    JumpTo({3, 0, 20});
    EXPECT_EQ(sky.LocalPosition().x, 10);
    Attach({10, 18});
    // The two borders contradict each other here, 6.4 against 3.6, and the far one wins.
    EXPECT_NEAR(JumpTo({5, 0, 20}).x, 10 - kHalfWidth, 1e-3f);
}

TEST_F(MapCamera, AMoveAndAZoomTakeTheirTimeAndFollowingStaysOff) {
    JumpTo({1, 0, 1});
    mCamera.MoveTo({}, {10, 0, 0}, 1);
    mCamera.SetSize(5.6f, 1);
    Step(2, 0.25);
    EXPECT_THAT(mCamera.GetPosition(), IsNear(Vector3(5, 0, 0)));
    EXPECT_NEAR(mCamera.GetSize(), 4.6f, 0.1f);
    Step(5, 0.25);
    // The move has ended on its exact goal, and the camera has not gone back to the target at (1,
    // 0, 1).
    EXPECT_EQ(mCamera.GetPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(mCamera.GetSize(), 5.6f);
    // A duration that is not a number must not leave the camera stuck; it arrives with the next
    // frame.
    mCamera.MoveTo({}, {3, 0, 0}, NAN);
    Step();
    EXPECT_EQ(mCamera.GetPosition(), Vector3(3, 0, 0));

    mCamera.SetActiveTarget(true, false);
    EXPECT_EQ(mCamera.GetPosition(), Vector3(1, 0, 1));
    mCamera.SetActive(false);
    // An inactive camera takes the new size at once instead of spreading it over a second.
    mCamera.SetSize(2, 1);
    EXPECT_EQ(mCamera.GetSize(), 2);
}

TEST_F(MapCamera, AShakeJumpsUpAndDownAndEndsAtRest) {
    mCamera.Shake(0.2f, 0.02f, 0.02f);
    // Each jump flips the sign and loses 0.02. After -0.08 the camera goes straight to rest and
    // stays there.
    for (const float height : {0.18f, -0.16f, 0.14f, -0.12f, 0.1f, -0.08f, 0.f, 0.f}) {
        Step(1, 0.03);
        EXPECT_NEAR(mCamera.GetPosition().y, height, 1e-5f);
    }
    mCamera.Shake(0.2f, NAN, 0.02f);
    Step(3, 0.03);
    EXPECT_EQ(mCamera.GetPosition().y, 0);
}

TEST_F(MapCamera, TheMaskTintsTheWholePictureUntilItHasFadedOut) {
    SpawnAvatar();
    const SceneObject& mask = mCamera.transform().Find("ScreenMask")->sceneObject();
    EXPECT_FALSE(mask.IsActive());
    mCamera.SetMaskColor({1, 0, 0, 0}, {1, 0, 0, 1}, 1);
    Step(2, 0.25);
    const Picture picture = Shoot();
    // Half of the fade has passed, so red is at 0.5. Opposite corners show that the mask spans the
    // picture.
    EXPECT_THAT(picture.At(0, 0), IsColor({0.5f, 0, 0}));
    EXPECT_THAT(picture.At(1279, 719), IsColor({0.5f, 0, 0}));

    mCamera.SetMaskAplha(1, 0, 0.5f);
    Step(1, 0.25);
    EXPECT_TRUE(mask.IsActive());
    // The mask object is switched off only when the full 0.5 s are over.
    Step(1, 0.25);
    EXPECT_FALSE(mask.IsActive());
}

}  // namespace
}  // namespace Orvik
