#pragma once

#include "orvik/world/map/AStarPathTool.h"
#include "orvik/world/map/Heuristics.h"
#include "orvik/world/map/SearchFront.h"

namespace Orvik {

// The A* search over a walk grid. A path steps to any of the eight cells around, also between two blocked ones that
// touch at a corner. The same grid and ends always give the same cells.
class PathFinder {
public:
    // The grid stays its owner's, who may refill it between searches. An unknown type keeps the heuristic.
    void OnInit(WalkGrid& grid, int width, int height, AlgorithmType alg);

    // Both ends are included, and the start may be blocked. Without a path `outGrids` is left as it was.
    void FindingPath(int startX, int startY, int endX, int endY, CellPath& outGrids);

    // Null, and an error is logged, for a cell that the grid does not hold.
    MapGridData* GetMapGridData(int x, int y) const;
    bool IsPathNode(int x, int y) const;
    bool IsInMap(int x, int y) const { return AStarPathTool::IsInMap(x, y, mMapX, mMapY); }
    int GetDistanceNodes(const MapGridData& a, const MapGridData& b) const;

    static bool Contains(const CellPath& cells, const MapGridData* cell);
    static void GeneratePath(const MapGridData* start, const MapGridData* end, CellPath& outGrids);

private:
    void OpenNeighbours(MapGridData& from, const MapGridData& end);

    WalkGrid* mGridDatas = nullptr;
    int mMapX = 0;
    int mMapY = 0;
    std::unique_ptr<AlgoBase> mAlgo;
    SearchFront mFront;
};

}  // namespace Orvik
