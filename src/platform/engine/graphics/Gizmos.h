#pragma once

#include "platform/engine/graphics/Color32.h"
#include "platform/engine/math/Geometry.h"

// Marks that show a scene's author what a component is doing, for OnDrawGizmos to draw. They last one frame, in layer
// 0.
namespace Engine::Gizmos {

// Off for players. While it is off, nothing here draws.
inline bool gEnabled = false;

void DrawSphere(Vector3 center, float radius, Color color);
void DrawLine(Vector3 from, Vector3 to, Color color);

}  // namespace Engine::Gizmos
