#pragma once

#include <optional>

#include "orvik/ui/Updatable.h"
#include "orvik/world/map/PathFinder.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace Orvik {

// The root of a map: a flat picture in tiles, on a plane that is tilted about x, with a walk grid over it.
//
// There are three spaces: the world; map points, which lie on the tilted plane; and the grid's cells, which travel as
// 2D vectors of whole numbers. The conversions need SetSlope first, which the map camera calls, and the grid needs
// OnStart. A conversion beyond the grid's far edges logs an error and gives zero.
class SceneMap : public ScriptComponent, public IReset {
public:
    // The state of what is blocked or off the grid. The walkable states, 1 to 9, mean what the scripts like.
    static constexpr int kBlocked = -1;

    // `cell` is what the conversion gives, which for a point off the grid may still look like a cell.
    struct Location {
        Vector2 cell;
        bool isOnGrid = false;
    };

    static void Describe(Fields<SceneMap>& fields);

    // Reads the grid, once until OnReset.
    void OnStart();
    void ReadMapGridData();
    void OnReset() override;

    float Slope() const { return mSlope; }
    void SetSlope(float value);
    int GridWidth() const { return ToInt(ASGridSize.x); }
    int GridHeight() const { return ToInt(ASGridSize.y); }
    Vector2 CullMapSize() const { return MapSize - CullWorldMapFactor; }
    // On the ground, in x and z.
    Vector2 WorldMapSize() const { return mWorldMapSize; }
    Vector2 CullWorldMapSize() const { return mCullWorldMapSize; }
    Vector3 MapUp() const { return transform().Up(); }

    Vector3 WorldToMapPoint(Vector3 point) const;
    Vector3 MapToWorldPoint(Vector3 mapPoint, float y) const;
    Location LocateMapPoint(Vector3 mapPoint) const;
    Location LocateWorldPoint(Vector3 point) const { return LocateMapPoint(WorldToMapPoint(point)); }
    Vector2 MapToAStarPoint(Vector3 mapPoint) const { return LocateMapPoint(mapPoint).cell; }
    Vector2 WorldToAStarPoint(Vector3 point) const { return LocateWorldPoint(point).cell; }
    Vector3 AStarToMapPoint(int gx, int gy, float hy) const;
    Vector3 AStarToWorldPoint(int gx, int gy, float hy) const;
    // Where the line through p1 and p2, seen along x, reaches the height y; with the x of `mp`, on the ground.
    static Vector3 CalcLinePlanePoint(Vector3 p1, Vector3 p2, float y, Vector3 mp);

    bool CheckAStarPointWalkable(int x, int y) const { return mPathFinder.IsPathNode(x, y); }
    bool CheckMapPointWalkable(Vector3 mapPoint) const { return StateAt(LocateMapPoint(mapPoint)) != kBlocked; }
    bool CheckWorldPointWalkable(Vector3 point) const { return GetMapGridStateInWorld(point) != kBlocked; }
    int GetMapGridState(int x, int y) const;
    int GetMapGridStateInWorld(Vector3 point) const { return StateAt(LocateWorldPoint(point)); }
    int StateAt(Location location) const;
    // As it is stored: 0 for what is blocked or off the grid.
    int GetMapState(int x, int y) const;

    // The corners of the way, at the height of Horizon, without the start unless it is the end. A blocked destination
    // is first moved towards the start. Nothing when there is no way.
    std::optional<std::vector<Vector3>> FindPathPoint(int startX, int startY, int endX, int endY);
    // Every DirectDisCull-th cell of the straight way, and its end. Nothing when it is blocked.
    std::optional<CellPath> DirectPathPoint(int startX, int startY, int endX, int endY) const;
    // A walkable cell two or more steps away in one of the eight directions; (0, 0) when there is none.
    Vector2 GetReasonablePointNearby(int x, int y) const;

    // Shows the tile that the world point lies inside, and loads its texture the first time.
    void UpdateMapRender(Vector3 point);
    // From 0 to 1 across MapBackGroudLimit.
    void UpdateMapBackGroudPos(float rateX, float rateY);
    void SetActive(bool active) { SetObjectActive(active); }
    // The child named "Effect" or "effect".
    void DisplayEffect(bool display);

    // Across, and along the slope, in world units.
    Vector2 MapSize;
    // What is taken off MapSize for the camera's border.
    Vector2 CullWorldMapFactor;
    float Horizon = 0;
    int DirectDisCull = 12;

    Vector2 ASGridSize{16, 9};
    // One character a cell, row by row.
    std::string SerializeMapGridData;

    Vector2 MapPixelSize;
    // The side of a tile.
    float MaxPixelSize = 1024;
    // The tiles and their textures, column by column.
    std::vector<Handle<SceneObject>> MapGrid;
    std::vector<std::string> ListMapTextureName;

    Handle<SceneObject> MapBackgroud;
    // Its local x runs from x to y, and its local z from z to w.
    Vector4 MapBackGroudLimit;

    // Only the scripts read these.
    float CmaeraSize = 3.6f;
    Vector2 ScreenPixelSize{1280, 720};
    Handle<SceneObject> MapSmall;
    Handle<SceneObject> MapCollider;
    std::vector<std::string> ListMapEfxName;

private:
    struct MapRender {
        void Update(Vector3 point);

        std::string texName;
        Handle<MeshRenderer> render;
        // On the ground, in x and z.
        Rect range;
        bool isLoaded = false;
    };

    void Awake() override;
    void OnDestroy() override { OnReset(); }

    void LayOutTiles();
    bool IsBeyondGrid(Vector2 cell) const { return cell.x > ASGridSize.x || cell.y > ASGridSize.y; }
    const MapGridData* CellAt(int x, int y) const;

    bool SampleCheckWalkable(int x, int y) const { return AStarPathTool::CanPass(GetMapState(x, y)); }
    bool fixReasonablePoint(int x, int y, int& tx, int& ty) const;
    static void OptimizeForCuttingForward(CellPath& path);
    void OptimizeForCuttingMiddle(CellPath& path, int iterations) const;
    bool CanDirectPass(int startX, int startY, int endX, int endY) const;
    // Whether the straight line from the start cell to the end cell passes through walkable cells only, the two ends
    // aside. Its ends lie halfway across their cells, and `along` of a row up from their near edges.
    bool IsClearLine(glm::ivec2 start, glm::ivec2 end, double along) const;
    // Where a way's points lie along their rows, as a share of a row: the middle on a level map, short of it on a
    // slope.
    float PointInRow() const;

    float mSlope = 0;
    Vector2 mCellSize;
    Vector2 mWorldMapSize;
    Vector2 mCullWorldMapSize;
    std::vector<MapRender> mListMapRender;

    WalkGrid mAStarGrid;
    PathFinder mPathFinder;
    CellPath mListTempGrids;
    bool mMarkStart = false;
    bool mToldOfNoGround = false;
};

}  // namespace Orvik
