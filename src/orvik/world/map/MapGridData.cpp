/*
 * Fills the cells of a walk grid, works out their neighbours, and keeps spare cells in one shared
 * stack for reuse.
 */
#include "orvik/world/map/MapGridData.h"

#include "orvik/core/TStack.h"
#include "orvik/world/map/AStarPathTool.h"

namespace Orvik {
namespace {

TStack<std::unique_ptr<MapGridData>>& SpareCells() {
    static auto& cells = *new TStack<std::unique_ptr<MapGridData>>(MapDataPool::kCapacity);
    return cells;
}

}  // namespace

void MapGridData::Reset(uint16_t x, uint16_t y, uint8_t state) {
    X = x;
    Y = y;
    State = state;
    // A reused cell may come from a map of another size, so its old neighbours must not count.
    mNeighbourCount.reset();
}

void MapGridData::GenNeibourhood(int width, int height) {
    uint8_t count = 0;
    // Computed as int, so at X = 0 the loop starts at -1 and IsInMap drops it. Cell (0, 0) of a 10
    // by 10 map gets the neighbours 10, 1 and 11.
    for (int x = X - 1; x <= X + 1; ++x) {
        for (int y = Y - 1; y <= Y + 1; ++y) {
            if ((x == X && y == Y) || !AStarPathTool::IsInMap(x, y, width, height)) continue;
            mNeighbours[count++] = static_cast<uint16_t>(AStarPathTool::IndexOf(x, y, width));
        }
    }
    mNeighbourCount = count;
}

std::unique_ptr<MapGridData> MapDataPool::GenMapGridData() {
    return SpareCells().Count() > 0 ? SpareCells().Pop() : std::make_unique<MapGridData>();
}

void MapDataPool::RecoverMapGridData(std::unique_ptr<MapGridData> data) {
    if (data) SpareCells().Push(std::move(data));
}

void MapDataPool::RecoverMapGridData(WalkGrid& grid) {
    // The grid is emptied before its cells are handed over, so it keeps no null entries.
    for (auto& cell : std::exchange(grid, {})) RecoverMapGridData(std::move(cell));
}

int MapDataPool::GetMapGridDataCount() {
    return SpareCells().Count();
}

}  // namespace Orvik
