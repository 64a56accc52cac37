/*
 * Keeps a mesh's vertices and indices in GL buffers and draws ranges of them as triangles. The
 * constructor records the vertex layout once; Draw binds it and uploads only when the mesh's
 * version differs from the one last uploaded.
 */
#include "platform/device/GlMesh.h"

#include <algorithm>
#include <cstddef>

namespace Device {
namespace {

using Engine::Vertex;

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so a color's 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Fill(GLenum target, std::span<const T> data, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

}  // namespace

GlMesh::GlMesh(const Engine::Mesh& mesh) : mMesh(mesh) {
    // Bound first, because the vertex array records the index buffer and the attributes set after
    // it.
    glBindVertexArray(mLayout);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GlMesh::Draw(Engine::IndexRange range) {
    const size_t total = mMesh.Indices().size();
    if (range.first >= total) return;
    // This also binds the index buffer, which Upload fills without binding it itself.
    glBindVertexArray(mLayout);
    if (mVersion != mMesh.Version()) Upload();
    // Cut to what the mesh has: of 12 indices, a range of 9 from the sixth on draws 6.
    const auto count = static_cast<GLsizei>(std::min<size_t>(range.count, total - range.first));
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(range.first * sizeof(uint32_t)));
}

void GlMesh::Upload() {
    // A mesh that has changed once will probably change again.
    const GLenum usage = mVersion == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    Fill(GL_ARRAY_BUFFER, mMesh.Vertices(), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mMesh.Indices(), usage);
    mVersion = mMesh.Version();
}

}  // namespace Device
