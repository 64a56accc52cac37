#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Engine {

// Light from far away, which travels along its object's forward direction. Of several, the brightest shines.
class Light : public Behaviour {
public:
    static void Describe(Fields<Light>& fields);

    // Null when none is enabled.
    static Light* Brightest();

    Color color = Color::White();
    float intensity = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
