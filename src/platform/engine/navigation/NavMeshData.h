#pragma once

#include <memory>
#include <optional>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Data.h"

namespace Engine {

// Partial leads as near as the ground allows; Invalid has no corners, since an end is off the ground.
enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    // Both ends included.
    std::vector<Vector3> corners;
};

// Walkable ground as convex polygons on a grid of cells.
struct NavPolygons {
    static constexpr size_t kMaxCorners = 6;

    // Whatever the file holds, the result is safe to search.
    static NavPolygons Read(const Data& data);
    std::string ToJson() const;

    Vector3 origin;
    float cellSize = 0;
    float cellHeight = 0;
    // x, y and z of each vertex, in cells.
    std::vector<uint16_t> vertices;
    std::vector<std::vector<uint16_t>> polygons;
};

// Ground that paths can be found on: the asset of a .navmesh.json file, which the packer bakes.
class NavMeshData : public Asset {
public:
    explicit NavMeshData(const NavPolygons& ground);
    ~NavMeshData() override;

    // Nothing when there is no ground within a few units.
    std::optional<Vector3> NearestPoint(Vector3 point) const;
    NavMeshPath FindPath(Vector3 from, Vector3 to) const;

private:
    struct Search;

    std::unique_ptr<Search> mSearch;
};

}  // namespace Engine
