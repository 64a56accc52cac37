#pragma once

#include "orvik/core/Lifecycle.h"
#include "platform/engine/graphics/Light.h"

namespace Orvik {

// Turns, colours and switches the light on the object "GlobalLight". Without one, it does nothing.
class LightMgr : public Object, public IManager {
public:
    static LightMgr& GetInstance();

    // Looks for the light unless it has one. Scripts call it again after a change of scene.
    void OnStart() override;

    void SetLightEuler(Vector3 euler);
    // Turns the light too: a light from far away has no place.
    void SetLightPositon(Vector3 position) { SetLightEuler(position); }
    void SetLightColor(Color color);
    void SetActive(bool value);

private:
    Handle<Light> mLight;
};

}  // namespace Orvik
