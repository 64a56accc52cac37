/*
 * Adds the managers for ray casts, navigation and lights, and builds the pieces of a world:
 * avatars, a map drawn as text, cameras and a stage bundle. SpawnCamera and AddStage also make the
 * UI camera clear only depth, so that the UI is drawn over the world's picture and does not wipe
 * it.
 */
#include "support/world/WorldTest.h"

#include <fmt/core.h>

#include "orvik/world/LightMgr.h"
#include "orvik/world/camera/RayCastMgr.h"
#include "orvik/world/map/ASNavigationMgr.h"

namespace Orvik {

WorldTest::WorldTest() {
    AddManager(RayCastMgr::GetInstance());
    AddManager(ASNavigationMgr::GetInstance());
    AddManager(LightMgr::GetInstance());
}

AvatarController& WorldTest::SpawnAvatar(const std::string& name, Vector3 position) {
    SceneObject& object = Require(As<SceneObject>(Resources().LoadFromResources("Prefabs/ava/ava_default")));
    object.SetName(name);
    object.transform().SetPosition(position);
    return Require(object.GetComponent<AvatarController>());
}

// Needs no prefab: the object has just the controller and an empty child named "model".
AvatarController& WorldTest::SpawnBareAvatar(const std::string& fields) {
    const SceneObject& object = Spawn(R"({"name": "bare", "children": [{"name": "model"}],
        "components": [{"type": "AvatarController")" +
                                      (fields.empty() ? "" : ", " + fields) + "}]}");
    return Require(object.GetComponent<AvatarController>());
}

SceneMap& WorldTest::SpawnMap(const Rows& rows) {
    auto& map = SceneObject::Create("map").AddComponent<SceneMap>();
    // The first row sets the width, so there must be at least one row, and all should be equally
    // long.
    map.MapSize = map.ASGridSize = Vector2(rows.front().size(), rows.size());
    // Each row goes in front of those before it, so the last one drawn comes first in the text:
    // "110" above "011" gives "011110".
    for (const std::string& row : rows) map.SerializeMapGridData.insert(0, row);
    map.SetSlope(0);
    // Called by hand once the size and grid are set, so the map is started before navigation
    // receives it.
    map.OnStart();
    ASNavigationMgr::GetInstance().SetSceneMap(&map);
    return map;
}

Camera& WorldTest::SpawnCamera(Vector3 position, Vector3 lookAt) {
    auto& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    camera.transform().SetPosition(position);
    camera.transform().LookAt(lookAt);
    camera.backgroundColor = Color::Black();
    // The complement of the UI's mask, so no layer is drawn by both cameras. The lower depth makes
    // this one draw first.
    camera.cullingMask = ~UICamera().cullingMask;
    camera.depth = UICamera().depth - 1;
    UICamera().clearFlags = CameraClearFlags::Depth;
    return camera;
}

MapCameraController& WorldTest::SpawnMapCamera() {
    Camera& camera = SpawnCamera({}, kForward);
    camera.orthographic = true;
    camera.orthographicSize = 3.6f;
    // A negative near plane also takes in what lies up to 100 units behind the camera, which
    // stands at the origin.
    camera.nearClipPlane = -100;
    return Require(MapCameraController::CreateToMainCamera());
}

// `place` and `fields` must each hold at least one JSON member, because the commas beside them are
// fixed. This only installs the bundle; the UI camera, however, changes at once.
void WorldTest::AddStage(const std::string& name, std::string_view place, std::string_view fields) {
    AddBundle(name, fmt::format(R"({{"children": [
        {{"name": "GlobalLight", "rotation": [50, -30, 0], "components": [{{"type": "Light"}}]}},
        {{"name": "Main Camera", {},
          "components": [{{"type": "Camera", "depth": -9, "cullingMask": 1, "backgroundColor": [0, 0, 0], {}}}]}}]}})",
                                place, fields));
    UICamera().clearFlags = CameraClearFlags::Depth;
}

}  // namespace Orvik
