/*
 * Turns a request to walk somewhere into a path over the scene map and hands it to the avatar's
 * motion. The public drives express start and destination as map locations, and Drive finds the
 * path, shortens it if asked and replaces the current walk. Separately, TarckAvatarMotion compares
 * the ground state at a position with the one kept in the motion and reports a change to the
 * scripts. Both depend on the map set beforehand, held by a handle that turns null when the map is
 * destroyed.
 */
#include "orvik/world/map/ASNavigationMgr.h"

#include "orvik/core/GHelper.h"
#include "orvik/core/MathX.h"
#include "orvik/core/Ports.h"
#include "orvik/world/avatar/AvatarController.h"

namespace Orvik {

ASNavigationMgr& ASNavigationMgr::GetInstance() {
    static auto& instance = *new ASNavigationMgr;
    return instance;
}

Vector2 ASNavigationMgr::DriveAvatarFromTo(AvatarController* avatar, Vector2 sPoint, Vector2 tPoint,
                                           float forwardDistance, const DelegateMethod& callback) {
    if (!mSceneMap || !avatar) return sPoint;
    // The points are cells already, so they are marked as on the grid without a lookup.
    return Drive(*avatar, {sPoint, true}, {tPoint, true}, forwardDistance, callback);
}

Vector2 ASNavigationMgr::DriveAvatarToTarget(AvatarController* avatar, Vector2 tPoint, float forwardDistance,
                                             const DelegateMethod& callback) {
    if (!mSceneMap || !avatar) return {};
    return Drive(*avatar, mSceneMap->LocateWorldPoint(avatar->PosPoint()), {tPoint, true}, forwardDistance, callback);
}

Vector2 ASNavigationMgr::DriveAvatarTo(AvatarController* avatar, Vector2 tPoint, const DelegateMethod& callback) {
    return DriveAvatarToTarget(avatar, tPoint, 0, callback);
}

Vector2 ASNavigationMgr::DriveAvatarOnMap(AvatarController* avatar, Vector3 point, const DelegateMethod& callback) {
    if (!mSceneMap || !avatar) return {};
    const Location from = mSceneMap->LocateWorldPoint(avatar->PosPoint());
    return Drive(*avatar, from, mSceneMap->LocateMapPoint(point), 0, callback);
}

Vector2 ASNavigationMgr::Drive(AvatarController& avatar, Location from, Location to, float forwardDistance,
                               const DelegateMethod& callback) {
    std::optional<std::vector<Vector3>> points;
    if (from.isOnGrid && to.isOnGrid) {
        points = mSceneMap->FindPathPoint(ToInt(from.cell.x), ToInt(from.cell.y), ToInt(to.cell.x), ToInt(to.cell.y));
    }
    // Reached when either end is off the grid or the search finds no way. The walk under way is
    // left alone, as SetStay comes later.
    if (!points) {
        GHelper::SafeCallDelegateMethod(callback, &avatar);
        return from.cell;
    }

    if (forwardDistance > 0) {
        // The corner before the destination, or the avatar's own position when the path is a
        // single point.
        const Vector3 previous = points->size() > 1 ? points->end()[-2] : avatar.PosPoint();
        points->back() = StopShort(previous, points->back(), forwardDistance);
    }
    // The motion's callbacks may take the map away.
    const Vector2 end = mSceneMap->WorldToAStarPoint(points->back());
    // Ends the old walk first, so that the new points are not added behind what is left of it.
    avatar.Motion().SetStay();
    avatar.Motion().AddSubPathPoint(*points, callback);
    return end;
}

Vector3 ASNavigationMgr::StopShort(Vector3 previous, Vector3 last, float distance) const {
    // With the last leg 2 long and a distance of 3, the walk ends at the corner before it. With a
    // leg of 10, it ends 7 along the leg, unless that spot is not walkable; then the full way is
    // kept.
    if (MathX::Distance(previous, last) <= distance) return previous;
    const Vector3 stop = last - MathX::Foward(previous, last) * distance;
    return mSceneMap->CheckWorldPointWalkable(stop) ? stop : last;
}

Vector2 ASNavigationMgr::TarckAvatarMotion(AvatarController& controller, Vector3 source, Vector3 /*target*/) {
    if (!mSceneMap) return {};
    const Location location = mSceneMap->LocateWorldPoint(source);
    const int state = mSceneMap->StateAt(location);
    AvatarMotion& motion = controller.Motion();
    if (state != motion.PosState) {
        Ports::Get().sendLuaEventMsg("E_AVATAR_MSTATE_CHANGE", {&controller, motion.PosState, state});
        // Stored after the message has taken the old value, and it keeps the same state from being
        // reported again on the next call.
        motion.PosState = state;
    }
    return location.cell;
}

}  // namespace Orvik
