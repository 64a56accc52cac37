#pragma once

#include "platform/engine/math/Math.h"

namespace Engine {

// The air of the scene: the light that comes from everywhere, and the fog.
struct RenderSettings {
    static inline Color ambientLight = {0.55f, 0.57f, 0.62f};

    // Thickens evenly between the two distances from the camera.
    static inline bool fog = false;
    static inline Color fogColor = {0.5f, 0.5f, 0.5f};
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
};

}  // namespace Engine
