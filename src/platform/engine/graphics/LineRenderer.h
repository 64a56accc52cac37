#pragma once

#include "platform/engine/graphics/Renderer.h"

namespace Engine {

// Draws a ribbon through its points that faces each camera. The texture is stretched along it once.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin. Throws RangeError for a negative count.
    void SetPositionCount(int count);
    // Both throw RangeError for a point that is not there.
    Vector3 GetPosition(int index) const { return positions[Checked(index)]; }
    void SetPosition(int index, Vector3 position) { positions[Checked(index)] = position; }

    Bounds GetBounds() override;

    std::vector<Vector3> positions = {{0, 0, 0}, {0, 0, 1}};
    // Else the points move with the object.
    bool useWorldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

protected:
    void AddVisibleDraws(DrawList& list) override;
    std::string_view DefaultShader() const override { return ShaderName::kTransparent; }

private:
    size_t Checked(int index) const;
    // Fills mPath with the points in the world, leaving out those that repeat the one before.
    void ReadPath();
    void BuildRibbon(const Camera& camera);

    std::vector<Vector3> mPath;
    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
    Ref<Mesh> mRibbon = New<Mesh>();
};

}  // namespace Engine
