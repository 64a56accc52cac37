/*
 * Walks a bare avatar over small text maps and looks for paths on a baked mesh. The walking orders
 * return the cell where the walk is to end, while the avatar moves only as frames are stepped;
 * WalkToEnd steps until it stops. A counting callback tells whether an order has reported back,
 * and the recorded events tell what the scripts heard.
 */
#include "orvik/world/map/ASNavigationMgr.h"
#include "orvik/world/map/NavigationMgr.h"
#include "platform/engine/navigation/NavMeshBaker.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

class Navigation : public WorldTest {
protected:
    Navigation() { mAvatar.Motion().SetPosition({0.5f, 0, 0.5f}); }

    Vector3 WalkToEnd() {
        StepUntil([&] { return mAvatar.Motion().IsMoveStop(); });
        return mAvatar.PosPoint();
    }

    ASNavigationMgr& mNavigation = ASNavigationMgr::GetInstance();
    AvatarController& mAvatar = SpawnBareAvatar();
    int mCalls = 0;
    // Counts a call only if it passes this very avatar, so a callback with a wrong argument shows
    // up as a missing one.
    const DelegateMethod mCount = [this](const Value& avatar) { mCalls += avatar.As() == &mAvatar; };
};

TEST_F(Navigation, AWalkCanEndShortOfItsDestination) {
    SpawnMap({"11111"});
    EXPECT_EQ(mNavigation.DriveAvatarToTarget(&mAvatar, {4, 0}, 9, mCount), Vector2(0, 0));
    // Stopping 1.75 short of the target's middle at x = 4.5 gives x = 2.75, which lies in cell 2.
    // The 9 before it is more than the whole way, so the avatar stays in cell 0.
    EXPECT_EQ(mNavigation.DriveAvatarToTarget(&mAvatar, {4, 0}, 1.75f, mCount), Vector2(2, 0));
    EXPECT_THAT(WalkToEnd(), IsNear(Vector3(2.75f, 0, 0.5f), 0.1f));
    EXPECT_EQ(mCalls, 1);
}

TEST_F(Navigation, WithoutAWayTheCallbackComesAtOnceAndWithoutAMapNever) {
    EXPECT_EQ(mNavigation.DriveAvatarFromTo(&mAvatar, {1, 2}, {3, 0}, 0, mCount), Vector2(1, 2));
    EXPECT_EQ(mCalls, 0);

    SpawnMap({"11#1"});
    mAvatar.Motion().SetPosition({1.5f, 0, 0.5f});
    EXPECT_EQ(mNavigation.DriveAvatarTo(&mAvatar, {3, 0}, mCount), Vector2(1, 0));
    // No frame is stepped between these orders and the count below, so both callbacks must have
    // come from within the calls.
    EXPECT_EQ(mNavigation.DriveAvatarOnMap(&mAvatar, {50, 0, 0}, mCount), Vector2(1, 0));
    ExpectError("mapPoint is Larger than MapSize");
    EXPECT_EQ(mCalls, 2);
    EXPECT_TRUE(mAvatar.Motion().IsMoveStop());
}

TEST_F(Navigation, TheScriptsHearOfEachChangeOfGround) {
    SpawnMap({"1122#"});
    std::vector<float> cells;
    AvatarMotion& motion = mAvatar.Motion();
    motion.UseStateTrack = true;
    motion.SetMapPointChangeEvent([&](const Value&, Vector3 cell) { cells.push_back(cell.x); });
    motion.SetDestination({4.5f, 0, 0.5f}, {});
    WalkToEnd();
    // The start cell is not reported, but each cell entered is, even the blocked last one. The
    // scripts hear only of the two changes of state, from 1 to 2 and from 2 to -1.
    EXPECT_THAT(cells, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(TakeEvents(), ElementsAre("E_AVATAR_MSTATE_CHANGE(bare, 1, 2)", "E_AVATAR_MSTATE_CHANGE(bare, 2, -1)"));

    motion.SetPosition({0.5f, 0, 0.5f});
    mAvatar.MarkRefresh();
    Step(2);
    motion.SetPosition({50, 0, 0.5f});
    Step(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_AVATAR_MSTATE_CHANGE(bare, -1, 1)"));
    motion.OnRefresh();
    ExpectError("mapPoint is Larger than MapSize");
    EXPECT_EQ(motion.PosState, -1);
}

TEST_F(Navigation, AMeshGivesWholeAndPartialPaths) {
    const Ref<Template> level = ReadTemplate(R"({"children": [
        {"components": [{"type": "MeshRenderer", "shape": "Plane"}]},
        {"position": [20, 0, 0], "components": [{"type": "MeshRenderer", "shape": "Plane"}]}]})");
    AddFiles("yard_ground", {{"yard.navmesh.json", NavMeshBaker().Bake(level->Root()).ToJson()}});
    AddBundle("yard", R"({"components": [{"type": "AssetsPackage", "Assets": [{"asset": "yard"}]}]})", {"yard_ground"});
    NavigationMgr& meshes = NavigationMgr::GetInstance();
    EXPECT_FALSE(meshes.AddNavMesh("moor"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NavMesh[moor] Resource is Null,Add Failed")));
    ASSERT_TRUE(meshes.AddNavMesh("yard") && meshes.AddNavMesh("yard"));
    EXPECT_THAT(meshes.GetPathPoints({-3, 0, 0}, {3, 0, 0}), SizeIs(2));

    Value corners;
    // The corners are read without stepping a frame, so the callback has to run inside the call.
    // The second plane is out of reach across a gap, and the path ends near the first one's edge.
    meshes.AsynGetPathPoints({}, {20, 0, 0}, 0, [&](const Value& found) { corners = found; });
    EXPECT_NEAR(Require(corners.If<Value::Array>()).back().If<Vector3>()->x, 4.3f, 0.5f);
    // One removal is enough, although the mesh was added twice.
    meshes.RemoveNavMesh("yard");
    EXPECT_THAT(meshes.GetPathPoints({-3, 0, 0}, {3, 0, 0}), IsEmpty());
}

}  // namespace
}  // namespace Orvik
