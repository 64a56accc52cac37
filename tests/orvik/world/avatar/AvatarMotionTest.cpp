/*
 * Walks, turns and follows with an avatar frame by frame, checking where it stands and which
 * callbacks were heard. The fixture's listeners and finish delegate append to one list of strings,
 * so a test can check their order as well as their number. Time moves only through the step calls,
 * which makes positions follow from speed times seconds.
 */
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::SizeIs;

class Walking : public WorldTest {
protected:
    Walking() {
        mMotion.SetMoveStateChangeEvent([this](const Value&, const Value& is) { mHeard.push_back(is.ToString()); });
        mMotion.SetPathPointChangeEvent([this](const Value&, Vector3 to) { mHeard.push_back("to " + ToText(to.x)); });
        Step(1, 0.25);
    }

    // Two units a second, so a frame of 0.25 s covers half a unit. The avatar must be declared
    // before the motion reference, which is initialised from it.
    AvatarController& mAvatar = SpawnBareAvatar(R"("mMotion": {"SpeedMove": 2})");
    AvatarMotion& mMotion = mAvatar.Motion();
    std::vector<std::string> mHeard;
    const DelegateMethod mFinish = [this](const Value&) { mHeard.emplace_back("finish"); };
};

TEST_F(Walking, APathIsWalkedLegByLegAndFasterAlongZ) {
    mMotion.AddSubPathPoint(std::vector<Vector3>{{1, 0, 0}, {1, 0, 1}}, mFinish);
    // An empty list must neither disturb the walk under way nor replace its callback.
    mMotion.AddSubPathPoint({}, {});
    Step(1, 0.25);
    EXPECT_THAT(mAvatar.PosPoint(), IsNear(Vector3(0.5f, 0, 0)));
    // Half a unit is left of the first leg and one unit of the second.
    EXPECT_FLOAT_EQ(mMotion.GetPathPointDistance(), 1.5f);
    Step(2, 0.25);
    // The first of these frames ends the leg along x. The second covers 0.75 along z, where x
    // would give 0.5.
    EXPECT_THAT(mAvatar.PosPoint(), IsNear(Vector3(1, 0, 0.75f)));
    Step(2, 0.25);
    EXPECT_EQ(mAvatar.PosPoint(), Vector3(1, 0, 1));
    mMotion.SetStay();
    // Both points have x = 1, and a path of n points is announced n + 1 times. The late SetStay
    // adds nothing, as the walk has already ended.
    EXPECT_THAT(mHeard, ElementsAre("True", "to 1", "to 1", "to 1", "finish", "False"));
}

TEST_F(Walking, AWalkThatIsCutShortCallsBackOnlyWhenAsked) {
    for (const bool trigger : {false, true}) {
        mMotion.SetDestination({trigger ? 7 : 5, 0, 0}, mFinish);
        // The avatar lands on the end point either way; the flag only decides whether the finish
        // callback runs.
        mMotion.SetPathPointToEnd(trigger);
        EXPECT_EQ(mAvatar.PosPoint().x, trigger ? 7 : 5);
    }
    EXPECT_THAT(mHeard, ElementsAre("True", "False", "True", "finish", "False"));
}

TEST_F(Walking, AnyNumberOfPointsIsPassedInOneFrame) {
    mMotion.AddSubPathPoint(std::vector<Vector3>(100'000), mFinish);
    Step();
    EXPECT_TRUE(mMotion.IsMoveStop());
    // One "True", 100,001 point changes, one "finish" and one "False".
    EXPECT_THAT(mHeard, SizeIs(100'004));

    // The listener queues a new point at each change, so the path never runs dry. The frame must
    // still return, with the avatar still moving.
    mMotion.SetPathPointChangeEvent([&](const Value&, Vector3 to) { mMotion.AddPathPoint(to, {}); });
    mMotion.AddPathPoint({}, {});
    Step();
    EXPECT_FALSE(mMotion.IsMoveStop());
}

TEST_F(Walking, ACallbackMayGoOnFailOrDestroyTheAvatar) {
    mMotion.UseStateTrack = true;
    mMotion.SetDestination({1, 0, 0}, [&](const Value&) {
        // The new walk is set before the throw and must survive it; its own callback then destroys
        // the avatar in the middle of an update.
        mMotion.SetDestination({2, 0, 0}, [&](const Value&) { mAvatar.sceneObject().Destroy(); });
        throw Error("tripped");
    });
    // The reference keeps the motion alive beyond its avatar, so the calls at the end run on a
    // motion whose owner is gone.
    const Ref<AvatarMotion> kept = &mMotion;
    const Handle<AvatarController> avatar = mAvatar;
    Step(8, 0.25);
    ExpectError("tripped");
    EXPECT_FALSE(avatar);
    kept->SetDestination({3, 0, 0}, {});
    kept->OnUpdate();
}

TEST_F(Walking, ATurnTakesTheShorterWayAndEndsAcrossTheSeam) {
    AvatarController& rider = SpawnBareAvatar();
    mAvatar.SetAttachedController(&rider);
    // From 320 the shorter way is upwards in each case: 40 degrees to 0, 30 to -10 (350) and 50 to
    // 370 (10).
    for (const float target : {0.f, -10.f, 370.f}) {
        mMotion.SetTurn(320);
        mMotion.TurnToAngle(target);
        Step(2);
        EXPECT_GT(DeltaAngle(320, mAvatar.EulerPoint().y), 0);
        StepSeconds(2);
        EXPECT_TRUE(mMotion.IsTurnStop());
        EXPECT_NEAR(DeltaAngle(rider.EulerPoint().y, target), 0, 0.11f);
    }
    mMotion.SetLockTurn(true);
    mMotion.TurnToPoint({-1, 0, 0});
    Step(5);
    EXPECT_NEAR(mAvatar.EulerPoint().y, 10, 0.11f);
}

TEST_F(Walking, AFollowerKeepsItsDistanceUntilItsTargetIsHidden) {
    AvatarController& leader = SpawnBareAvatar();
    // A gap of 1.25 is still tolerated, although a follower that does walk stops one unit away.
    leader.Motion().SetPosition({1.25f, 0, 0});
    mMotion.FollowTo(&leader, true);
    Step(3);
    EXPECT_TRUE(mMotion.IsMoveStop());

    leader.Motion().SetPosition({4, 0, 0});
    StepSeconds(2);
    EXPECT_NEAR(mAvatar.PosPoint().x, 3, 0.11f);
    EXPECT_EQ(mMotion.SpeedMove, 3.5f);
    EXPECT_THAT(mMotion.GetNearPosition(&leader), IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(mMotion.GetMeetPositon(&leader), IsNear(Vector3(4, 0, 1)));

    // One hidden frame ends the following for good; showing the leader again does not resume it.
    leader.Display(false);
    Step();
    leader.Display(true);
    leader.Motion().SetPosition({9, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(mAvatar.PosPoint().x, 3, 0.11f);

    mMotion.FollowTo(&leader, true);
    // The gap is 6 here, yet a bound that is not a number leaves the follower standing.
    mMotion.FollowDistanceBounds = NAN;
    Step();
    EXPECT_TRUE(mMotion.IsMoveStop());
}

TEST_F(Walking, AnotherAvatarTakesOverTheQueuedPoints) {
    AvatarController& other = SpawnBareAvatar();
    mMotion.AddSubPathPoint(std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}, mFinish);
    Step(1, 0.25);
    mMotion.CopyMotionStateTo(other.Motion());
    mAvatar.Reset();
    EXPECT_EQ(other.PosPoint(), mAvatar.PosPoint());
    Step(5, 0.25);
    EXPECT_EQ(other.PosPoint(), Vector3(2, 0, 0));
    // The reset source reports "False" without finishing. The callback moved along with the points
    // and runs when the other avatar arrives.
    EXPECT_THAT(mHeard, ElementsAre("True", "to 1", "False", "finish"));
}

}  // namespace
}  // namespace Orvik
