/*
 * Converts between the ground, the tilted map plane and the grid's cells, fills the walk grid from
 * its text, and shows ground tiles as a point enters them. Awake pairs tiles with textures,
 * OnStart reads the grid and hands it to the path finder, and SetSlope works out the sizes that
 * the conversions and the tile ranges rest on. OnReset gives the cells back to the pool and lets
 * OnStart run again.
 */
#include "orvik/world/map/SceneMap.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/MathX.h"
#include "orvik/resources/TextureMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

const RegisterComponents<SceneMap> kSceneMap;

constexpr float kQuarterTurn = 1.5707964f;

float Cos(float degrees) {
    return std::cos(degrees * kDegToRad);
}

}  // namespace

void SceneMap::Describe(Fields<SceneMap>& fields) {
    fields.Base<ScriptComponent>();
    fields("MapSize", &SceneMap::MapSize)("CullWorldMapFactor", &SceneMap::CullWorldMapFactor);
    fields("Horizon", &SceneMap::Horizon)("DirectDisCull", &SceneMap::DirectDisCull);
    fields("ASGridSize", &SceneMap::ASGridSize)("SerializeMapGridData", &SceneMap::SerializeMapGridData);
    fields("MapPixelSize", &SceneMap::MapPixelSize)("MaxPixelSize", &SceneMap::MaxPixelSize);
    fields("MapGrid", &SceneMap::MapGrid)("ListMapTextureName", &SceneMap::ListMapTextureName);
    fields("MapBackgroud", &SceneMap::MapBackgroud)("MapBackGroudLimit", &SceneMap::MapBackGroudLimit);
    fields("CmaeraSize", &SceneMap::CmaeraSize)("ScreenPixelSize", &SceneMap::ScreenPixelSize);
    fields("MapSmall", &SceneMap::MapSmall)("MapCollider", &SceneMap::MapCollider);
    fields("ListMapEfxName", &SceneMap::ListMapEfxName);
}

void SceneMap::Awake() {
    // Sized to the shorter list, so a tile without a name, or a name without a tile, at the end is
    // ignored.
    mListMapRender.assign(std::min(MapGrid.size(), ListMapTextureName.size()), {});
    for (size_t i = 0; i < mListMapRender.size(); ++i) {
        // A skipped tile keeps its empty entry, because LayOutTiles works out a tile's place from
        // its index.
        if (!MapGrid[i] || ListMapTextureName[i].empty()) continue;
        MapRender& tile = mListMapRender[i];
        tile.texName = ListMapTextureName[i];
        tile.render = MapGrid[i]->GetComponent<MeshRenderer>();
        if (tile.render) tile.render->SetEnabled(false);
    }
    // A map that was hidden so far may have been given its slope already.
    LayOutTiles();
}

void SceneMap::OnStart() {
    if (std::exchange(mMarkStart, true)) return;
    ReadMapGridData();
    mPathFinder.OnInit(mAStarGrid, GridWidth(), GridHeight(), AlgorithmType::Diagonal);
}

void SceneMap::ReadMapGridData() {
    // A grid that is already filled is kept. The negated test also turns away a height that is not
    // a number.
    if (!mAStarGrid.empty() || SerializeMapGridData.empty() || !(ASGridSize.y > 0)) return;
    const int width = GridWidth(), height = GridHeight();
    const int64_t count = int64_t{width} * height;
    // A size such as 16.5 differs from its own whole number and is refused. The count is taken in
    // 64 bits, so a huge size cannot overflow before it is compared.
    if (Vector2(width, height) != ASGridSize || count < 0 || count > MapGridData::kMaxCells) {
        Debugger::Error(fmt::format("SceneMap[{}] ASGridSize must be whole numbers and at most {} cells, not {} x {}",
                                    Name(), MapGridData::kMaxCells, ASGridSize.x, ASGridSize.y));
        return;
    }
    // Too short a text leaves the grid empty without an error; characters beyond the count are
    // ignored.
    if (std::ssize(SerializeMapGridData) < count) return;

    // The order has to match x + y * width: at a width of 16, character 35 becomes cell (3, 2).
    // The cell limit keeps both coordinates within 16 bits.
    for (int i = 0; i < count; ++i) {
        mAStarGrid.push_back(MapDataPool::GenMapGridData());
        mAStarGrid.back()->Reset(static_cast<uint16_t>(i % width), static_cast<uint16_t>(i / width),
                                 MapGridData::WrapCharToSate(SerializeMapGridData[i]));
    }
}

void SceneMap::OnReset() {
    // These are plain pointers into the grid, so they go before the cells do.
    mListTempGrids.clear();
    MapDataPool::RecoverMapGridData(mAStarGrid);
    mMarkStart = false;
}

void SceneMap::SetSlope(float value) {
    mSlope = value;
    transform().SetLocalEulerAngles({value, 0, 0});
    // Measured along the slope, so the conversions bring in the cosine themselves.
    mCellSize = MapSize / ASGridSize;
    // Only the depth is stretched on the ground: at 60 degrees the cosine is 0.5, and a map 10
    // deep covers 20 in z.
    const Vector2 foreshortening(1, Cos(value));
    mWorldMapSize = MapSize / foreshortening;
    mCullWorldMapSize = CullMapSize() / foreshortening;
    LayOutTiles();
}

void SceneMap::LayOutTiles() {
    const int columns = ToInt(MapPixelSize.x / MaxPixelSize), rows = ToInt(MapPixelSize.y / MaxPixelSize);
    if (columns <= 0 || rows <= 0) {
        // Said once: the map lays its tiles out when it wakes and again at every slope. An error, since a warning
        // is kept only while the console is open, and the author of the map would never hear of it.
        if (!mListMapRender.empty() && !std::exchange(mToldOfNoGround, true)) {
            Debugger::Error(
                fmt::format("SceneMap[{}] draws no ground: its MapPixelSize ({}, {}) is below MaxPixelSize {}", Name(),
                            MapPixelSize.x, MapPixelSize.y, MaxPixelSize));
        }
        return;
    }
    // Tiles fill a column before the next one starts. With 3 columns, 2 rows and a ground of 30 by
    // 20, tile 5 is in column 2, row 1, and covers (20, 10) to (30, 20). Tiles beyond the last
    // column get no range.
    for (int i = 0; i < std::ssize(mListMapRender) && i / rows < columns; ++i) {
        const Vector2 size = mWorldMapSize / Vector2(columns, rows), place(i / rows, i % rows);
        mListMapRender[i].range = Rect::Between(size * place, size * (place + 1.f));
    }
}

Vector3 SceneMap::WorldToMapPoint(Vector3 point) const {
    // The cosine counts twice: once to get from the ground to the length along the slope, once to
    // get from there to the map point's z. At 60 degrees a z of 20 is 10 along the slope and gives
    // 5. The height of the given point plays no part.
    const float z = Cos(mSlope) * (Cos(mSlope) * point.z);
    return {point.x, -z * Cos(90 - mSlope), z};
}

Vector3 SceneMap::MapToWorldPoint(Vector3 mapPoint, float y) const {
    // Follows the line through the map point that is square to the tilted plane, up or down to the
    // height y. At 45 degrees the steepness is 1, so a map point at y -5 and z 5 reaches height 0
    // at z 10.
    const float steepness = std::tan(kQuarterTurn - mSlope * kDegToRad);
    return {mapPoint.x, y, (y - (mapPoint.y - steepness * mapPoint.z)) / steepness};
}

SceneMap::Location SceneMap::LocateMapPoint(Vector3 mapPoint) const {
    // The place in cells, fractions included. On a grid 16 wide, an x of 16.2 gives cell 16
    // without an error but is not on the grid, while 17.2 is beyond it and logs one.
    const Vector2 exact = Vector2(mapPoint.x, mapPoint.z / Cos(mSlope)) / mCellSize;
    const Vector2 cell(ToInt(exact.x), ToInt(exact.y));
    if (IsBeyondGrid(cell)) {
        Debugger::Error("MapToAStarPoint-> mapPoint is Larger than MapSize");
        return {};
    }
    return {cell, Rect::Between({}, ASGridSize).Contains(exact)};
}

Vector3 SceneMap::AStarToMapPoint(int gx, int gy, float hy) const {
    if (IsBeyondGrid({gx, gy})) {
        Debugger::Error("AStarToMapPoint-> asPoint is Out of size");
        return {};
    }
    const Vector2 corner = mCellSize * Vector2(gx, gy);
    // The cell's near corner, not its middle. At 30 degrees a corner 10 along the slope lies 5
    // below hy.
    return {corner.x, hy - corner.y * std::sin(mSlope * kDegToRad), corner.y * Cos(mSlope)};
}

Vector3 SceneMap::AStarToWorldPoint(int gx, int gy, float hy) const {
    if (IsBeyondGrid({gx, gy})) {
        Debugger::Error("AStarToWorldPoint-> asPoint is Out of size");
        return {};
    }
    const Vector2 corner = mCellSize * Vector2(gx, gy), half = mCellSize / 2.f;
    // The half cell along z is not stretched by the slope, so the point lies short of the cell's middle.
    return {corner.x + half.x, hy, corner.y / Cos(mSlope) + half.y};
}

float SceneMap::PointInRow() const {
    // The half cell that AStarToWorldPoint adds, divided by the depth of a row on the ground,
    // which is a cell over the cosine. That is 0.5 on a level map and 0.25 at 60 degrees.
    return Cos(mSlope) / 2;
}

Vector3 SceneMap::CalcLinePlanePoint(Vector3 p1, Vector3 p2, float y, Vector3 mp) {
    // The points must differ in both y and z, as each difference ends up as a divisor. From y 10
    // at z 0 to y 0 at z 10, height 4 is reached at z 6.
    const float steepness = (p1.y - p2.y) / (p1.z - p2.z);
    return {mp.x, 0, (y - (p1.y - steepness * p1.z)) / steepness};
}

int SceneMap::GetMapGridState(int x, int y) const {
    // A walkable cell is one that the grid holds, so the pointer is not null here.
    return CheckAStarPointWalkable(x, y) ? mPathFinder.GetMapGridData(x, y)->State : kBlocked;
}

int SceneMap::StateAt(Location location) const {
    return location.isOnGrid ? GetMapGridState(ToInt(location.cell.x), ToInt(location.cell.y)) : kBlocked;
}

int SceneMap::GetMapState(int x, int y) const {
    const MapGridData* cell = CellAt(x, y);
    return cell ? cell->State : 0;
}

const MapGridData* SceneMap::CellAt(int x, int y) const {
    const int64_t index = AStarPathTool::IndexOf(x, y, GridWidth());
    // Asks the grid directly, since the path finder would log an error for a place off it. Until
    // the grid is read, each cell counts as missing.
    const bool isHeld = AStarPathTool::IsInMap(x, y, GridWidth(), GridHeight()) && index < std::ssize(mAStarGrid);
    return isHeld ? mAStarGrid[static_cast<size_t>(index)].get() : nullptr;
}

void SceneMap::UpdateMapRender(Vector3 point) {
    for (MapRender& tile : mListMapRender) tile.Update(point);
}

void SceneMap::MapRender::Update(Vector3 point) {
    if (isLoaded || !MathX::CheckInRect({point.x, point.z}, range) || !render) return;
    const Ref<Material> material = render->SharedMaterial();
    if (!material) return;
    material->SetMainTexture(TextureMgr::GetInstance().LoadTexture(texName));
    render->SetEnabled(true);
    // Set only once the material has a texture, so a load that gave none is tried again at the
    // next call.
    isLoaded = material->MainTexture() != nullptr;
}

void SceneMap::UpdateMapBackGroudPos(float rateX, float rateY) {
    if (!MapBackgroud) return;
    Transform& background = MapBackgroud->transform();
    const Vector4 limit = MapBackGroudLimit;
    background.SetLocalPosition(
        {Lerp(limit.x, limit.y, rateX), background.LocalPosition().y, Lerp(limit.z, limit.w, rateY)});
}

void SceneMap::DisplayEffect(bool display) {
    Transform* effect = transform().Find("Effect");
    // The lower-case child is used only when the other is missing.
    if (!effect) effect = transform().Find("effect");
    if (effect) effect->SetObjectActive(display);
}

}  // namespace Orvik
