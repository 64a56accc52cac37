#include "platform/engine/navigation/NavMeshData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>

namespace Engine {
namespace {

const AssetKind kNavMeshKind(".navmesh.json", [](const AssetFile& file) -> Ref<Asset> {
    return New<NavMeshData>(NavPolygons::Read(Data::Parse(file.Text(), file.path)));
});

constexpr uint16_t kNone = 0xFFFF;
// Detour takes the top bit of a neighbour's number for a flag.
constexpr size_t kMaxPolygons = 0x7FFF;
constexpr Vector3 kReach{2, 4, 2};

float ReadLength(const Data& data) {
    const auto length = data.As<float>();
    if (!(length >= 1e-3f && length <= 1e3f)) data.Fail("expected a length from 0.001 to 1000");
    return length;
}

std::vector<uint16_t> ReadPolygon(const Data& data, size_t vertexCount) {
    std::vector<uint16_t> corners;
    for (const Data& corner : data.Items()) {
        if (corners.emplace_back(corner.As<uint16_t>()) >= vertexCount) corner.Fail("there is no such vertex");
    }
    if (corners.size() < 3 || corners.size() > NavPolygons::kMaxCorners) data.Fail("expected 3 to 6 corners");
    return corners;
}

// For each polygon its corners, then the neighbour behind each edge.
std::vector<uint16_t> CornersAndNeighbours(const NavPolygons& ground) {
    constexpr size_t kHalf = NavPolygons::kMaxCorners, kRow = 2 * kHalf;
    std::vector<uint16_t> table(ground.polygons.size() * kRow, kNone);
    std::map<std::pair<uint16_t, uint16_t>, size_t> edges;
    for (size_t row = 0; row < ground.polygons.size(); ++row) {
        const std::vector<uint16_t>& corners = ground.polygons[row];
        for (size_t i = 0; i < corners.size(); ++i) {
            table[row * kRow + i] = corners[i];
            edges[{corners[i], corners[(i + 1) % corners.size()]}] = row * kRow + kHalf + i;
        }
    }
    for (const auto& [edge, place] : edges) {
        const auto opposite = edges.find({edge.second, edge.first});
        if (opposite != edges.end()) table[place] = static_cast<uint16_t>(opposite->second / kRow);
    }
    return table;
}

bool Build(dtNavMesh& mesh, const NavPolygons& ground) {
    const std::vector<uint16_t> table = CornersAndNeighbours(ground), walkable(ground.polygons.size(), 1);
    const std::vector<uint8_t> areas(ground.polygons.size());
    dtNavMeshCreateParams tile{.verts = ground.vertices.data(),
                               .vertCount = static_cast<int>(ground.vertices.size() / 3),
                               .polys = table.data(),
                               .polyFlags = walkable.data(),
                               .polyAreas = areas.data(),
                               .polyCount = static_cast<int>(ground.polygons.size()),
                               .nvp = NavPolygons::kMaxCorners,
                               .cs = ground.cellSize,
                               .ch = ground.cellHeight};
    for (int axis = 0; axis < 3; ++axis) {
        tile.bmin[axis] = ground.origin[axis];
        tile.bmax[axis] = ground.origin[axis] + kNone * (axis == 1 ? ground.cellHeight : ground.cellSize);
    }
    uint8_t* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &bytes, &size)) return false;
    if (dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA))) return true;
    dtFree(bytes);
    return false;
}

}  // namespace

NavPolygons NavPolygons::Read(const Data& data) {
    NavPolygons ground{data["origin"].As<Vector3>(), ReadLength(data["cellSize"]), ReadLength(data["cellHeight"])};
    if (!(glm::length(ground.origin) < 1e7f)) data["origin"].Fail("too far away");
    for (const Data& cells : data["vertices"].Items()) ground.vertices.push_back(cells.As<uint16_t>());
    const size_t vertexCount = ground.vertices.size() / 3;
    for (const Data& polygon : data["polygons"].Items()) ground.polygons.push_back(ReadPolygon(polygon, vertexCount));
    if (ground.polygons.empty() || ground.polygons.size() > kMaxPolygons || vertexCount >= kNone)
        data.Fail(fmt::format("expected 1 to {} polygons on fewer than {} vertices", kMaxPolygons, kNone));
    data.RejectUnread();
    return ground;
}

std::string NavPolygons::ToJson() const {
    return fmt::format(
        R"({{"origin": [{}, {}, {}], "cellSize": {}, "cellHeight": {}, "vertices": {}, "polygons": {}}})", origin.x,
        origin.y, origin.z, cellSize, cellHeight, vertices, polygons);
}

struct NavMeshData::Search {
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    std::optional<Spot> Nearest(Vector3 point) const {
        // Much further out, Detour's grid of tiles overflows.
        if (!(glm::length(point) < 1e8f)) return {};
        Spot spot;
        query.findNearestPoly(&point.x, &kReach.x, &filter, &spot.polygon, &spot.point.x);
        return spot.polygon ? std::optional(spot) : std::nullopt;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    int polygonCount = 0;
};

NavMeshData::NavMeshData(const NavPolygons& ground) : mSearch(std::make_unique<Search>()) {
    constexpr int kFewestNodes = 64;
    mSearch->polygonCount = static_cast<int>(ground.polygons.size());
    if (!Build(mSearch->mesh, ground) ||
        dtStatusFailed(mSearch->query.init(&mSearch->mesh, mSearch->polygonCount + kFewestNodes)))
        throw FormatError("the navigation mesh cannot be built");
}

NavMeshData::~NavMeshData() = default;

std::optional<Vector3> NavMeshData::NearestPoint(Vector3 point) const {
    const auto spot = mSearch->Nearest(point);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavMeshPath NavMeshData::FindPath(Vector3 from, Vector3 to) const {
    const auto start = mSearch->Nearest(from), end = mSearch->Nearest(to);
    if (!start || !end) return {};
    std::vector<dtPolyRef> corridor(mSearch->polygonCount);
    int length = 0;
    mSearch->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &mSearch->filter,
                            corridor.data(), &length, mSearch->polygonCount);
    if (length == 0) return {};

    const bool arrives = corridor[length - 1] == end->polygon;
    NavMeshPath path{arrives ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial,
                     std::vector<Vector3>(length + 2)};
    int corners = 0;
    // It moves the end into the corridor's last polygon by itself.
    mSearch->query.findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &path.corners[0].x,
                                    nullptr, nullptr, &corners, length + 2);
    path.corners.resize(corners);
    return path;
}

}  // namespace Engine
