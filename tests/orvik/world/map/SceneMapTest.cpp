#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::Field;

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
    EXPECT_EQ(Way(map, {0, 0}, {5, 4}), Cells({{5, 2}, {5, 4}}));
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
