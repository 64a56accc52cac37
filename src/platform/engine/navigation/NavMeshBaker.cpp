#include "platform/engine/navigation/NavMeshBaker.h"

#include <recastnavigation/Recast.h>

#include <glm/matrix.hpp>

#include "platform/engine/graphics/MeshRenderer.h"

namespace Engine {
namespace {

constexpr float kMaxCellsASide = 4096;
// In cells: how far an outline may stray from the ground's edge, and the patches that are dropped or merged.
constexpr float kOutlineError = 1.3f;
constexpr int kSmallestIsland = 8 * 8;
constexpr int kSmallestRegion = 20 * 20;

template <class T>
auto Own(T* made, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, free);
}

void Check(bool holds, const char* complaint = "the ground is too intricate to bake") {
    if (!holds) throw FormatError(complaint);
}

struct Triangles {
    void Add(const Mesh& mesh, const Matrix& toWorld) {
        const size_t first = indices.size();
        for (const uint32_t index : mesh.Indices()) indices.push_back(static_cast<int>(points.size() + index));
        if (glm::determinant(toWorld) < 0) std::reverse(indices.begin() + static_cast<ptrdiff_t>(first), indices.end());
        for (const Vertex& vertex : mesh.Vertices()) points.push_back(MultiplyPoint(toWorld, vertex.position));
    }

    std::vector<Vector3> points;
    std::vector<int> indices;
};

Triangles TrianglesOf(const SceneObject& level) {
    Triangles all;
    for (const MeshRenderer* renderer : level.GetComponentsInChildren<MeshRenderer>()) {
        if (const Mesh* mesh = renderer->GetMesh()) all.Add(*mesh, renderer->transform().LocalToWorld());
    }
    Check(!all.indices.empty(), "there is no mesh to bake");
    Check(std::ranges::all_of(all.points, &IsFinite), "a mesh is too large to bake");
    return all;
}

// The solid cells.
void Rasterize(rcContext& context, const NavMeshBaker& baker, const Triangles& level, rcHeightfield& solid) {
    const float* points = &level.points[0].x;
    const int pointCount = static_cast<int>(level.points.size()), count = static_cast<int>(level.indices.size() / 3);
    const Vector3 cell(baker.cellSize, baker.cellSize / 4, baker.cellSize);
    Vector3 min, max;
    rcCalcBounds(points, pointCount, &min.x, &max.x);
    // Lets the top of the lowest cell be the lowest ground.
    min.y -= cell.y * 0.999f;
    max.y += cell.y;
    const Vector3 cells = glm::ceil((max - min) / cell);
    Check(std::max({cells.x, cells.y, cells.z}) <= kMaxCellsASide, "the level needs a larger cellSize");
    Check(cells.x > 0 && cells.z > 0, "nothing is walkable");
    Check(rcCreateHeightfield(&context, solid, ToInt(cells.x), ToInt(cells.z), &min.x, &max.x, cell.x, cell.y));

    std::vector<uint8_t> areas(count);
    rcMarkWalkableTriangles(&context, baker.maxSlope, points, pointCount, level.indices.data(), count, areas.data());
    Check(rcRasterizeTriangles(&context, points, pointCount, level.indices.data(), areas.data(), count, solid));
}

// The cells that the agent fits on, in regions.
void FindRoom(rcContext& context, const NavMeshBaker& baker, rcHeightfield& solid, rcCompactHeightfield& room) {
    const int height = ToInt(std::ceil(baker.agentHeight / solid.ch)), step = ToInt(baker.stepHeight / solid.ch);
    rcFilterLowHangingWalkableObstacles(&context, step, solid);
    rcFilterLedgeSpans(&context, height, step, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);
    Check(rcBuildCompactHeightfield(&context, height, step, solid, room));
    Check(room.spanCount > 0, "nothing is walkable");
    Check(rcErodeWalkableArea(&context, ToInt(std::ceil(baker.agentRadius / solid.cs)), room));
    Check(rcBuildDistanceField(&context, room));
    Check(rcBuildRegions(&context, room, 0, kSmallestIsland, kSmallestRegion));
}

NavPolygons PolygonsOf(const rcPolyMesh& mesh) {
    Check(mesh.npolys > 0, "nothing is walkable");
    NavPolygons ground{{mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]}, mesh.cs, mesh.ch};
    ground.vertices.assign(mesh.verts, mesh.verts + ptrdiff_t{3} * mesh.nverts);
    for (ptrdiff_t i = 0; i < mesh.npolys; ++i) {
        const uint16_t* corners = mesh.polys + 2 * i * mesh.nvp;
        ground.polygons.emplace_back(corners, std::find(corners, corners + mesh.nvp, RC_MESH_NULL_IDX));
    }
    return ground;
}

}  // namespace

NavPolygons NavMeshBaker::Bake(const SceneObject& level) const {
    Check(cellSize >= 0.01f && cellSize <= 100, "the cellSize must be from 0.01 to 100");
    // Recast keeps these in a byte.
    const auto fits = [&](float length) { return length >= 0 && length / cellSize < 63; };
    Check(fits(agentRadius) && fits(agentHeight) && fits(stepHeight), "the agent's sizes must be from 0 to 63 cells");

    rcContext context(false);
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    const auto room = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Rasterize(context, *this, TrianglesOf(level), *solid);
    FindRoom(context, *this, *solid, *room);
    Check(rcBuildContours(&context, *room, kOutlineError, 0, *outlines));
    Check(rcBuildPolyMesh(&context, *outlines, NavPolygons::kMaxCorners, *mesh));
    return PolygonsOf(*mesh);
}

}  // namespace Engine
