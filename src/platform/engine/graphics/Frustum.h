#pragma once

#include <array>
#include <glm/matrix.hpp>

#include "platform/engine/math/Geometry.h"

namespace Engine {

// The part of the world that a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix& viewProjection) {
        const Matrix rows = glm::transpose(viewProjection);
        mPlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    // May be true for a box that lies just off a corner.
    bool Touches(const Bounds& bounds) const {
        for (const Vector4& plane : mPlanes) {
            const Vector3 inward = plane;
            if (glm::dot(inward, bounds.center) + glm::dot(glm::abs(inward), bounds.extents) + plane.w < 0)
                return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> mPlanes;
};

}  // namespace Engine
