#pragma once

#include <array>
#include <limits>
#include <span>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/graphics/Color32.h"
#include "platform/engine/math/Geometry.h"

namespace Engine {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    Vector3 normal = {0, 0, -1};
};

// A run of a mesh's indices, cut to those that there are. The default is all of them.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = std::numeric_limits<uint32_t>::max();
};

// The bones that move one vertex.
struct BoneWeights {
    std::array<uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

// Triangles, whose front is the side from which they run clockwise. A mesh is always whole: what would leave an
// index, a sub-mesh or a bone out of range throws RangeError and changes nothing.
class Mesh : public Asset {
public:
    Mesh() = default;
    Mesh(std::span<const Vertex> vertices, std::span<const uint32_t> indices) { Set(vertices, indices); }
    Ref<Mesh> Copy() const;

    // Replaces everything, sub-meshes and skin too. The memory is kept, so a mesh that is refilled often allocates
    // nothing.
    void Set(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    void Clear() { Set({}, {}); }

    std::span<const Vertex> Vertices() const { return mVertices; }
    std::span<const uint32_t> Indices() const { return mIndices; }
    // For changing the vertices in place, at once.
    std::span<Vertex> EditVertices();
    void RecalculateNormals();
    Bounds GetBounds() const;

    // A renderer draws each sub-mesh with a material of its own. Until they are set, the whole mesh is one.
    std::span<const IndexRange> SubMeshes() const;
    void SetSubMeshes(std::span<const IndexRange> parts);

    // One BoneWeights a vertex, which are put in order, heaviest first, and made to add up to 1. A bind pose leads
    // from the mesh's space to its bone's.
    void SetSkin(std::vector<BoneWeights> weights, std::vector<Matrix> bindPoses);
    std::span<const BoneWeights> Weights() const { return mWeights; }
    std::span<const Matrix> BindPoses() const { return mBindPoses; }
    // For each bone, the box around the vertices that it moves, in the mesh's space; nothing where it moves none.
    std::span<const std::optional<Bounds>> BoneBounds() const { return mBoneBounds; }

    // Differs whenever the device's copy must be renewed. Never 0.
    uint32_t Version() const { return mVersion; }

private:
    void OnUnload() override;

    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
    std::vector<IndexRange> mSubMeshes;
    std::vector<BoneWeights> mWeights;
    std::vector<Matrix> mBindPoses;
    std::vector<std::optional<Bounds>> mBoneBounds;
    mutable std::optional<Bounds> mBounds;
    uint32_t mVersion = 1;
};

// Adds the two triangles of a quad whose four vertices, clockwise, start at `first`.
void AddQuad(std::vector<uint32_t>& indices, uint32_t first);

}  // namespace Engine
