/*
 * One shared manager finds the scene's light in OnStart, and the setters then act on that handle.
 */
#include "orvik/world/LightMgr.h"

#include "platform/engine/scene/Scene.h"

namespace Orvik {

LightMgr& LightMgr::GetInstance() {
    static auto& instance = *new LightMgr;
    return instance;
}

void LightMgr::OnStart() {
    // A light that is still there is kept, so repeated calls cost no search.
    if (mLight) return;
    if (const SceneObject* object = Scene::Find("GlobalLight")) mLight = object->GetComponent<Light>();
}

void LightMgr::SetLightEuler(Vector3 euler) {
    if (mLight) mLight->transform().SetLocalEulerAngles(euler);
}

void LightMgr::SetLightColor(Color color) {
    if (mLight) mLight->color = color;
}

void LightMgr::SetActive(bool value) {
    if (mLight) mLight->SetEnabled(value);
}

}  // namespace Orvik
