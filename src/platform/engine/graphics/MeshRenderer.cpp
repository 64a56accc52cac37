/*
 * Places a mesh in the world by its object's matrix, for both its bounds and its draws.
 */
#include "platform/engine/graphics/MeshRenderer.h"

#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<MeshRenderer> kMeshRenderer;

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    fields("mesh", &MeshRenderer::mMesh)("shape", &MeshRenderer::shape);
}

Bounds MeshRenderer::GetBounds() {
    const Mesh* mesh = GetMesh();
    // Without a mesh, a default box still goes through the matrix, while AddVisibleDraws adds
    // nothing.
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(transform().LocalToWorld());
}

void MeshRenderer::AddVisibleDraws(DrawList& list) {
    if (const Mesh* mesh = GetMesh()) AddMesh(list, *mesh, transform().LocalToWorld());
}

}  // namespace Engine
