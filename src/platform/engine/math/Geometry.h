#pragma once

#include "platform/engine/math/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

// A box along the axes; `extents` is half its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.f; }

    void Encapsulate(Vector3 point) { *this = Between(glm::min(Min(), point), glm::max(Max(), point)); }
    // The box that holds this one after the transformation.
    Bounds Transformed(const Matrix& matrix) const;
};

// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = kUp;
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);
};

}  // namespace Engine
