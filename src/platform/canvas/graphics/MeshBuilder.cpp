/*
 * Gathers vertices and index triples into one triangle mesh, and converts it to and from a flat
 * stream. The adders only append, so indices handed out earlier stay valid until Clear().
 */
#include "platform/canvas/graphics/MeshBuilder.h"

#include <algorithm>

namespace Engine::UI {

void MeshBuilder::Clear() {
    mVertices.clear();
    mIndices.clear();
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Checked before the insert, so a refused triangle leaves the mesh unchanged.
    if (std::max({a, b, c}) >= VertexCount()) throw RangeError("A triangle names a vertex that the mesh does not have");
    mIndices.insert(mIndices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::span<const Vertex, 4> corners) {
    // The indices go in while VertexCount() is still the position of the first new corner: after 4
    // vertices they are 4, 5, 6, 6, 7, 4.
    for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) mIndices.push_back(VertexCount() + corner);
    mVertices.insert(mVertices.end(), corners.begin(), corners.end());
}

void MeshBuilder::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](Vector2 part) {
        return Vertex{{rect.Min() + rect.Size() * part, 0}, uv.Min() + uv.Size() * part, color};
    };
    AddQuad(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void MeshBuilder::GetStream(std::vector<Vertex>& stream) const {
    stream.clear();
    for (const uint32_t index : mIndices) stream.push_back(mVertices[index]);
}

void MeshBuilder::AddStream(std::span<const Vertex> stream) {
    // An incomplete last triangle is dropped: of 8 vertices, 6 are taken.
    for (const Vertex& vertex : stream.first(stream.size() / 3 * 3)) {
        mIndices.push_back(VertexCount());
        mVertices.push_back(vertex);
    }
}

}  // namespace Engine::UI
