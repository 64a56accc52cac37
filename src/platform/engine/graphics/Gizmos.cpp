/*
 * Draws marks as unlit, coloured copies of the built-in shapes, handed to Graphics::DrawMesh; a
 * line is a thin cube stretched between its two ends.
 */
#include "platform/engine/graphics/Gizmos.h"

#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Shapes.h"

namespace Engine::Gizmos {
namespace {

constexpr float kLineWidth = 0.03f;

void Draw(Shape shape, Vector3 center, Quaternion rotation, Vector3 size, Color color) {
    if (!gEnabled) return;
    const Ref<Mesh> mesh = ShapeMesh(shape)->Copy();
    // DrawMesh takes no scale, so the size goes into the vertices, of a copy because the shape's
    // own mesh is shared.
    for (Vertex& vertex : mesh->EditVertices()) vertex.position *= size;
    const Ref<Material> material = Material::Default(ShaderName::kUnlit).Copy();
    material->SetMainColor(color);
    Graphics::DrawMesh(*mesh, center, rotation, *material);
}

}  // namespace

void DrawSphere(Vector3 center, float radius, Color color) {
    Draw(Shape::Sphere, center, {}, Vector3(2 * radius), color);
}

void DrawLine(Vector3 from, Vector3 to, Color color) {
    const Vector3 size(kLineWidth, kLineWidth, glm::distance(from, to));
    Draw(Shape::Cube, (from + to) / 2.f, LookRotation(to - from), size, color);
}

}  // namespace Engine::Gizmos
