/*
 * Covers timers that are run by hand, the game clock with its scales and calendar conversions, and
 * events triggered at set times after an object is enabled. Timers log a letter for a firing and a
 * dot for the end of a run, so a string shows in which run each firing fell. The clock and the
 * events advance by whole frames through Step.
 */
#include <cstdlib>

#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/TickEventBehaviour.h"
#include "platform/engine/Time.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class Timers : public LoggerTest {
protected:
    DelegateMethod Note(char name) {
        return [=, this](const Value&) { mFired += name; };
    }
    // What fired, with a dot after each run.
    std::string Runs(int count, float scaled = 0.5f, float unscaled = 0) {
        // The dot is written after the run, so a letter before the first dot fired in the first
        // run.
        for (int i = 0; i < count; ++i) {
            mTimer.Run(scaled, unscaled);
            mFired += '.';
        }
        return std::exchange(mFired, {});
    }

    Timer mTimer;
    std::string mFired;
};

TEST_F(Timers, FireOnceTheirDurationIsExceededAndAsOftenAsAsked) {
    struct Case {
        float duration;
        int times;
        bool unscaled;
        const char* fired;
    };
    // A duration has to be exceeded, not just reached: with 0.5 a run, 1 second fires in the
    // third. At 0.75 the count is 1.0 in the second run and starts again from 0; if the spare 0.25
    // were kept, the third firing would come in run five instead of six.
    for (const Case& c : {Case{1, 1, false, "..x...."},
                          {-1, 1, false, "..x...."},
                          {0, 3, false, "x.x.x...."},
                          {0.75f, -1, false, ".x..x..x."},
                          {0, 0, false, "......"},
                          {1, 2, true, "x.x....."}}) {
        const int id = mTimer.Add(c.duration, Note('x'), c.unscaled, c.times);
        EXPECT_EQ(Runs(6, 0.5f, 10), c.fired);
        // Only an endless timer is still there after six runs; the others have used up their
        // firings, or had none.
        EXPECT_EQ(mTimer.FindTimerNode(id) != nullptr, c.times < 0);
        mTimer.Remove(id);
    }
}

TEST_F(Timers, ArePausedResumedAndRemovedByIdsThatAreNeverReused) {
    Value given;
    const int first = mTimer.Add(1, Note('a'), false);
    const TimerNode* node = mTimer.FindTimerNode(first);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Runs(2), "..");
    mTimer.Pause(first);
    // Two runs have brought the timer to exactly 1, and the paused ones add nothing. The next run
    // after Start makes it 1.5.
    EXPECT_EQ(Runs(2), "..");
    mTimer.Start(first);
    EXPECT_EQ(Runs(1), "a.");

    const int second = mTimer.Add(
        0, [&](const Value& id) { given = id; }, false);
    // The node of the finished timer is used again under a new id. Removing the old id must
    // therefore not hit the timer that now lives in that node.
    EXPECT_EQ(mTimer.FindTimerNode(second), node);
    mTimer.Remove(first);
    mTimer.Remove(mTimer.Add(0, Note('b'), false));
    EXPECT_EQ(Runs(1), ".");
    EXPECT_EQ(given, Value(2));
}

TEST_F(Timers, OneAddedByACallbackRunsInTheSameRunButCannotHangIt) {
    // Each firing adds a timer that is due at once and also calls Run from inside Run. Neither may
    // take the firings of one run past kMaxWalkDepth, and the timer left over carries on in the
    // next run.
    DelegateMethod again = [&](const Value&) {
        mFired += 'x';
        mTimer.Add(0, again, false);
        mTimer.Run(1, 1);
    };
    mTimer.Add(0, again, false);
    const std::string run = std::string(NodeCollector::kMaxWalkDepth, 'x') + '.';
    EXPECT_EQ(Runs(2), run + run);
}

TEST_F(Timers, AFiringThatFailsEndsTheRunAndStillCounts) {
    mTimer.Add(
        0,
        [&](const Value&) {
            mFired += 'a';
            if (mFired == "a") throw Error("late");
        },
        false, 2);
    mTimer.Add(
        0, [](const Value&) { throw Error("again"); }, false);
    mTimer.Add(0, Note('c'), false);
    // The first run ends at the first timer's error. In the second that timer fires its last time,
    // and the next one throws, which leaves c for the third run. The firing that threw has been
    // counted, or the first timer would fire a third time.
    EXPECT_THAT([&] { mTimer.Run(1, 1); }, FailsWith("late"));
    EXPECT_THAT([&] { mTimer.Run(1, 1); }, FailsWith("again"));
    EXPECT_EQ(Runs(2), "aac..");
    EXPECT_EQ(mTimer.FindTimerNode(1), nullptr);
}

using GameTime = CoreTest;

TEST_F(GameTime, MultipliesItsTwoScalesAndCapsTheUnscaledFrame) {
    GameTimeMgr::SetTimeScale(0.25f);
    GameTimeMgr::SetTimeScaleBase(2);
    Step(2, 0.5);
    // The scales multiply to 0.25 * 2 = 0.5, so a frame of 0.5 seconds counts as 0.25.
    EXPECT_EQ(GameTimeMgr::DeltaTime(), 0.25f);
    EXPECT_EQ(GameTimeMgr::Time(), 0.5f);
    EXPECT_FLOAT_EQ(GameTimeMgr::UnscaleDeltaTime(), 0.5f);
    Step(1, 60);
    // A frame of 60 seconds counts as 1 even in unscaled time.
    EXPECT_EQ(GameTimeMgr::UnscaleDeltaTime(), 1);
    EXPECT_EQ(GameTimeMgr::FrameRate(), 30);
}

TEST_F(GameTime, CountsStampsFromTheEpochOnTheLocalClock) {
    // POSIX zone texts count westwards, so -8 lies eight hours ahead of UTC.
    setenv("TZ", "EAST-8", 1);
    tzset();
    // With true the seconds count from year 1 without a zone shift; with false they count from
    // 1970 and are shown in local time.
    EXPECT_EQ(GameTimeMgr::TimestampToDateTime(61, true), DateTime(1, 1, 1, 0, 1, 1));
    EXPECT_EQ(GameTimeMgr::TimestampToDateTime(0, false), DateTime(1970, 1, 1, 8));
    // The extra 9,000,000 ticks are 0.9 seconds and are cut off, not rounded up.
    EXPECT_EQ(GameTimeMgr::DateTimeToTimestamp(DateTime(1970, 1, 2, 8).AddTicks(9'000'000)), 86400);
    EXPECT_THAT(GameTimeMgr::GetOneTimeArray("1700000000"), ElementsAre(2023, 11, 15, 6, 13, 20, 3));
    // The two clocks count from different starts, so whole days are taken out and the zone's eight
    // hours remain.
    EXPECT_NEAR(std::remainder(GameTimeMgr::getDateTimeSeconds() - GameTimeMgr::GetSystemTimes(), 86400), 8 * 3600, 60);
    EXPECT_THROW(GameTimeMgr::GetOneTimeArray("1.5"), FormatError);
    EXPECT_THROW(GameTimeMgr::TimestampToDateTime(INT64_MAX, false), RangeError);
}

TEST_F(GameTime, TickEventsFireOnceAtTheirTimesAfterEachEnabling) {
    SceneObject& object = Spawn(R"({"children": [{"name": "lamp", "active": false}], "components": [
        {"type": "TickEventBehaviour", "ListTickEventNode": [
            {"TickEvent": [{"object": "lamp", "call": "SetObjectActive", "argument": true}]},
            {"TriggerTime": 2}]}]})");
    auto& ticks = *object.GetComponent<TickEventBehaviour>();
    int late = 0;
    ticks.ListTickEventNode[1].TickEvent.AddListener([&] { ++late; });
    // Three steps reach 1.5, short of the trigger at 2, and the fourth reaches it. The event
    // without a time has fired by then.
    Step(3, 0.5);
    EXPECT_TRUE(object.transform().Find("lamp")->sceneObject().IsActive());
    EXPECT_EQ(late, 0);
    Step(1, 0.5);
    EXPECT_EQ(late, 1);

    Step(8, 0.5);
    object.SetActive(false);
    // Enabling the object again starts the count at 0 and arms the events once more. Eight further
    // steps before that fired nothing.
    object.SetActive(true);
    Step(4, 0.5);
    EXPECT_EQ(late, 2);
    ticks.Play();
    ticks.Stop();
    Step(8, 0.5);
    EXPECT_EQ(late, 2);
}

TEST_F(GameTime, TickEventsRunUntilTheCountPassesTheLatestTrigger) {
    SceneObject& object = Spawn(R"({"components": [
        {"type": "TickEventBehaviour", "ListTickEventNode": [{}, {"TriggerTime": 2}]}]})");
    auto& ticks = *object.GetComponent<TickEventBehaviour>();
    int early = 0;
    ticks.ListTickEventNode[0].TickEvent.AddListener([&] { ++early; });
    // Four steps bring the count to 2, the latest trigger time.
    Step(4, 0.5);
    EXPECT_TRUE(ticks.ListTickEventNode[1].IsTriggered);

    // At 2 every event has fired, but the play has not passed its end yet.
    ticks.ListTickEventNode[0].IsTriggered = false;
    Step(1, 0.5);
    EXPECT_EQ(early, 2);
    ticks.ListTickEventNode[0].IsTriggered = false;
    // The step to 2.5 passed the latest trigger and ended the play, so an event armed by hand
    // after it stays silent.
    Step(2, 0.5);
    EXPECT_EQ(early, 2);
}

}  // namespace
}  // namespace Orvik
