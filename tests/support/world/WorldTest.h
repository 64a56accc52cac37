#pragma once

#include "orvik/world/avatar/AvatarController.h"
#include "orvik/world/camera/MapCameraController.h"
#include "orvik/world/map/SceneMap.h"
#include "support/ui/UiTest.h"

namespace Orvik {

// A UiTest with the world's managers started. The scene has no camera of its own until a test adds one.
class WorldTest : public UiTest {
protected:
    // A walk grid as it looks from above: the last row is y = 0.
    using Rows = std::vector<std::string>;

    WorldTest();

    // The default avatar, which has the actions "idle", "run" and "attack".
    static AvatarController& SpawnAvatar(const std::string& name = "hero", Vector3 position = {});
    // One with an empty model. `fields` are more of the controller's: "mMotion": {"SpeedMove": 1}.
    AvatarController& SpawnBareAvatar(const std::string& fields = "");

    // A started, level map whose cells are 1 by 1, which is the navigation's map too.
    static SceneMap& SpawnMap(const Rows& rows);
    // The main camera, on a black background under the interface's: in perspective, or tilted over the map.
    Camera& SpawnCamera(Vector3 position, Vector3 lookAt);
    MapCameraController& SpawnMapCamera();
    // For a script to load: a template with the light and the main camera, placed by `place` and with more `fields`.
    void AddStage(const std::string& name, std::string_view place, std::string_view fields);
};

}  // namespace Orvik
