#pragma once

#include "platform/engine/graphics/Renderer.h"

namespace Engine {

// Draws a mesh whose vertices follow bones. The vertices are moved on the processor, and only when the mesh is in
// view in a new pose, so every shader can draw it. What a missing bone would move stays with the renderer's object.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    Mesh* SharedMesh() const { return Runtime::IsAlive(mMesh) ? mMesh.Get() : nullptr; }
    void SetSharedMesh(Mesh* mesh);

    // Fills `target` with the mesh as it stands now, without a skin. Drawn at the object's position and rotation,
    // with no scale, it covers what the renderer draws.
    void BakeMesh(Mesh& target);

    Bounds GetBounds() override;

    // In the order of the mesh's bind poses.
    std::vector<Handle<Transform>> bones;

protected:
    void AddVisibleDraws(DrawList& list) override;

private:
    // Fills mPose: for each bone, from the mesh's space to the world.
    void ReadPose(const Mesh& mesh);
    void Skin(const Mesh& mesh, Mesh& target) const;

    Ref<Mesh> mMesh;
    std::vector<Matrix> mPose;

    // The vertices in the world, and what they were made from.
    Ref<Mesh> mSkinned;
    std::vector<Matrix> mSkinnedPose;
    std::pair<uint32_t, int> mSkinnedVersionAndWeights;
};

}  // namespace Engine
