#pragma once

#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/Mesh.h"

namespace Engine {

// All are centred on their origin. The quad, the cube and the sphere are 1 across; the quad faces -z. The plane is
// 10 across and faces up. The capsule is 1 across and 2 high.
enum class Shape { None, Quad, Plane, Cube, Sphere, Capsule };

inline EnumNames<Shape> NamesOf(Shape) {
    using enum Shape;
    return {{"None", None}, {"Quad", Quad}, {"Plane", Plane}, {"Cube", Cube}, {"Sphere", Sphere}, {"Capsule", Capsule}};
}

// The one shared mesh of a shape: do not change it. Null for None.
Mesh* ShapeMesh(Shape shape);

}  // namespace Engine
