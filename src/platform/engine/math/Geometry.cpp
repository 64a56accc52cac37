/*
 * Carries boxes through matrices and derives planes from a point and a normal.
 */
#include "platform/engine/math/Geometry.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const Matrix& matrix) const {
    Bounds result{MultiplyPoint(matrix, center), {}};
    // Absolute values make the axes' shares add up: extents of 1, turned by 45 degrees about y,
    // become 1.41 in x.
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return result;
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = Normalized(normal);
    return {normal, -glm::dot(normal, point)};
}

}  // namespace Engine
