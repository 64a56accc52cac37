/*
 * Bakes the current pose of skinned meshes into new objects with ordinary mesh renderers. The
 * entity form calls the single form for each renderer, and that one ends in CreateMeshObject,
 * which builds the object.
 */
#include "orvik/world/effects/MeshBaker.h"

#include "orvik/resources/ShaderTools.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace Orvik {

SceneObject& MeshBaker::CreateSkinnedMeshObject(SkinnedMeshRenderer& skinRender, const std::string& shaderName,
                                                Color color, const std::string& Name) {
    // A fresh mesh for each call, so later animation of the skin does not change the baked object,
    // and two bakes do not share a shape.
    const Ref<Mesh> baked = New<Mesh>();
    skinRender.BakeMesh(*baked);
    Shader* shader = ShaderTools::Find(shaderName);
    const Ref<Material> material = New<Material>(shader ? shader : ShaderTools::Find("Orvik/Sample"));
    material->SetMainColor(color);
    return CreateMeshObject(baked, {material}, Name);
}

SceneObject& MeshBaker::CreateMeshObject(Mesh* mesh, std::vector<Ref<Material>> mats, const std::string& Name) {
    auto& renderer = SceneObject::Create(Name).AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterials(std::move(mats));
    return renderer.sceneObject();
}

SceneObject& MeshBaker::CreateSkinnedMeshEntity(const std::vector<Handle<SkinnedMeshRenderer>>& skinnedRenders,
                                                const std::string& shaderName, Color color,
                                                const std::string& entityName) {
    SceneObject& entity = SceneObject::Create(entityName);
    for (SkinnedMeshRenderer* skin : skinnedRenders) {
        // Null when a renderer was destroyed after the list was made. It is skipped, and if none
        // is left the entity comes back without children.
        if (!skin) continue;
        CreateSkinnedMeshObject(*skin, shaderName, color, entityName).transform().SetParent(&entity.transform());
    }
    return entity;
}

}  // namespace Orvik
