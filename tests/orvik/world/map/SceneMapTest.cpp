#include <random>

#include "support/world/PlainSearch.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::Field;

// Whether the straight line from `a` to `b`, places on the grid in cells, passes through the inside of cell `c`. It
// does when corners of `c` lie on both sides of it; a line along an edge of `c`, or through one of its corners, does
// not. Between the middles of cells all is exact.
bool PassesThrough(Vector2 a, Vector2 b, glm::ivec2 c) {
    const glm::dvec2 from(a), along = glm::dvec2(b) - from;
    bool isLeft = false, isRight = false;
    for (const glm::ivec2& corner : {c, c + glm::ivec2(1, 0), c + glm::ivec2(0, 1), c + glm::ivec2(1, 1)}) {
        const glm::dvec2 offset = glm::dvec2(corner) - from;
        const double side = along.x * offset.y - along.y * offset.x;
        isLeft |= side > 0;
        isRight |= side < 0;
    }
    return isLeft && isRight;
}

// Whether a leg from `a` to `b` passes through a blocked cell other than the two it joins. `states` is a walk-grid
// text.
bool CrossesABlockedCell(const std::string& states, int width, Vector2 a, Vector2 b) {
    const glm::ivec2 first(glm::floor(a)), last(glm::floor(b));
    const glm::ivec2 low = glm::min(first, last), high = glm::max(first, last);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::ivec2 cell(x, y);
            if (cell == first || cell == last || MapGridData::WrapCharToSate(states[x + y * width]) != 0) continue;
            if (PassesThrough(a, b, cell)) return true;
        }
    }
    return false;
}

// Whether the cells from `first` to `last` follow one another in steps of one direction.
bool IsStraightRun(PlainSearch::Cells::const_iterator first, PlainSearch::Cells::const_iterator last) {
    const auto stepAt = [](auto cell) {
        return std::pair(std::next(cell)->first - cell->first, std::next(cell)->second - cell->second);
    };
    for (auto cell = first; cell != last; ++cell) {
        if (stepAt(cell) != stepAt(first)) return false;
    }
    return true;
}

// Corridors one cell wide between rooms of one cell, (2 * rooms + 1) cells a side, with some inner walls knocked out
// so that there are loops and open patches.
std::string MazeStates(int rooms, int seed) {
    const int side = 2 * rooms + 1;
    std::mt19937 random(static_cast<unsigned>(seed));
    std::string states(static_cast<size_t>(side) * side, '0');
    const auto open = [&](glm::ivec2 cell) { states[cell.x + cell.y * side] = '1'; };
    std::vector<glm::ivec2> trail{{1, 1}};
    open(trail.back());
    while (!trail.empty()) {
        const glm::ivec2 here = trail.back();
        std::vector<glm::ivec2> next;
        for (const glm::ivec2& step : {glm::ivec2(2, 0), glm::ivec2(-2, 0), glm::ivec2(0, 2), glm::ivec2(0, -2)}) {
            const glm::ivec2 there = here + step;
            if (there.x > 0 && there.y > 0 && there.x < side && there.y < side &&
                states[there.x + there.y * side] == '0')
                next.push_back(there);
        }
        if (next.empty()) {
            trail.pop_back();
            continue;
        }
        const glm::ivec2 there = next[random() % next.size()];
        open((here + there) / 2);
        open(there);
        trail.push_back(there);
    }
    for (int knocked = 0; knocked < rooms * rooms / 3; ++knocked) {
        open({1 + static_cast<int>(random() % (side - 2)), 1 + static_cast<int>(random() % (side - 2))});
    }
    return states;
}

class Map : public WorldTest {
protected:
    // The cells of the way's points; {(-1, -1)} when there is no way.
    static std::vector<Vector2> Way(SceneMap& map, glm::ivec2 from, glm::ivec2 to) {
        const auto points = map.FindPathPoint(from.x, from.y, to.x, to.y);
        if (!points) return kNoWay;
        std::vector<Vector2> cells;
        for (const Vector3& point : *points) cells.push_back(map.WorldToAStarPoint(point));
        return cells;
    }

    // Where on the grid, in cells, the map puts the point of a cell, which is where an avatar walks.
    static Vector2 PlaceOf(const SceneMap& map, Vector2 cell) {
        const Vector3 point = map.WorldToMapPoint(map.AStarToWorldPoint(ToInt(cell.x), ToInt(cell.y), 0));
        return {point.x, point.z / std::cos(glm::radians(map.Slope()))};
    }

    // A walk-grid text, y = 0 first, as the rows of SpawnMap.
    static Rows RowsOf(const std::string& states, int width) {
        Rows rows;
        for (size_t first = 0; first < states.size(); first += width) {
            rows.insert(rows.begin(), states.substr(first, width));
        }
        return rows;
    }

    static inline const std::vector<Vector2> kNoWay{{-1, -1}};
};

TEST_F(Map, TheGridIsReadOnceAndItsCellsAreReused) {
    SceneMap& map = SpawnMap({"x9", "12"});
    EXPECT_THAT((std::array{map.GetMapGridState(0, 0), map.GetMapGridState(1, 0), map.GetMapGridState(0, 1),
                            map.GetMapGridState(1, 1), map.GetMapGridState(3, 0)}),
                ElementsAre(1, 2, -1, 9, -1));

    map.SerializeMapGridData = "5555 and more";
    map.OnStart();
    EXPECT_EQ(map.GetMapGridState(0, 0), 1);
    map.OnReset();
    EXPECT_EQ(MapDataPool::GetMapGridDataCount(), 4);
    map.OnStart();
    EXPECT_EQ(map.GetMapGridState(0, 1), 5);
    EXPECT_EQ(MapDataPool::GetMapGridDataCount(), 0);
    map.sceneObject().Destroy();
    EXPECT_EQ(MapDataPool::GetMapGridDataCount(), 4);
}

TEST_F(Map, AGridThatCannotBeReadIsBlockedEverywhere) {
    SceneMap& map = SpawnMap({"1"});
    map.SerializeMapGridData.assign(70000, '1');
    for (const Vector2& size : {Vector2(257, 256), Vector2(2.5f, 2), Vector2(-2, 2), Vector2(NAN, 2), Vector2(1e30f)}) {
        map.OnReset();
        map.ASGridSize = size;
        map.OnStart();
        ExpectError("ASGridSize must be whole numbers");
        EXPECT_EQ(Way(map, {0, 0}, {1, 1}), kNoWay);
    }
    // A grid of no rows is merely empty.
    for (const float height : {0.f, -1.f, NAN}) {
        map.OnReset();
        map.ASGridSize = {2, height};
        map.OnStart();
        EXPECT_EQ(Way(map, {0, 0}, {1, 0}), kNoWay);
    }

    map.OnReset();
    map.ASGridSize = {2, 2};
    map.SerializeMapGridData = "111";
    map.OnStart();
    EXPECT_FALSE(map.CheckAStarPointWalkable(0, 0));
    ExpectError("GetMapGridData Out of Index");
}

TEST_F(Map, PointsAreConvertedAlongTheSlope) {
    SceneMap& map = SpawnMap(Rows(9, std::string(16, '1')));
    map.MapSize = {32, 18};
    map.SetSlope(70);
    EXPECT_THAT(map.WorldMapSize(), IsNear(Vector2(32, 52.628f)));
    EXPECT_THAT(map.AStarToWorldPoint(3, 4, 0), IsNear(Vector3(7, 0, 24.390f)));
    EXPECT_EQ(map.WorldToAStarPoint({7, 0, 24.39f}), Vector2(3, 4));
    EXPECT_THAT(map.AStarToMapPoint(3, 4, 1), IsNear(Vector3(6, -6.518f, 2.736f)));
    EXPECT_THAT(map.MapToWorldPoint({6, -7.518f, 2.736f}, 0), IsNear(Vector3(6, 0, 23.39f), 0.01f));
    EXPECT_EQ(map.MapToAStarPoint({32, 0, 0}), Vector2(16, 0));
    EXPECT_EQ(map.MapToAStarPoint({-3, 0, 0}), Vector2(-1, 0));
}

TEST_F(Map, APointBeyondTheGridIsNotTheFirstCell) {
    const SceneMap& map = SpawnMap({"11", "11"});
    EXPECT_EQ(map.WorldToAStarPoint({9, 0, 1}), Vector2());
    EXPECT_FALSE(map.CheckMapPointWalkable({9, 0, 1}));
    EXPECT_EQ(map.GetMapGridStateInWorld({1, 0, 9}), -1);
    ExpectError("MapToAStarPoint-> mapPoint is Larger than MapSize");
    EXPECT_FALSE(map.CheckWorldPointWalkable({-0.5f, 0, 0.5f}));
    EXPECT_FALSE(map.CheckWorldPointWalkable({NAN, 0, 0.5f}));
    EXPECT_EQ(map.AStarToWorldPoint(3, 0, 1), Vector3());
    ExpectError("AStarToWorldPoint-> asPoint is Out of size");
}

TEST_F(Map, AWayKeepsOnlyTheCornersThatItNeeds) {
    SceneMap& map = SpawnMap({
        "111111#1",
        "1####1#1",
        "1####1#1",
        "111111#1",
        "111111#1",
    });
    using Cells = std::vector<Vector2>;
    EXPECT_EQ(Way(map, {2, 1}, {2, 1}), Cells({{2, 1}}));
    EXPECT_EQ(Way(map, {0, 0}, {5, 0}), Cells({{5, 0}}));
    EXPECT_EQ(Way(map, {0, 0}, {5, 1}), Cells({{5, 1}}));
    // Not straight to (5, 2): that line cuts across a corner of (4, 2).
    EXPECT_EQ(Way(map, {0, 0}, {5, 4}), Cells({{4, 1}, {5, 2}, {5, 4}}));
    // A blocked destination moves back towards the start, but not as far as the origin.
    EXPECT_EQ(Way(map, {0, 1}, {6, 1}), Cells({{5, 1}}));
    EXPECT_EQ(Way(SpawnMap({"1##"}), {0, 0}, {2, 0}), kNoWay);
    EXPECT_EQ(Way(map, {0, 0}, {7, 0}), kNoWay);
    EXPECT_EQ(Way(map, {0, 0}, {8, 0}), kNoWay);
    EXPECT_EQ(Way(map, {8, 0}, {0, 0}), kNoWay);
    ExpectError("GetMapGridData Out of Index");

    map.DirectDisCull = 2;
    EXPECT_THAT(map.DirectPathPoint(0, 0, 5, 0).value(),
                ElementsAre(Field(&MapGridData::X, 3), Field(&MapGridData::X, 5)));
    EXPECT_EQ(map.DirectPathPoint(0, 0, 7, 0), std::nullopt);
}

TEST_F(Map, ALegIsKeptOnlyWhereItsLineCrossesNoBlockedCell) {
    using Cells = std::vector<Vector2>;
    struct Case {
        Rows rows;
        glm::ivec2 from, to;
        Cells way;
        float slope = 0;
    };
    const Case cases[] = {
        // The line from (1, 3) to (4, 2) passes through (2, 3).
        {{"11#11", "11111", "11111", "11111"}, {1, 3}, {4, 2}, {{2, 2}, {4, 2}}},
        // Through the gap at the far end of the wall, and not across the wall.
        {{std::string(20, '1'), std::string(19, '#') + "1", std::string(20, '1')},
         {0, 0},
         {0, 2},
         {{18, 0}, {19, 1}, {18, 2}, {0, 2}}},
        // The line from (0, 0) to (3, 1) only touches (2, 0) at a corner.
        {{"1111", "11#1"}, {0, 0}, {3, 1}, {{3, 1}}},
        // The line from (1, 2) to (6, 3) touches (4, 2) at a corner. On a slope a way's points lie short of their
        // cells' middles, and the line between them passes through (4, 2).
        {{"1111111", "1111#11", "1111#11", "1111111"}, {1, 2}, {6, 3}, {{6, 3}}},
        {{"1111111", "1111#11", "1111#11", "1111111"}, {1, 2}, {6, 3}, {{2, 3}, {6, 3}}, 70},
    };
    for (const auto& [rows, from, to, way, slope] : cases) {
        SceneMap& map = SpawnMap(rows);
        map.SetSlope(slope);
        EXPECT_EQ(Way(map, from, to), way) << rows.front() << ", slope " << slope;
        map.sceneObject().Destroy();
    }
}

// Each leg runs straight from the point of one cell to the point of the next: their middles on a level map, and on a
// slope where an avatar walks. Ways are made of the search's own cells, in order; on an open grid a way is one leg to
// where it ends.
TEST_F(Map, NoLegOfAWayCrossesABlockedCell) {
    struct Grid {
        std::string states;
        int width;
    };
    std::vector<Grid> grids;
    for (unsigned seed = 0; seed < 60; ++seed) {
        const int width = 2 + static_cast<int>(seed * 7919 % 60), height = 2 + static_cast<int>(seed * 104729 % 60);
        grids.push_back({RandomStates(width, height, seed % 5 * 0.1, seed), width});
    }
    for (int rooms = 4; rooms < 28; rooms += 2) grids.push_back({MazeStates(rooms, rooms), 2 * rooms + 1});

    int ways = 0, waysAcross = 0, legsAcross = 0;
    std::mt19937 random(7);
    for (const auto& [states, width] : grids) {
        const int height = static_cast<int>(states.size()) / width;
        const bool isOpen = states.find('0') == std::string::npos;
        SceneMap& map = SpawnMap(RowsOf(states, width));
        PlainSearch plain(states, width);
        for (int search = 0; search < 80; ++search) {
            map.SetSlope(search % 2 ? 70.f : 0.f);
            const glm::ivec2 from(random() % width, random() % height), to(random() % width, random() % height);
            const std::vector<Vector2> way = Way(map, from, to);
            if (way == kNoWay) continue;
            ++ways;
            if (isOpen) {
                EXPECT_EQ(way, std::vector{Vector2(to)});
            }

            const PlainSearch::Cells cells = plain.Find(from.x, from.y, way.back().x, way.back().y);
            auto next = cells.begin() + (cells.size() > 1 ? 1 : 0);
            int across = 0;
            auto leg = cells.begin();
            for (const Vector2& point : way) {
                next = std::find(next, cells.end(), std::pair(ToInt(point.x), ToInt(point.y)));
                ASSERT_NE(next, cells.end()) << "a way of cells that the search did not give, or out of order";
                const Vector2 a(leg->first, leg->second), b(next->first, next->second);
                bool isAcross = CrossesABlockedCell(states, width, a + 0.5f, b + 0.5f);
                // A straight run of the search's own steps is not a shortcut, though on a slope an avatar that
                // walks a diagonal one passes through the cells beside it.
                if (!IsStraightRun(leg, next))
                    isAcross |= CrossesABlockedCell(states, width, PlaceOf(map, a), PlaceOf(map, b));
                across += isAcross;
                leg = next++;
            }
            EXPECT_EQ(next, cells.end());
            legsAcross += across;
            waysAcross += across > 0;
        }
        map.sceneObject().Destroy();
    }
    EXPECT_EQ(legsAcross, 0) << "on " << waysAcross << " of " << ways << " ways";
    EXPECT_GT(ways, 2000);
}

TEST_F(Map, ANearbyCellIsTwoOrMoreAwayAndInTheGrid) {
    const SceneMap& map = SpawnMap({
        "###1",
        "####",
        "#1##",
        "##11",
    });
    EXPECT_EQ(map.GetReasonablePointNearby(3, 0), Vector2(3, 3));
    EXPECT_EQ(map.GetReasonablePointNearby(2, 1), Vector2());
    EXPECT_EQ(map.GetReasonablePointNearby(5, 0), Vector2());
}

TEST_F(Map, ATileLoadsWhenAPointLiesInsideIt) {
    AddTexture("west");
    const std::string tile = R"("components": [{"type": "MeshRenderer", "materials": [{"shader": "Engine/Unlit"}]}]})";
    const SceneObject& root = Spawn(R"({"components": [{"type": "SceneMap", "MapSize": [30, 10],
        "MapPixelSize": [3072, 1024], "ListMapTextureName": ["west", "east"],
        "MapGrid": [{"object": "a"}, {"object": "b"}, {"object": "c"}]}],
        "children": [{"name": "a", )" +
                                    tile + R"(, {"name": "b", )" + tile + R"(, {"name": "c", )" + tile + "]}");
    auto& map = Require(root.GetComponent<SceneMap>());
    const auto tiles = root.GetComponentsInChildren<MeshRenderer>();
    map.SetSlope(0);

    map.UpdateMapRender({10, 0, 5});
    EXPECT_FALSE(tiles[0]->Enabled() || tiles[1]->Enabled());
    EXPECT_TRUE(tiles[2]->Enabled());
    map.UpdateMapRender({9, 0, 5});
    EXPECT_TRUE(tiles[0]->Enabled());
    EXPECT_EQ(tiles[0]->SharedMaterial()->MainTexture()->Name(), "west");

    map.UpdateMapRender({11, 0, 5});
    TakeErrors();
    AddTexture("east");
    map.UpdateMapRender({11, 0, 5});
    EXPECT_NE(tiles[1]->SharedMaterial()->MainTexture(), nullptr);
}

TEST_F(Map, AMapPictureSmallerThanATileDrawsNoGroundAndSaysSoOnce) {
    SpawnMap({"1"});
    AddTexture("meadow");
    const SceneObject& root = Spawn(R"({"name": "meadows", "components": [{"type": "SceneMap", "MapSize": [30, 10],
        "MapPixelSize": [2048, 512], "ListMapTextureName": ["meadow"], "MapGrid": [{"object": "tile"}]}],
        "children": [{"name": "tile", "components": [{"type": "MeshRenderer",
                                                      "materials": [{"shader": "Engine/Unlit"}]}]}]})");
    auto& map = Require(root.GetComponent<SceneMap>());
    map.SetSlope(0);
    map.UpdateMapRender({5, 0, 5});

    EXPECT_FALSE(Require(root.GetComponentInChildren<MeshRenderer>()).Enabled());
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(
                    "SceneMap[meadows] draws no ground: its MapPixelSize (2048, 512) is below MaxPixelSize 1024"))
        << "the map without tiles says nothing, the other says it once";
}

}  // namespace
}  // namespace Orvik
