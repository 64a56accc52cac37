/*
 * Holds the open cells of a search and hands out the next one to close. Entries lie in blocks, and
 * each block keeps a lower bound of its costs, so that Choose can pass over whole blocks. mPlaces
 * leads from a cell to its entry, or marks it as unseen or closed. Closing leaves a gap in the
 * entries, and these are cleared out together once they outnumber the open ones by more than a
 * block.
 */
#include "orvik/world/map/SearchFront.h"

#include <algorithm>

namespace Orvik {
namespace {

using Costs = SearchFront::Costs;

bool TakesOver(Costs costs, Costs best) {
    // A lower total alone is not enough: against {10, 4}, {10, 3} takes over but {8, 4} does not.
    // So the order of the entries matters, and of equals the first stays.
    return costs.total <= best.total && costs.estimate < best.estimate;
}

Costs Lowest(Costs a, Costs b) {
    // The two minimums may come from different entries: {10, 2} and {8, 5} give {8, 2}. If an
    // entry would take over, so would this bound, and no such block is skipped.
    return {std::min(a.total, b.total), std::min(a.estimate, b.estimate)};
}

}  // namespace

void SearchFront::Restart(size_t cellCount) {
    mEntries.clear();
    mBlockLows.clear();
    mPlaces.assign(cellCount, kUnseen);
    mOpenCount = 0;
}

void SearchFront::Open(size_t cell, Costs costs) {
    // The cell must not be closed, or its old gap would look open to DropGaps. For an open cell
    // the entry is overwritten in place.
    if (!IsOpen(cell)) {
        if (mEntries.size() % kBlockSize == 0) mBlockLows.emplace_back();
        mPlaces[cell] = static_cast<int>(mEntries.size());
        mEntries.emplace_back();
        ++mOpenCount;
    }
    const auto place = static_cast<size_t>(mPlaces[cell]);
    mEntries[place] = {costs, cell};
    Costs& low = mBlockLows[place / kBlockSize];
    low = Lowest(low, costs);
}

size_t SearchFront::CloseNext() {
    const size_t place = Choose(), cell = mEntries[place].cell;
    // Choose starts from these same default costs and needs a smaller estimate, so it cannot pick
    // a gap.
    mEntries[place].costs = {};
    mPlaces[cell] = kClosed;
    --mOpenCount;
    Remeasure(place / kBlockSize);
    if (mEntries.size() > 2 * mOpenCount + kBlockSize) DropGaps();
    return cell;
}

size_t SearchFront::Choose() const {
    // At least one cell must be open, as otherwise place 0 is returned.
    Costs best;
    size_t chosen = 0;
    for (size_t block = 0; block < mBlockLows.size(); ++block) {
        if (!TakesOver(mBlockLows[block], best)) continue;
        const size_t end = std::min((block + 1) * kBlockSize, mEntries.size());
        for (size_t place = block * kBlockSize; place < end; ++place) {
            if (!TakesOver(mEntries[place].costs, best)) continue;
            best = mEntries[place].costs;
            chosen = place;
        }
    }
    return chosen;
}

void SearchFront::Remeasure(size_t block) {
    Costs low;
    const size_t end = std::min((block + 1) * kBlockSize, mEntries.size());
    for (size_t place = block * kBlockSize; place < end; ++place) low = Lowest(low, mEntries[place].costs);
    mBlockLows[block] = low;
}

void SearchFront::DropGaps() {
    // The rest keep their order, so the choice among them stays the same, but their places shift
    // and have to be written anew.
    std::erase_if(mEntries, [&](const Entry& entry) { return IsClosed(entry.cell); });
    for (size_t place = 0; place < mEntries.size(); ++place) mPlaces[mEntries[place].cell] = static_cast<int>(place);
    // Rounded up, so that a last block that is partly filled has its bound too.
    mBlockLows.resize((mEntries.size() + kBlockSize - 1) / kBlockSize);
    for (size_t block = 0; block < mBlockLows.size(); ++block) Remeasure(block);
}

}  // namespace Orvik
