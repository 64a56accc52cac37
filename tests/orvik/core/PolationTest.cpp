/*
 * Tests timed interpolations: bare ones that report a value from 0 to 1, and those that move, turn
 * and scale a transform. The set is run by hand with chosen seconds, apart from the shared one,
 * which advances with the frames. Callbacks write values and finished ids into one string, so
 * their order is part of each expectation.
 */
#include "orvik/core/MotionMgr.h"
#include "orvik/core/Ports.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

class Interpolation : public CoreTest {
protected:
    DelegateFloatMethod NoteValue() {
        return [this](float value) { mNotes += ToText(value) + " "; };
    }
    DelegateMethod NoteFinish() {
        return [this](const Value& id) { mNotes += "#" + id.ToString() + " "; };
    }
    // All the time is given as scaled time and the unscaled share is 0. The notes are emptied on
    // return, so each expectation covers just its own runs.
    std::string Run(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) mSet.Run(seconds, 0);
        return std::exchange(mNotes, {});
    }

    TransPolation mSet;
    std::string mNotes;
    Transform& mMover = SceneObject::Create("mover").transform();
};

TEST_F(Interpolation, ReportsEachStepAndThenItsIdWhichIsUsedAgain) {
    EXPECT_EQ(mSet.Add(2, false, "", NoteValue(), NoteFinish()), 0);
    // Steps of 0.5 out of 2 seconds give quarters. The id follows the last value, and the fifth
    // run finds nothing left.
    EXPECT_EQ(Run(0.5f, 5), "0.25 0.5 0.75 1 #0 ");

    EXPECT_EQ(mSet.Add(0, false, "", NoteValue(), NoteFinish()), 0);
    EXPECT_EQ(mSet.Add(-1, false, "", NoteValue(), NoteFinish()), 1);
    // A duration of 0 must not divide by zero: with no time passed it reports 0, and with time
    // passed it goes to 1 and finishes. A duration of -1 keeps reporting 0 until it is removed.
    EXPECT_EQ(Run(0), "0 0 ");
    EXPECT_EQ(Run(9, 2), "1 #0 0 0 ");
    mSet.Remove(1);
    EXPECT_EQ(Run(9), "");
}

TEST_F(Interpolation, CallbacksMayRemoveAddAndClear) {
    mSet.Add(
        9, false, "", [&](float) { mNotes += "once "; }, nullptr);
    mSet.Add(9, false, "", nullptr, NoteFinish());
    // The third interpolation removes its neighbours and itself while the set is being walked. The
    // fourth is gone before its turn, and the new one, with id 4, still runs and finishes in this
    // same run.
    const auto removeAndAdd = [&](const Value&) {
        for (const int id : {1, 2, 3}) mSet.Remove(id);
        mSet.Add(1, false, "", nullptr, NoteFinish());
    };
    mSet.Add(1, false, "", nullptr, removeAndAdd);
    mSet.Add(1, false, "", NoteValue(), NoteFinish());
    EXPECT_EQ(Run(1), "once #4 ");

    EXPECT_EQ(mSet.Add(
                  1, false, "", [&](float) { mSet.Clear(); }, NoteFinish()),
              4);
    // Clearing from a callback also drops the finish of the one that is running, and the second
    // run is empty.
    EXPECT_EQ(Run(1, 2), "once ");
    // Id 4 was cleared instead of finishing, so it is not handed out again, unlike the 4 that had
    // finished before.
    EXPECT_EQ(mSet.Add(1, false, "", nullptr, nullptr), 5);
}

TEST_F(Interpolation, AStepThatFailsEndsTheRunAndALastOneStillFinishes) {
    const auto failAt = [&](float when) {
        return [=, this](float value) {
            mNotes += ToText(value) + " ";
            if (value == when) throw Error("late");
        };
    };
    mSet.Add(2, false, "", failAt(0.5f), NoteFinish());
    mSet.Add(1, false, "", failAt(1), NoteFinish());
    // The first interpolation throws at 0.5 and the second gets no turn. The next run finishes the
    // first, and then the second throws at 1, before its finish.
    EXPECT_THAT([&] { Run(1); }, FailsWith("late"));
    EXPECT_THAT([&] { Run(1); }, FailsWith("late"));
    EXPECT_EQ(std::exchange(mNotes, {}), "0.5 1 #0 1 ");
    // Only the outstanding finish is made up for; the value 1 is not reported again.
    EXPECT_EQ(Run(1, 2), "#1 ");
    // The id freed last is handed out first.
    EXPECT_EQ(mSet.Add(1, false, "", NoteValue(), nullptr), 1);
    EXPECT_EQ(mSet.Add(1, false, "", NoteValue(), nullptr), 0);

    const Ref<Polater> alone = New<Polater>(1.f, false, nullptr, failAt(1), NoteFinish());
    EXPECT_THAT([&] { alone->Run(1, 0); }, FailsWith("late"));
    EXPECT_TRUE(alone->IsOver());
    alone->Run(1, 0);
    alone->Run(1, 0);
    EXPECT_EQ(std::exchange(mNotes, {}), "1 #" + std::to_string(alone->ID()) + " ");
}

TEST_F(Interpolation, AFinishedOneThatItsOwnerStartedAgainIsNotTakenForAnother) {
    const Ref<Polater> own = New<Polater>(1.f, false, nullptr, nullptr, nullptr);
    mSet.Add(*own);
    Run(1);
    own->Reset(2, false, nullptr, NoteValue(), nullptr);
    // The owner restarted an object that had already finished here, so it needs an id of its own
    // again. Adding it twice must not run it twice, hence a single 0.5.
    mSet.Add(*own);
    mSet.Add(*own);
    EXPECT_NE(mSet.Add(1, false, "", nullptr, nullptr), own->ID());
    EXPECT_EQ(Run(1), "0.5 ");
}

TEST_F(Interpolation, FollowsTheNamedCurveWhileItsPackageLives) {
    SceneObject& package = Spawn(R"({"components": [{"type": "CurvePackage", "Curves": [
        {"Name": "Liner", "Curve": [[0, 0], [1, 4]]}]}]})");
    Ports::Get().loadCurvePackage = [&](const std::string&) { return package.GetComponent<CurvePackage>(); };
    mSet.SetCurvePackage("curves");
    EXPECT_FALSE(mSet.GetPolationCurve("liner"));
    // No curve is named, so this takes Liner, and it keeps that curve after the package is
    // destroyed. Halfway the curve gives 2 instead of 0.5, which carries the mover to x = 2.
    mSet.AddPosition(&mMover, {}, kRight, 2);
    package.Destroy();
    Step();
    EXPECT_FALSE(mSet.GetPolationCurve("Liner"));
    Run(1);
    EXPECT_THAT(mMover.Position(), IsNear(Vector3(2, 0, 0)));
}

TEST_F(Interpolation, MovesTurnsAndScales) {
    Transform& parent = SceneObject::Create("parent").transform();
    parent.SetPosition({100, 0, 0});
    mMover.SetParent(&parent, false);
    // The positions are local to the parent at x = 100. Halfway, the path is 2 along, 2 up and 1
    // to the side, which makes 101, 2, 2.
    mSet.AddPosition(&mMover, false, {}, {0, 0, 4}, 2, 2, 1, "", nullptr);
    // The angles are interpolated as plain numbers, so halfway from 350 to 10 is 180 and the mover
    // faces backwards.
    mSet.AddEuler(&mMover, true, {0, 350, 0}, {0, 10, 0}, 2, "", nullptr);
    mSet.AddScale(&mMover, Vector3(1), Vector3(3), 2, "", nullptr);
    Run(1);
    EXPECT_THAT(mMover.Position(), IsNear(Vector3(101, 2, 2)));
    EXPECT_THAT(mMover.Forward(), IsNear(-kForward));
    EXPECT_THAT(mMover.LocalScale(), IsNear(Vector3(2)));

    // Finishes the earlier three, so that they no longer write to the mover while the ball path
    // turns it along its way.
    Run(1);
    mSet.AddBallPosition(&mMover, mMover.Position(), mMover.Position() + kRight, 2, 0);
    Run(1);
    EXPECT_THAT(mMover.Forward(), IsNear(kRight));
}

TEST_F(Interpolation, ChasesAMovingTargetAndOutlivesEitherObject) {
    TransPolation& shared = MotionMgr::GetInstance().TransMotion();
    Transform &target = SceneObject::Create("target").transform(), &doomed = SceneObject::Create("doomed").transform();
    shared.AddTransPosition(mMover, &target, 1, 5, NoteFinish());
    shared.AddTransPosition(doomed, &target, 1, 0, NoteFinish());
    shared.AddTransPosition(target, &doomed, 1, 0, NoteFinish());
    shared.AddPosition(nullptr, {}, {}, 1, 0, NoteFinish());
    StepSeconds(0.5);
    doomed.sceneObject().Destroy();
    // The target is moved halfway through, and the mover must arrive at the new place. All four
    // finishes are still due, also for the destroyed mover, the destroyed target and the null one.
    target.SetPosition({3, 0, 7});
    StepSeconds(1);
    EXPECT_THAT(mMover.Position(), IsNear(Vector3(3, 0, 7)));
    EXPECT_EQ(mNotes, "#0 #1 #2 #3 ");
}

}  // namespace
}  // namespace Orvik
