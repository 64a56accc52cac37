/*
 * Keeps an object at the place of a target, either in the world or projected to the screen.
 * Setting a target places the object at once; after that, the late update compares the target's
 * position with the last one seen and places it again only after a move. Without a target, the
 * object goes to the origin.
 */
#include "orvik/ui/widgets/UIFollow.h"

#include "orvik/ui/GameUIMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

constexpr Vector3 kOutOfSight{0, 0, 4000};

}  // namespace

const RegisterComponents<UIFollow> kUIFollow;

void UIFollow::Describe(Fields<UIFollow>& fields) {
    fields.Base<Updatable>()("worldSpace", &UIFollow::worldSpace)("Offset", &UIFollow::Offset);
    fields("lockX", &UIFollow::lockX)("lockY", &UIFollow::lockY)("lockZ", &UIFollow::lockZ);
    fields("useDistScale", &UIFollow::useDistScale)("baseScaleParam", &UIFollow::baseScaleParam);
}

void UIFollow::SetTarget(SceneObject* go) {
    mTarget = go;
    mLastTargetPos = {};
    if (mTarget) Place();
}

void UIFollow::SetActive(bool active) {
    Updatable::SetActive(active);
    // Catches up at once with a target that moved in the meantime.
    if (active) LateUpdate();
}

void UIFollow::SetPosition(float x, float y, float z) {
    if (worldSpace) return transform().SetPosition(Vector3(x, y, z) + Offset);
    if (GameUIMgr::UICamera()) transform().SetPosition(GameUIMgr::WorldToScreen({x, y, z}));
}

void UIFollow::LateUpdate() {
    if (!mTarget) return transform().SetPosition({});
    const Vector3 position = mTarget->transform().Position();
    if (std::exchange(mLastTargetPos, position) != position) Place();
}

void UIFollow::Place() {
    Vector3 point = mTarget->transform().Position() + Offset;
    if (!worldSpace) {
        const Camera* camera = GameUIMgr::UICamera();
        if (!camera) return;
        const Vector3 sight = point - camera->transform().Position();
        // A negative product means that the point is behind the camera, where a projection would
        // give a misleading place.
        point = glm::dot(camera->transform().Forward(), sight) < 0 ? kOutOfSight : GameUIMgr::WorldToScreen(point);
        // With a baseScaleParam of 5, a distance of 10 gives a scale of 0.5, and anything nearer
        // than 5 stays at 1.
        if (useDistScale) transform().SetLocalScale(Vector3(Clamp01(baseScaleParam / glm::length(sight))));
    }
    transform().SetPosition(GetPosWithLockAixes(transform().Position(), point));
}

Vector3 UIFollow::GetPosWithLockAixes(Vector3 source, Vector3 pos) const {
    return {lockX ? source.x : pos.x, lockY ? source.y : pos.y, lockZ ? source.z : pos.z};
}

}  // namespace Orvik
