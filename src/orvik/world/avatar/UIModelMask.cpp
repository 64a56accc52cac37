/*
 * Copies the rectangle that the image builds into a mesh, and shows it through the object's mesh
 * renderer with the mask material.
 */
#include "orvik/world/avatar/UIModelMask.h"

#include "orvik/resources/ShaderTools.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace Orvik {
namespace {

const RegisterComponents<UIModelMask> kUIModelMask;

constexpr std::array<uint32_t, 6> kTriangles{1, 2, 0, 2, 3, 0};

}  // namespace

void UIModelMask::Awake() {
    Image::Awake();
    SetColor(Color::Clear());
}

void UIModelMask::OnDestroy() {
    if (auto* render = GetComponent<MeshRenderer>()) render->SetMesh(nullptr);
    Image::OnDestroy();
}

void UIModelMask::OnPopulateMesh(UI::MeshBuilder& mesh) {
    Image::OnPopulateMesh(mesh);
    mesh.GetStream(mTempVertexs);
    auto* render = GetComponent<MeshRenderer>();
    if (mTempVertexs.size() < kTriangles.size() || !render) return;

    // The stream holds two triangles of three vertices each. Entries 3 and 5 repeat corners, so 0,
    // 1, 2 and 4 are the four different ones.
    const std::array corners{mTempVertexs[0], mTempVertexs[1], mTempVertexs[2], mTempVertexs[4]};
    mMesh->Set(corners, kTriangles);
    render->SetMesh(mMesh);
    render->SetSharedMaterial(ShaderTools::GetUIModelMaterial(true));
}

}  // namespace Orvik
