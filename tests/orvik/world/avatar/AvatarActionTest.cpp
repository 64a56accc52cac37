/*
 * Drives avatar actions frame by frame and checks which events are sent, when the finish callback
 * comes and what the Animator shows. The earlier tests play the small actions of kActions on a
 * bare avatar, where Frames steps a quarter of a second at a time. The last two spawn a full
 * avatar, because they need real clips and controllers.
 */
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/Ports.h"
#include "platform/runtime/Files.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::Field, testing::IsEmpty, testing::SizeIs;

class Acting : public WorldTest {
protected:
    // Each action lasts four frames.
    static constexpr auto kActions = R"("mAction": {"ListActions": [
        {"name": "cast", "clipName": "null", "length": 2, "speed": 2, "lstClipEvents": [
            {"eventType": "start"}, {"eventType": "half", "paramSet": "fire", "triggerTime": 0.5},
            {"eventType": "never", "triggerTime": 1}]},
        {"name": "wave", "length": 1, "ingoreTimeScale": true},
        {"name": "hum", "length": 1, "wrapMode": "Loop", "lstClipEvents": [{"eventType": "note"}]}]})";

    static void Frames(int count) { Step(count, 0.25); }
    static Animator& AnimatorOf(const AvatarController& avatar) {
        return *avatar.ModelObject()->GetComponent<Animator>();
    }

    // Members are initialised before this body runs, so the avatar exists by now and gets its
    // first frame here.
    Acting() { Frames(1); }

    // Has to stay above mActions, which is taken from it.
    AvatarController& mAvatar = SpawnBareAvatar(kActions);
    AvatarAction& mActions = mAvatar.Actions();
    int mFinished = 0;
    const DelegateMethod mFinish = [this](const Value&) { ++mFinished; };
};

TEST_F(Acting, EventsFireOnceTheyArePassedAndTheCallbackFollowsTheEnd) {
    mActions.Play("cast", true, mFinish);
    // The first frame starts the action at 0 and later ones add 0.25, so frame 3 stands at exactly
    // 0.5. An event has to be passed, not just reached: "half" is sent after that, and the event
    // at 1, the very end, not at all.
    Frames(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_AVATAR_ACTION_EVENT(start, , bare, 0)"));
    Frames(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_AVATAR_ACTION_EVENT(half, fire, bare, 0)"));
    EXPECT_TRUE(mActions.CheckIfPlay("cast"));
    Frames(1);
    // After frame 6 the action has ended but its callback is still due; it comes in frame 7.
    EXPECT_FALSE(mActions.CheckIfPlaying() || mFinished);
    Frames(1);
    EXPECT_EQ(mFinished, 1);

    // Without true as the second argument no events are sent, and with it none either while
    // isLuaFrameworkInit answers false.
    mActions.Play("cast");
    Frames(7);
    Ports::Get().isLuaFrameworkInit = [] { return false; };
    mActions.Play("cast", true);
    Frames(7);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Acting, ALoopRearmsItsEventsUntilItIsStoppedAndTheQueueGoesOn) {
    mActions.Play("hum", true, mFinish);
    mActions.AddToPlayQueue("wave", false, {});
    // Twelve frames are three rounds of four, so "note" is sent three times. The loop does not end
    // by itself: "wave" waits in the queue until Stop, which also sets off the callback of "hum".
    Frames(12);
    EXPECT_THAT(TakeEvents(), SizeIs(3));
    mActions.Stop();
    Frames(1);
    EXPECT_EQ(mFinished, 1);
    EXPECT_TRUE(mActions.CheckIfCurrentClip("wave"));
}

TEST_F(Acting, OnlyTheLastOfAListCallsBackAndAnUnknownNameAtOnce) {
    mActions.ChangeActionMap("greet", "wave");
    mActions.PlayToQueue("cast;;greet", false, mFinish);
    // By frame 8 "cast" is over and "greet" plays, known by that name although it stands for
    // "wave". The count is still 0, so "cast" was not given the callback.
    Frames(8);
    EXPECT_TRUE(mActions.CheckIfPlay("greet") && !mFinished);
    Frames(5);
    EXPECT_EQ(mFinished, 1);

    // No frame is stepped here, so a callback has to come from within the call itself. The three
    // calls add just one: the empty list and the empty name stay silent.
    mActions.PlayToQueue(";", false, mFinish);
    mActions.Play("", false, mFinish);
    mActions.Play("fly", false, mFinish);
    EXPECT_EQ(mFinished, 2);
}

TEST_F(Acting, WhatIsAddedAfterClearingStillPlays) {
    mActions.Play("cast", false, mFinish);
    Frames(2);
    // mFinish goes to both actions but is counted once in the end: the cleared "cast" does not
    // call back, even at frame 7, when it otherwise would.
    mActions.ClearPlayQueue();
    mActions.AddToPlayQueue("wave", false, mFinish);
    Frames(5);
    EXPECT_TRUE(mActions.CheckIfPlay("wave") && !mFinished);

    // "wave" has ingoreTimeScale set, so it still reaches its end while time stands still.
    GameTimeMgr::SetTimeScale(0);
    Frames(6);
    EXPECT_EQ(mFinished, 1);
}

TEST_F(Acting, ARiderPlaysAndPausesAlongInSilence) {
    AvatarController& rider = SpawnBareAvatar(kActions);
    mAvatar.SetAttachedController(&rider);
    mActions.Play("cast", true, mFinish);
    Frames(2);
    mActions.Pause();
    // Two frames have played 0.25 of 1 second, and nine paused ones must not change the remaining
    // 0.75.
    Frames(9);
    EXPECT_EQ(rider.Actions().CurrenmAction()->getRemainingtime(), 0.75f);
    mActions.Continue();
    Frames(5);
    EXPECT_FALSE(rider.Actions().CheckIfPlaying());
    // Two events and not four: the rider plays the same "cast" but sends none of its own.
    EXPECT_THAT(TakeEvents(), SizeIs(2));
    EXPECT_EQ(mFinished, 1);
}

TEST_F(Acting, AnEventMayDestroyItsAvatar) {
    // The first event destroys the avatar while its action is being updated. Frames of 0.75
    // seconds can make "start" and "half" due together, so the rest of that update has to cope
    // too. Do not use mAvatar or mActions after the steps; mFinished belongs to the fixture and
    // can still be read.
    Ports::Get().sendLuaEventMsg = [&](const Value&, const Value::Array&) { mAvatar.sceneObject().Destroy(); };
    mActions.Play("cast", true, mFinish);
    Step(4, 0.75);
    EXPECT_EQ(mFinished, 0);
}

TEST_F(Acting, ACloneHasTheSettingsAndItsOwnEvents) {
    mActions.Play("cast", true);
    Frames(2);
    const Ref<ActionClip> clone = mActions.GetAction("cast")->clone();
    // Length 2 at speed 2 takes 1 second.
    EXPECT_EQ(clone->RealLength(), 1);
    EXPECT_THAT(clone->ClipEvents(), AllOf(SizeIs(3), Each(Field(&ClipEvent::trigged, false))));
    EXPECT_TRUE(mActions.GetAction("wave")->clone()->ingoreTimeScale);
    // Mode names are case-sensitive: kActions writes "Loop", and "loop" is refused.
    EXPECT_THAT([&] { clone->setWrapMode("loop"); }, FailsWith("loop"));
}

TEST_F(Acting, AnActionDrivesTheAnimatorAndTakesItsLength) {
    const AvatarController& hero = SpawnAvatar();
    AvatarAction& actions = hero.Actions();
    // Doubling the speed halves the length reported for the playing action, while GetClipLength
    // keeps the clip's own.
    actions.GetAction("attack")->speed = 2;
    actions.PlayToQueue("attack;idle");
    Step(3);
    EXPECT_EQ(AnimatorOf(hero).CurrentState(), "attack");
    EXPECT_EQ(AnimatorOf(hero).speed, 2);
    EXPECT_FLOAT_EQ(actions.GetCurrentActionLength(), actions.GetClipLength("attack") / 2);
    EXPECT_FLOAT_EQ(actions.GetClipEventTriggerLength("attack", "hit"), actions.GetActionLength("attack") / 2);
    StepSeconds(0.5);
    EXPECT_EQ(AnimatorOf(hero).CurrentState(), "idle");

    actions.SetAnimateFrameAt("run", 0.25f);
    // Three frames later the time still reads 0.25, so the pose is held and does not play on.
    Step(3);
    EXPECT_FLOAT_EQ(AnimatorOf(hero).NormalizedTime(), 0.25f);
}

TEST_F(Acting, ABorrowedControllerHoldsItsBundleUntilItIsReplacedOrReset) {
    const Bytes model = Files::ReadAll(SourcePath("data/builtin/Prefabs/ava/ava_default_model.glb"));
    for (const std::string name : {"calm", "wild"}) {
        AddFiles(name, {{"moves.glb", std::string(model.begin(), model.end())},
                        {name + ".animator.json", R"({"states": [{"clip": {"asset": "moves#run"}}]})"}});
    }
    AvatarController& hero = SpawnAvatar();
    // The avatar holds one reference to the bundle its controller came from. Setting another
    // controller gives that one back, and Reset gives back the last.
    hero.Actions().SetAnimatorController("calm");
    EXPECT_EQ(RefCountOf("calm"), 1);
    hero.Actions().SetAnimatorController("wild");
    EXPECT_EQ(RefCountOf("calm"), 0);
    EXPECT_EQ(AnimatorOf(hero).Controller()->Name(), "wild");
    hero.Reset();
    EXPECT_EQ(RefCountOf("wild"), 0);
    EXPECT_EQ(AnimatorOf(hero).Controller(), nullptr);
}

}  // namespace
}  // namespace Orvik
