#pragma once

#include "orvik/core/Delegates.h"
#include "platform/canvas/graphics/Image.h"

namespace Orvik {

// An invisible image that hides the models behind its rectangle, and leaves the interface there as it is. It does so
// through a mesh renderer, which its object must have.
class UIModelMask : public UI::Image {
protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPopulateMesh(UI::MeshBuilder& mesh) override;

private:
    Ref<Mesh> mMesh = New<Mesh>();
    std::vector<Vertex> mTempVertexs;
};

}  // namespace Orvik
