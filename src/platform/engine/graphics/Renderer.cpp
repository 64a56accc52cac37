/*
 * Turns a mesh and a list of materials into draws, and swaps shared materials for private copies
 * on demand. For a camera's list, AddDraws tests the layer, then the world bounds, and only then
 * calls AddVisibleDraws, from which a subclass can use AddMesh. mOwnMaterials runs parallel to
 * mMaterials and records which entries already belong to this renderer.
 */
#include "platform/engine/graphics/Renderer.h"

#include <algorithm>

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<Renderer> kRenderer;

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Base<Behaviour>();
    fields("materials", &Renderer::mMaterials)("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::SetSharedMaterial(Material* material) {
    if (mMaterials.empty()) mMaterials.emplace_back();
    mMaterials.front() = material;
}

const std::vector<Ref<Material>>& Renderer::Materials() {
    for (size_t i = 0; i < mMaterials.size(); ++i) OwnMaterial(i);
    return mMaterials;
}

void Renderer::SetMaterial(Material* material) {
    SetSharedMaterial(material);
    // Recording it here as well keeps OwnMaterial from copying it later.
    mOwnMaterials.resize(mMaterials.size());
    mOwnMaterials.front() = material;
}

bool Renderer::IsVisible() {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = GetBounds();
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->DrawsLayer(sceneObject().Layer()) && camera->GetFrustum().Touches(bounds);
    });
}

void Renderer::AddMesh(DrawList& list, const Mesh& mesh, const Matrix& transform, const Texture* texture) const {
    const std::span<const IndexRange> parts = mesh.SubMeshes();
    Draw draw{
        .mesh = &mesh, .texture = texture, .transform = transform, .sortingOrder = sortingOrder, .sortPoint = mCenter};
    // With 2 sub-meshes and 3 materials the pairs are 0-0, 1-1 and 1-2, so the last sub-mesh is
    // drawn twice.
    for (size_t i = 0; i < std::max(parts.size(), mMaterials.size()); ++i) {
        draw.range = parts[std::min(i, parts.size() - 1)];
        draw.material = mMaterials.empty() ? &Material::Default(DefaultShader())
                                           : mMaterials[std::min(i, mMaterials.size() - 1)].Get();
        list.Add(draw);
    }
}

void Renderer::AddDraws(DrawList& list) {
    if (!list.Sees(sceneObject().Layer())) return;
    const Bounds bounds = GetBounds();
    // Must be set before AddVisibleDraws, since AddMesh hands it on as the sort point.
    mCenter = bounds.center;
    if (list.Sees(bounds)) AddVisibleDraws(list);
}

Material* Renderer::OwnMaterial(size_t index) {
    Ref<Material>& material = mMaterials[index];
    if (!Runtime::IsAlive(material)) return nullptr;
    mOwnMaterials.resize(mMaterials.size());
    // An entry that differs from its record is still shared, or was replaced since, so it is
    // copied. Afterwards the two match, and later calls return the same copy.
    if (mOwnMaterials[index].Get() != material.Get()) mOwnMaterials[index] = material = material->Copy();
    return material;
}

}  // namespace Engine
