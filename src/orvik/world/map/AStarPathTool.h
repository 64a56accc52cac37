/*
 * Tests for grid cells, and their row-by-row numbering.
 */
#pragma once

#include <cstdint>

namespace Orvik {

struct AStarPathTool {
    static bool CanPass(int state) { return state != 0; }
    static bool IsInMap(int x, int y, int maxX, int maxY) { return x >= 0 && x < maxX && y >= 0 && y < maxY; }
    // Widened before multiplying to avoid int overflow. At width 10, cell (3, 2) gives 23.
    static int64_t IndexOf(int x, int y, int width) { return x + int64_t{y} * width; }
};

}  // namespace Orvik
