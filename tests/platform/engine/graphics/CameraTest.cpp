/*
 * Turns points between world, viewport and screen, and asks which camera is the main one and which
 * renderers are in view. The conversions are checked against each other and against the matrices,
 * on a screen of 1280 by 720.
 */
#include "platform/engine/graphics/Camera.h"

#include "platform/engine/graphics/MeshRenderer.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class Cameras : public EngineTest {
protected:
    static Camera& AddCamera() { return SceneObject::Create("camera").AddComponent<Camera>(); }
};

TEST_F(Cameras, ScreenWorldRaysAndTheProjectionAgreeForBothKinds) {
    Camera& camera = *Spawn(R"({"position": [3, 8, -5], "rotation": [20, 40, 10], "scale": [2, 3, 4],
        "components": [{"type": "Camera", "rect": [0.25, 0.1, 0.5, 0.8]}]})")
                          .GetComponent<Camera>();
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The rect spans 0.25 to 0.75 across and 0.1 to 0.9 up, so its middle is the screen's,
        // (640, 360). The depth stays 7 in spite of the object's scale.
        EXPECT_THAT(camera.WorldToScreenPoint(camera.transform().Position() + camera.transform().Forward() * 7.0f),
                    IsNear(Vector3(640, 360, 7), 0.01f));

        const Vector3 onScreen(400, 600, 12), inWorld = camera.ScreenToWorldPoint(onScreen);
        EXPECT_THAT(camera.WorldToScreenPoint(inWorld), IsNear(onScreen, 0.01f));

        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, inWorld)), IsNear(inWorld));

        const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4(inWorld, 1);
        // Clip coordinates run from -1 to 1, so halving and adding 0.5 gives the viewport's 0 to
        // 1.
        EXPECT_THAT(Vector2(clip) / clip.w / 2.0f + 0.5f, IsNear(Vector2(camera.WorldToViewportPoint(inWorld))));
    }
}

TEST_F(Cameras, AViewOfNoSizeStillGivesFinitePoints) {
    Camera& camera = AddCamera();
    // This point has depth 0, where the perspective would divide by zero.
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({1, 1, 0})));
    camera.rect = {2, NAN, -1, 0};
    EXPECT_EQ(camera.PixelRect().Size(), Vector2());
    EXPECT_TRUE(IsFinite(camera.ScreenToWorldPoint({5, 5, 5})));
}

TEST_F(Cameras, TheMainOneIsTheFirstThatDrawsTheWorldToTheScreen) {
    Camera &ui = AddCamera(), &portrait = AddCamera(), &inset = AddCamera(), &world = AddCamera();
    // Three cameras fall behind for one reason each: a mask of layer 5 alone, a texture as target,
    // and a greater depth, which counts although inset was added before world.
    ui.cullingMask = 1 << 5;
    portrait.targetTexture = New<RenderTexture>(8, 8);
    inset.depth = 1;
    EXPECT_EQ(Camera::Main(), &world);
    world.sceneObject().Destroy();
    EXPECT_EQ(Camera::Main(), &inset);
    inset.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, ARendererIsVisibleWhileOneHasItInView) {
    auto& cube = *Spawn(R"({"components": [{"type": "MeshRenderer", "shape": "Cube"}]})").GetComponent<Renderer>();
    Camera& camera = AddCamera();
    const std::pair<Vector3, bool> places[] = {
        {{0, 0, 10}, true}, {{0, 6.3f, 10}, true}, {{0, 7, 10}, false}, {{0, 0, -2}, false}, {{0, 0, 1010}, false}};
    // Moving the cube is enough, with no step between. Heights 6.3 and 7 lie on either side of the
    // limit, -2 is behind the camera and 1010 beyond its far plane.
    for (const auto& [place, visible] : places) {
        cube.transform().SetPosition(place);
        EXPECT_EQ(cube.IsVisible(), visible) << testing::PrintToString(place);
    }
    cube.transform().SetPosition({0, 0, 10});
    // This mask leaves out layer 0, where the cube is.
    camera.cullingMask = ~1;
    EXPECT_FALSE(cube.IsVisible());
}

}  // namespace
}  // namespace Engine
