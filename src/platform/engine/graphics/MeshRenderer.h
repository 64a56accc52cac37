#pragma once

#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/graphics/Shapes.h"

namespace Engine {

// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    // The mesh that was set, else that of the shape, else null.
    Mesh* GetMesh() const { return Runtime::IsAlive(mMesh) ? mMesh.Get() : ShapeMesh(shape); }
    void SetMesh(Mesh* mesh) { mMesh = mesh; }

    Bounds GetBounds() override;

    Shape shape = Shape::None;

protected:
    void AddVisibleDraws(DrawList& list) override;

private:
    Ref<Mesh> mMesh;
};

}  // namespace Engine
