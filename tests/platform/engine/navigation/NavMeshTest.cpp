/*
 * Bakes a small yard into a navigation mesh, passes it through its JSON form and asks an agent for
 * paths across it. Load is the reading half of that round trip, and it also takes hand-written
 * JSON with a fault in it. The yard is kept as a template, so the tests bake from its root without
 * spawning it.
 */
#include "platform/engine/navigation/NavMesh.h"

#include "platform/engine/navigation/NavMeshBaker.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using enum NavMeshPathStatus;
using testing::Contains;

class Navigation : public EngineTest {
protected:
    static Ref<NavMeshData> Load(const std::string& json) {
        return New<NavMeshData>(NavPolygons::Read(Data::Parse(json, "yard.navmesh.json")));
    }

    // A yard from -10 to 10 with a wall across it that ends at x = 5, and an island at x = 20.
    Ref<Template> mYard = ReadTemplate(R"({"children": [
        {"scale": [2, 1, 2], "components": [{"type": "MeshRenderer", "shape": "Plane"}]},
        {"position": [-2.5, 1.5, 0], "scale": [15, 3, 1], "components": [{"type": "MeshRenderer", "shape": "Cube"}]},
        {"position": [20, 0, 0], "scale": [-1, 1, 1], "components": [{"type": "MeshRenderer", "shape": "Plane"}]}]})");
};

TEST_F(Navigation, APathGoesRoundAWallAndStopsAtAGap) {
    auto& agent = Spawn(R"({"position": [-5, 0, -5]})").AddComponent<NavMeshAgent>();
    const NavMeshInstance yard = NavMesh::AddNavMeshData(*Load(NavMeshBaker().Bake(mYard->Root()).ToJson()));

    const NavMeshPath round = agent.CalculatePath({-5, 0, 5});
    ASSERT_EQ(round.status, Complete);
    EXPECT_THAT(round.corners.front(), IsNear(Vector3(-5, 0, -5), 0.1f));
    // The wall ends at x = 5 and reaches from z = -0.5 to 0.5, so the path has to turn once on
    // each side of that end.
    EXPECT_THAT(round.corners, Contains(IsNear(Vector3(5.5f, 0, -1), 0.5f)));
    EXPECT_THAT(round.corners, Contains(IsNear(Vector3(5.5f, 0, 1), 0.5f)));
    EXPECT_THAT(round.corners.back(), IsNear(Vector3(-5, 0, 5), 0.1f));

    // The yard ends at x = 10 and the island spans 15 to 25. The path stops near 9.3 because the
    // mesh ends short of the yard's edge.
    const NavMeshPath across = agent.CalculatePath({20, 0, 0});
    ASSERT_EQ(across.status, Partial);
    EXPECT_NEAR(across.corners.back().x, 9.3, 0.3);
    EXPECT_EQ(agent.CalculatePath({0, 0, 50}).status, Invalid);
    EXPECT_EQ(agent.CalculatePath({NAN, 0, 1e30f}).status, Invalid);

    NavMesh::RemoveNavMeshData(yard);
    EXPECT_EQ(agent.CalculatePath({-5, 0, -4}).status, Invalid);
}

TEST_F(Navigation, WhatCannotBeBakedOrReadIsAClearError) {
    EXPECT_THAT([&] { NavMeshBaker{.cellSize = 0}.Bake(mYard->Root()); }, FailsWith("cellSize"));
    // The yard reaches 10 from its centre, so an agent of radius 12 fits nowhere.
    EXPECT_THAT([&] { NavMeshBaker{.agentRadius = 12}.Bake(mYard->Root()); }, FailsWith("nothing is walkable"));
    EXPECT_THAT([&] { NavMeshBaker().Bake(Spawn("{}")); }, FailsWith("no mesh"));
    EXPECT_THAT(
        [] {
            // Nine numbers make three vertices, 0 to 2, so index 3 is the first out of range.
            Load(R"({"origin": [0, 0, 0], "cellSize": 1, "cellHeight": 1, "vertices": [0, 0, 0, 0, 0, 9, 9, 0, 0],
                "polygons": [[0, 1, 3]]})");
        },
        FailsWith("yard.navmesh.json: polygons[0][2]: there is no such vertex"));
}

}  // namespace
}  // namespace Engine
