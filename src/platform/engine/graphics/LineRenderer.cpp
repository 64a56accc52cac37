/*
 * Builds a line's ribbon anew for each camera that draws it. GetBounds reads the points into
 * mPath, in world space, and AddVisibleDraws relies on that having just happened. BuildRibbon then
 * sets two vertices at each point, spread across the view, and joins neighbouring pairs with
 * triangles. The one mesh, mRibbon, is refilled each time, so it fits only the latest camera.
 */
#include "platform/engine/graphics/LineRenderer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

// From a point of the path to the ribbon's edge, for a ribbon 2 wide. At a bend it is longer, so that both arms keep
// their width, but never more than twice as long.
Vector3 ToEdge(std::span<const Vector3> path, size_t i, Vector3 toEye) {
    const auto sideOf = [&](size_t segment) {
        return Normalized(glm::cross(toEye, path[segment + 1] - path[segment]));
    };
    // An end has one segment, which serves as both: of 3 points, point 2 takes segment 1 twice.
    // Needs at least two points.
    const Vector3 before = sideOf(i == 0 ? 0 : i - 1), after = sideOf(std::min(i, path.size() - 2));
    const Vector3 side = Normalized(before + after);
    // A right-angled bend has a dot of 0.71 and so is 1.41 long. Where the path doubles back, the
    // sides cancel out, and the one before is taken.
    return side == Vector3() ? before : side / std::max(glm::dot(side, before), 0.5f);
}

float LengthOf(std::span<const Vector3> path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

const RegisterComponents<LineRenderer> kLineRenderer;

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<Renderer>();
    fields("positions", &LineRenderer::positions)("useWorldSpace", &LineRenderer::useWorldSpace);
    fields("startWidth", &LineRenderer::startWidth)("endWidth", &LineRenderer::endWidth);
    fields("startColor", &LineRenderer::startColor)("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw RangeError(fmt::format("A line cannot have {} points", count));
    positions.resize(count);
}

Bounds LineRenderer::GetBounds() {
    ReadPath();
    Bounds bounds{mPath.empty() ? transform().Position() : mPath.front()};
    for (const Vector3& point : mPath) bounds.Encapsulate(point);
    // The ribbon reaches half its width from the path, and a sharp bend doubles that, so the whole
    // width is added.
    bounds.extents += std::max(std::abs(startWidth), std::abs(endWidth));
    return bounds;
}

void LineRenderer::AddVisibleDraws(DrawList& list) {
    // The path is fresh: the bounds have just been asked for.
    if (mPath.size() < 2) return;
    BuildRibbon(*list.GetCamera());
    // The vertices are in the world already, so the object's transform must not be applied again.
    AddMesh(list, *mRibbon, Matrix(1));
}

size_t LineRenderer::Checked(int index) const {
    if (index >= 0 && index < PositionCount()) return index;
    throw RangeError(fmt::format("A line of {} points has no point {}", positions.size(), index));
}

void LineRenderer::ReadPath() {
    mPath.clear();
    for (const Vector3& position : positions) {
        const Vector3 point = useWorldSpace ? position : transform().TransformPoint(position);
        // Without repeats every segment has a direction, and two points make a length above zero
        // for BuildRibbon to divide by.
        if (mPath.empty() || point != mPath.back()) mPath.push_back(point);
    }
}

void LineRenderer::BuildRibbon(const Camera& camera) {
    const Transform& eye = camera.transform();
    const float length = LengthOf(mPath);
    mVertices.clear();
    mIndices.clear();
    float along = 0;
    for (uint32_t i = 0; i < mPath.size(); ++i) {
        // Points at 0, 1 and 4 along a straight line get 0, 0.25 and 1.
        if (i > 0) along += glm::distance(mPath[i - 1], mPath[i]) / length;
        const Vector3 toEye = camera.orthographic ? -eye.Forward() : Normalized(eye.Position() - mPath[i]);
        const Vector3 toEdge = ToEdge(mPath, i, toEye) * glm::mix(startWidth, endWidth, along) / 2.0f;
        const Color32 color = startColor * (1 - along) + endColor * along;
        mVertices.push_back({mPath[i] - toEdge, {along, 1}, color, toEye});
        mVertices.push_back({mPath[i] + toEdge, {along, 0}, color, toEye});
        // Two triangles join this pair to the last: for i = 1 they are 0, 2, 3 and 3, 1, 0.
        if (i > 0) mIndices.insert(mIndices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i + 1, 2 * i - 1, 2 * i - 2});
    }
    mRibbon->Set(mVertices, mIndices);
}

}  // namespace Engine
