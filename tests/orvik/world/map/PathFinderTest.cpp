/*
 * Compares PathFinder with PlainSearch, a plain form of the same rule, on random grids, and pins
 * edge cases by hand. Load builds the cells from a row-by-row text whose length must be a multiple
 * of the width; Find turns the cells of a path into coordinates that can be compared.
 */
#include "orvik/world/map/PathFinder.h"

#include <random>

#include "support/core/CoreTest.h"
#include "support/world/PlainSearch.h"

namespace Orvik {
namespace {

using testing::_, testing::AllOf, testing::Each, testing::ElementsAre, testing::IsEmpty, testing::Pair, testing::SizeIs;

class PathSearch : public LoggerTest {
protected:
    void Load(const std::string& states, int width) {
        mGrid = GridOf(states, width);
        mFinder.OnInit(mGrid, width, static_cast<int>(states.size()) / width, AlgorithmType::Diagonal);
    }

    PlainSearch::Cells Find(int startX, int startY, int endX, int endY) {
        CellPath path;
        mFinder.FindingPath(startX, startY, endX, endY, path);
        PlainSearch::Cells cells;
        for (const MapGridData* cell : path) cells.emplace_back(cell->X, cell->Y);
        return cells;
    }

    WalkGrid mGrid;
    PathFinder mFinder;
};

TEST_F(PathSearch, ItChoosesTheSameCellsAsThePlainRule) {
    int found = 0, missed = 0;
    for (unsigned seed = 0; seed < 30; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
        const int width = 2 + below(70), height = 2 + below(70);
        const std::string states = RandomStates(width, height, seed % 6 * 0.12, seed);
        PlainSearch plain(states, width);
        Load(states, width);

        for (int search = 0; search < 10; ++search) {
            const int startX = below(width), startY = below(height), endX = below(width), endY = below(height);
            const PlainSearch::Cells expected = plain.Find(startX, startY, endX, endY);
            ASSERT_EQ(Find(startX, startY, endX, endY), expected) << "seed " << seed << ", search " << search;
            ++(expected.empty() ? missed : found);
        }
    }
    // Of the 300 searches enough must succeed and enough must fail, or the comparison would say
    // little about one of the two outcomes.
    EXPECT_GT(found, 150);
    EXPECT_GT(missed, 30);
}

TEST_F(PathSearch, ItCutsCornersButNeverLeavesTheRow) {
    Load(
        "100"
        "010"
        "100",
        3);
    EXPECT_THAT(Find(0, 0, 0, 2), ElementsAre(Pair(0, 0), Pair(1, 1), Pair(0, 2)));
    EXPECT_THAT(Find(1, 1, 1, 1), ElementsAre(Pair(1, 1)));

    // In a grid 3 wide, x = 4 and y = 0 give index 4, which is inside the array but belongs to (1,
    // 1). The column has to be checked as well as the index.
    EXPECT_THAT(Find(0, 0, 4, 0), IsEmpty());
    ExpectError("GetMapGridData Out of Index:4  But Count:9   PosX:4  PosY0");
    CellPath earlier{mGrid[0].get()};
    // The destination is blocked, and a failed search leaves the caller's path as it was.
    mFinder.FindingPath(0, 0, 2, 2, earlier);
    EXPECT_THAT(earlier, SizeIs(1));
}

TEST_F(PathSearch, CostsDoNotWrapOnALongWay) {
    Load(std::string(16000, '1'), 8000);
    EXPECT_THAT(Find(0, 0, 7999, 0), AllOf(SizeIs(8000), Each(Pair(_, 0))));
    EXPECT_EQ(mGrid[7999]->gCost, 79990);
    // The earlier search left 79900 in this cell. Nine steps of 10 from the other end must give
    // 90, so old costs may not carry over.
    Find(7999, 0, 7990, 0);
    EXPECT_EQ(mGrid[7990]->gCost, 90);
}

TEST_F(PathSearch, AnUnknownHeuristicKeepsTheLastOne) {
    // For 3 across and 1 up: 14 + 2 * 10 = 34, then 10 * sqrt(10) cut to 31, then 10 * (3 + 1) =
    // 40. Type 3 is unknown and repeats the 40 of the type before it, so the order of the list
    // matters.
    for (const auto& [type, distance] : {std::pair{0, 34}, {1, 31}, {2, 40}, {3, 40}}) {
        mFinder.OnInit(mGrid, 0, 0, static_cast<AlgorithmType>(type));
        EXPECT_EQ(mFinder.GetDistanceNodes({0, 0, 1}, {3, 1, 1}), distance);
    }
}

}  // namespace
}  // namespace Orvik
