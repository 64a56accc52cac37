#pragma once

#include "platform/device/GlName.h"
#include "platform/engine/graphics/Mesh.h"

namespace Device {

class GlMesh {
public:
    explicit GlMesh(const Engine::Mesh& mesh);

    // Uploads the mesh first, if it has changed.
    void Draw(Engine::IndexRange range);

private:
    void Upload();

    const Engine::Mesh& mMesh;
    VertexArrayName mLayout;
    BufferName mVertices;
    BufferName mIndices;
    uint32_t mVersion = 0;
};

}  // namespace Device
