/*
 * Keeps the enabled lights in one list and picks the brightest from it by intensity.
 */
#include "platform/engine/graphics/Light.h"

#include "platform/engine/scene/Fields.h"
#include "platform/runtime/WalkList.h"

namespace Engine {
namespace {

// Never deleted, so lights that are disabled during exit still find it.
auto& gLights = *new WalkList<Handle<Light>>;

}  // namespace

const RegisterComponents<Light> kLight;

void Light::Describe(Fields<Light>& fields) {
    fields.Base<Behaviour>();
    fields("color", &Light::color)("intensity", &Light::intensity);
}

Light* Light::Brightest() {
    Light* brightest = nullptr;
    gLights.Walk([&](Light* light) {
        // Of equals, the first walked wins.
        if (!brightest || light->intensity > brightest->intensity) brightest = light;
    });
    return brightest;
}

void Light::OnEnable() {
    gLights.Add(this);
}

void Light::OnDisable() {
    gLights.Remove(this);
}

}  // namespace Engine
