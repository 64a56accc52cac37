/*
 * Lists the fields of a raycast hit once, each with its script-side name, for whatever visitor is
 * passed in to walk.
 */
#pragma once

#include "platform/binding/Records.h"
#include "platform/engine/physics/Physics.h"

namespace Binding {

template <>
struct Record<RaycastHit> {
    static constexpr auto kName = "RaycastHit";
    static void Visit(auto& v, auto& field) {
        field("distance", v.distance)("point", v.point)("normal", v.normal)("collider", v.collider);
        field("triangleIndex", v.triangleIndex)("textureCoord", v.textureCoord);
    }
};

}  // namespace Binding
