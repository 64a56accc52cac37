#pragma once

#include <span>
#include <vector>

#include "platform/engine/graphics/Mesh.h"

namespace Engine::UI {

// A graphic's triangles, in its own space. Clearing keeps the memory.
class MeshBuilder {
public:
    void Clear();
    bool IsEmpty() const { return mIndices.empty(); }

    void AddVertex(Vector3 position, Color32 color, Vector2 uv) { mVertices.push_back({position, uv, color}); }
    // Throws RangeError for a vertex that has not been added.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // The triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(std::span<const Vertex, 4> corners);
    // A quad from the lower left corner, clockwise.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);

    // A stream has three vertices for each triangle, and so six for a quad.
    void GetStream(std::vector<Vertex>& stream) const;
    void AddStream(std::span<const Vertex> stream);

    std::span<Vertex> Vertices() { return mVertices; }
    std::span<const Vertex> Vertices() const { return mVertices; }
    std::span<const uint32_t> Indices() const { return mIndices; }

private:
    uint32_t VertexCount() const { return static_cast<uint32_t>(mVertices.size()); }

    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
};

}  // namespace Engine::UI
