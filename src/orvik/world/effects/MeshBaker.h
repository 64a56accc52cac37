#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/graphics/SkinnedMeshRenderer.h"

namespace Orvik {

// Freezes the present pose of skinned meshes into plain objects, which are made at the world's origin.
class MeshBaker {
public:
    // In the colour, with that shader or else the plainest one.
    static SceneObject& CreateSkinnedMeshObject(SkinnedMeshRenderer& skinRender, const std::string& shaderName,
                                                Color color, const std::string& Name);
    static SceneObject& CreateMeshObject(Mesh* mesh, std::vector<Ref<Material>> mats, const std::string& Name);
    // One child for each renderer.
    static SceneObject& CreateSkinnedMeshEntity(const std::vector<Handle<SkinnedMeshRenderer>>& skinnedRenders,
                                                const std::string& shaderName, Color color,
                                                const std::string& entityName);
};

}  // namespace Orvik
