#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Orvik {

// A cell of the walk grid, and a node of the search.
class MapGridData {
public:
    // A cell's place in its grid fits in 16 bits.
    static constexpr int kMaxCells = 65536;

    MapGridData() = default;
    MapGridData(uint16_t x, uint16_t y, uint8_t state) : X(x), Y(y), State(state) {}

    // '1' to '9' are the walkable states; anything else is blocked.
    static uint8_t WrapCharToSate(char c) { return c >= '1' && c <= '9' ? static_cast<uint8_t>(c - '0') : 0; }

    void Reset(uint16_t x, uint16_t y, uint8_t state);

    int fCost() const { return gCost + hCost; }

    // The places of the up to eight cells around, column by column. Worked out once, and kept until Reset.
    std::span<const uint16_t> Neibourhood(int width, int height) {
        if (!mNeighbourCount) GenNeibourhood(width, height);
        return {mNeighbours.data(), *mNeighbourCount};
    }
    void GenNeibourhood(int width, int height);

    uint16_t X = 0;
    uint16_t Y = 0;
    // 0 is blocked.
    uint8_t State = 0;

    // These mean something only for the cells that the latest search has reached.
    int gCost = 0;
    int hCost = 0;
    const MapGridData* parent = nullptr;

private:
    std::array<uint16_t, 8> mNeighbours{};
    std::optional<uint8_t> mNeighbourCount;
};

// Cell (x, y) is at x + y * width.
using WalkGrid = std::vector<std::unique_ptr<MapGridData>>;
using CellPath = std::vector<const MapGridData*>;

// Keeps the cells of a map that is gone for the next one. A cell that finds it full is dropped, with an error.
class MapDataPool {
public:
    static constexpr int kCapacity = 40000;

    static std::unique_ptr<MapGridData> GenMapGridData();
    static void RecoverMapGridData(std::unique_ptr<MapGridData> data);
    // Leaves the grid empty.
    static void RecoverMapGridData(WalkGrid& grid);

    static int GetMapGridDataCount();
    int Count() const { return GetMapGridDataCount(); }
};

}  // namespace Orvik
