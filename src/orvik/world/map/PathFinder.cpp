/*
 * Searches the walk grid by closing the cheapest open cell, opening its neighbours, and repeating
 * until the end is closed; the path is then read backwards along the parent links. Costs and links
 * are written into the grid's own cells, so a search overwrites those of the one before, and the
 * path points into the grid. OnInit has to come first, as no cell is found without a grid.
 */
#include "orvik/world/map/PathFinder.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"

namespace Orvik {

void PathFinder::OnInit(WalkGrid& grid, int width, int height, AlgorithmType alg) {
    mGridDatas = &grid;
    mMapX = width;
    mMapY = height;
    switch (alg) {
        case AlgorithmType::Diagonal: mAlgo = std::make_unique<Diagonal>(); break;
        case AlgorithmType::Euclidian: mAlgo = std::make_unique<Euclidian>(); break;
        case AlgorithmType::Manhattan: mAlgo = std::make_unique<Manhattan>(); break;
    }
}

void PathFinder::FindingPath(int startX, int startY, int endX, int endY, CellPath& outGrids) {
    MapGridData* start = GetMapGridData(startX, startY);
    const MapGridData* end = GetMapGridData(endX, endY);
    if (!start || !end) return;

    start->gCost = 0;
    // Makes every cell unseen, so the costs and parents of an earlier search need no clearing.
    mFront.Restart(mGridDatas->size());
    mFront.Open(static_cast<size_t>(AStarPathTool::IndexOf(startX, startY, mMapX)), {0, 0});
    while (!mFront.IsEmpty()) {
        MapGridData& cell = *(*mGridDatas)[mFront.CloseNext()];
        // Tested when the end is closed, not when it is first opened, since a cheaper way to it
        // may turn up in between.
        if (&cell == end) return GeneratePath(start, end, outGrids);
        OpenNeighbours(cell, *end);
    }
}

void PathFinder::OpenNeighbours(MapGridData& from, const MapGridData& end) {
    for (const size_t index : from.Neibourhood(mMapX, mMapY)) {
        if (index >= mGridDatas->size() || mFront.IsClosed(index)) continue;
        MapGridData& cell = *(*mGridDatas)[index];
        if (!AStarPathTool::CanPass(cell.State)) continue;

        const int cost = from.gCost + GetDistanceNodes(from, cell);
        // gCost is read only while the cell is open; before that it may be left from an earlier
        // search. An equal cost keeps the first parent.
        if (mFront.IsOpen(index) && cost >= cell.gCost) continue;
        cell.gCost = cost;
        cell.hCost = GetDistanceNodes(cell, end);
        cell.parent = &from;
        mFront.Open(index, {cell.fCost(), cell.hCost});
    }
}

MapGridData* PathFinder::GetMapGridData(int x, int y) const {
    const int64_t index = AStarPathTool::IndexOf(x, y, mMapX), count = mGridDatas ? std::ssize(*mGridDatas) : 0;
    if (IsInMap(x, y) && index < count) return (*mGridDatas)[static_cast<size_t>(index)].get();
    Debugger::Error(fmt::format("GetMapGridData Out of Index:{}  But Count:{}   PosX:{}  PosY{}", index, count, x, y));
    return nullptr;
}

bool PathFinder::IsPathNode(int x, int y) const {
    // The range is tested first, so that asking about a place off the map logs no error.
    const MapGridData* cell = IsInMap(x, y) ? GetMapGridData(x, y) : nullptr;
    return cell && AStarPathTool::CanPass(cell->State);
}

int PathFinder::GetDistanceNodes(const MapGridData& a, const MapGridData& b) const {
    return Require(mAlgo.get()).GetDistanceNodes(a, b);
}

bool PathFinder::Contains(const CellPath& cells, const MapGridData* cell) {
    return std::find(cells.rbegin(), cells.rend(), cell) != cells.rend();
}

void PathFinder::GeneratePath(const MapGridData* start, const MapGridData* end, CellPath& outGrids) {
    outGrids.clear();
    if (!end) return;
    // The start's own parent is not set by this search and may be an old one, so the walk stops at
    // the start itself. If both ends are one cell, the path is that cell.
    for (const MapGridData* cell = end; cell && cell != start; cell = cell->parent) outGrids.push_back(cell);
    outGrids.push_back(start);
    std::ranges::reverse(outGrids);
}

}  // namespace Orvik
