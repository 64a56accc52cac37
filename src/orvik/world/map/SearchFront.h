#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace Orvik {

// The open and the closed cells of one search, by their places in the grid.
//
// The next cell is not simply the cheapest. Going through the open cells in the order of opening, one takes over from
// the best so far when its total is no higher and its estimate is lower. Servers walk the same paths, so the rule
// stands, and a heap cannot serve. Instead each block of the list knows its lowest costs, and most are skipped whole.
class SearchFront {
public:
    struct Costs {
        int total = std::numeric_limits<int>::max();
        int estimate = std::numeric_limits<int>::max();
    };

    // Keeps the memory.
    void Restart(size_t cellCount);

    bool IsEmpty() const { return mOpenCount == 0; }
    bool IsOpen(size_t cell) const { return mPlaces[cell] >= 0; }
    bool IsClosed(size_t cell) const { return mPlaces[cell] == kClosed; }

    // A cell that is open already keeps its place in the order; its costs may only fall.
    void Open(size_t cell, Costs costs);
    // The front must not be empty.
    size_t CloseNext();

private:
    static constexpr int kUnseen = -1;
    static constexpr int kClosed = -2;
    static constexpr size_t kBlockSize = 16;

    // A closed cell leaves a gap, with costs that never take over.
    struct Entry {
        Costs costs;
        size_t cell = 0;
    };

    size_t Choose() const;
    void Remeasure(size_t block);
    void DropGaps();

    std::vector<Entry> mEntries;
    std::vector<Costs> mBlockLows;
    // For each cell, where its entry is.
    std::vector<int> mPlaces;
    size_t mOpenCount = 0;
};

}  // namespace Orvik
