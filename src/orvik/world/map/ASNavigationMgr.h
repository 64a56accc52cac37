#pragma once

#include "orvik/core/Lifecycle.h"
#include "orvik/world/map/SceneMap.h"

namespace Orvik {

class AvatarController;

// Sends avatars over the scene map, and tells the scripts when the ground under one changes.
//
// A drive replaces the avatar's walk, and gives the cell where the new one will end. The callback gets the avatar on
// arrival; where there is no way it is called at once, and the result is the start. Without a map or an avatar nothing
// happens and nothing is called.
class ASNavigationMgr : public Object, public IManager {
public:
    static ASNavigationMgr& GetInstance();

    void SetSceneMap(SceneMap* map) { mSceneMap = map; }

    // The walk ends `forwardDistance` short of the destination, though not before its last corner.
    Vector2 DriveAvatarFromTo(AvatarController* avatar, Vector2 sPoint, Vector2 tPoint, float forwardDistance,
                              const DelegateMethod& callback);
    Vector2 DriveAvatarToTarget(AvatarController* avatar, Vector2 tPoint, float forwardDistance,
                                const DelegateMethod& callback);
    Vector2 DriveAvatarTo(AvatarController* avatar, Vector2 tPoint, const DelegateMethod& callback);
    // To a map point.
    Vector2 DriveAvatarOnMap(AvatarController* avatar, Vector3 point, const DelegateMethod& callback);

    // Gives the cell of `source`. When its state is not the avatar's last, the scripts get "E_AVATAR_MSTATE_CHANGE"
    // with the avatar, the old state and the new.
    Vector2 TarckAvatarMotion(AvatarController& controller, Vector3 source, Vector3 target);

private:
    using Location = SceneMap::Location;

    Vector2 Drive(AvatarController& avatar, Location from, Location to, float forwardDistance,
                  const DelegateMethod& callback);
    Vector3 StopShort(Vector3 previous, Vector3 last, float distance) const;

    Handle<SceneMap> mSceneMap;
};

}  // namespace Orvik
