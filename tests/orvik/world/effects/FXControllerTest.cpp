/*
 * Runs effects through their whole life: creation by name, playing, ending, pooling and reuse.
 * Small bundles are written on the fly, and the manager makes controllers from them whose time
 * passes in quarter seconds. Ways to end an effect are told apart by the life-over callback, the
 * pool and the game's time scale. The later tests cover colours, sounds, particles, the fallback
 * for missing effects and delayed starts.
 */
#include "orvik/world/effects/FXController.h"

#include "orvik/core/GameTimeMgr.h"
#include "orvik/world/effects/FXEffectMgr.h"
#include "support/engine/Sounds.h"
#include "support/world/Effects.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

class Effects : public WorldTest {
protected:
    static FXEffectMgr& Mgr() { return FXEffectMgr::GetInstance(); }
    // A quarter is exact in binary, so sums of these frames meet a life or delay of 0.25 or 0.5
    // without rounding.
    static void Quarters(int count) { Step(count, 0.25); }

    // "efx_test@<n>", with these fields of its controller.
    std::string Add(const std::string& fields) {
        // The counter gives each bundle a name of its own, so that an effect pooled under another
        // name is not picked up instead.
        const std::string name = "efx_test" + std::to_string(++mCount) + "@a";
        AddBundle(name, R"({"scale": [2, 4, 6], "components": [{"type": "FXController", )" + fields + R"(},
            {"type": "MeshRenderer", "materials": [{"shader": "Engine/Unlit"}]}]})");
        return name;
    }
    FXController& Create(const std::string& fields) { return Require(Mgr().Create(Add(fields))); }
    FXController& SlowMotion(const std::string& player = "") {
        // The effect must ignore the time scale it lowers: at 0.1 its life of one second would
        // otherwise take ten. Text passed as player goes in front of other fields and has to end
        // with a comma.
        return Create(R"("IngoreTimeScale": true, "Life": 1, "EffectDataSet": {"timeScales": [{)" + player +
                      R"( "ingoreTimeScale": true, "duration": 0.25, "curve": [[0, 0.1], [1, 0.1]]}]})");
    }
    static bool IsPooled(const FXController& effect) {
        // This really fetches from the pool, so the check is more than a look: a pooled effect is
        // in use again afterwards.
        return Resources().LoadObjectFromPool(effect.Name()) == &effect.sceneObject();
    }

    int mCount = 0;
    int mEnds = 0;
    const DelegateMethod mCountEnd = [this](const Value&) { ++mEnds; };
};

TEST_F(Effects, HowAnEffectEndsDecidesWhereItGoes) {
    struct Case {
        const char* fields;
        bool stop, ends, pooled;
    };
    // Running out of life calls back, Stop does not. Neither an effect without AutoDispose nor one
    // with a life of -1 goes to the pool.
    const Case cases[] = {
        {R"("Life": 0.5)", false, true, true},
        {R"("Life": 0.5)", true, false, true},
        {R"("Life": 0.5, "AutoDispose": false)", false, true, false},
        {R"("Life": -1)", true, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.fields);
        FXController& effect = Create(row.fields);
        effect.SetLifeOverEvent(mCountEnd);
        Quarters(1);
        EXPECT_TRUE(effect.IsPlaying());
        if (row.stop) effect.Stop();
        Quarters(3);
        EXPECT_TRUE(effect.IsOver() && !effect.sceneObject().IsActive());
        // The count is compared with a boolean, so the callback must run exactly once or not at
        // all. Zeroing it keeps the rows apart.
        EXPECT_EQ(std::exchange(mEnds, 0), row.ends);
        EXPECT_EQ(IsPooled(effect), row.pooled);
    }
}

TEST_F(Effects, TheLifeOverCallbackMayReplayDestroyOrFail) {
    const Handle<FXController> effect = Create(R"("Life": 0.25)");
    // The replay starts inside the callback that reports the end, so the clean-up after that
    // callback must not stop it. The second run has a different callback, which ends the chain.
    effect->SetLifeOverEvent([&](const Value&) { effect->Play({}, {}, mCountEnd); });
    Quarters(1);
    EXPECT_TRUE(effect->IsPlaying());
    Quarters(1);
    EXPECT_EQ(mEnds, 1);

    Mgr().PlayFXEffect(effect->Name(), 1, {}, {}, [](const Value&) { throw Error("from the callback"); });
    Quarters(1);
    ExpectError("from the callback");
    // The error is reported, but it must not keep the effect from reaching the pool.
    EXPECT_TRUE(IsPooled(*effect));

    // The check above has taken the effect out of the pool, so it lives once more, and this time
    // it is destroyed in its own callback.
    effect->SetLifeOverEvent([&](const Value&) { effect->sceneObject().Destroy(); });
    Quarters(2);
    EXPECT_FALSE(effect);
}

TEST_F(Effects, APooledEffectComesBackAtItsAuthoredScaleEvenFromSizeZero) {
    FXController& effect = Require(Mgr().Create(Add(R"("Life": 1)"), 2));
    // Negative and not-a-number sizes are ignored, which leaves the factor 2 from creation.
    effect.Resize(-1);
    effect.Resize(NAN);
    EXPECT_THAT(effect.transform().LocalScale(), IsNear(Vector3(4, 8, 12)));
    // At size zero the authored scale cannot be worked out from the current one, so it has to be
    // remembered separately.
    effect.Resize(0);
    effect.Stop();
    ASSERT_EQ(Mgr().Create(effect.Name()), &effect);
    EXPECT_THAT(effect.transform().LocalScale(), IsNear(Vector3(2, 4, 6)));
}

TEST_F(Effects, AFollowerStopsWithAHiddenTargetAndOutlivesADestroyedOne) {
    SceneObject& target = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0]})");
    FXController &turning = Create(R"("Life": 9)"), &locked = Create(R"("Life": 9, "LockEuler": true)");
    // The offset lifts the effect one unit above the target, and the last argument makes it turn
    // along with it.
    turning.SetFollowTarget(&target, kUp, true);
    turning.SetLifeOverEvent(mCountEnd);
    SceneObject& doomed = target.Instantiate();
    locked.SetFollowTarget(&doomed);
    // LockEuler makes this call, like the target's own turn, leave the effect facing forward.
    locked.SetEuler({0, 45, 0});
    Step();
    EXPECT_THAT(turning.transform().Position(), IsNear(Vector3(1, 1, 0)));
    EXPECT_THAT(turning.transform().Forward(), IsNear(kRight));
    EXPECT_THAT(locked.transform().Forward(), IsNear(kForward));

    target.SetActive(false);
    // The two losses differ: a hidden target stops its follower without a callback, while a
    // destroyed one leaves its follower playing.
    doomed.Destroy();
    Step();
    EXPECT_TRUE(turning.IsOver());
    EXPECT_EQ(mEnds, 0);
    EXPECT_TRUE(locked.IsPlaying());
}

TEST_F(Effects, SlowMotionGivesTheGameItsOwnScaleBackHoweverItEnds) {
    const std::pair<const char*, std::function<void(FXController&)>> endings[] = {
        {"life", [](FXController&) { Quarters(4); }},
        {"Stop", &FXController::Stop},
        {"Dispose", &FXController::Dispose},
        {"played again", [](FXController& effect) { effect.Play(), effect.Stop(); }},
        {"recovered", [](FXController& effect) { FXEffectMgr::RecoverEfx(&effect); }},
        {"beside one that cannot run",
         [this](FXController& effect) {
             // This one is played while disabled, so it never runs. It must not take a hold on the
             // time scale that nobody would release.
             FXController& idle = SlowMotion();
             idle.SetEnabled(false);
             idle.Play();
             effect.Stop();
         }},
        {"destroyed", [](FXController& effect) { effect.sceneObject().Destroy(); }},
    };
    // A scale other than 1 tells giving the old value back from merely setting the normal one.
    GameTimeMgr::SetTimeScale(2);
    for (const auto& [story, end] : endings) {
        for (const char* mode : {"", R"("modeType": "Loop",)"}) {
            FXController& effect = SlowMotion(mode);
            // Half a second is past the curve's 0.25 s but within the life of 1 s: the slow motion
            // holds until the effect ends.
            Quarters(2);
            EXPECT_FLOAT_EQ(GameTimeMgr::TimeScale(), 0.1f);
            end(effect);
            EXPECT_EQ(GameTimeMgr::TimeScale(), 2) << story << mode;
        }
    }
}

TEST_F(Effects, OverlappingSlowMotionsLeaveTheGameAtItsOwnScale) {
    // The second effect starts when the scale is already 0.1. Had it simply saved that value, one
    // of the two orders would leave the game slow.
    for (const int firstToStop : {0, 1}) {
        FXController* effects[2];
        for (FXController*& effect : effects) {
            effect = &SlowMotion();
            Step();
        }
        effects[firstToStop]->Stop();
        EXPECT_FLOAT_EQ(GameTimeMgr::TimeScale(), 0.1f);
        effects[1 - firstToStop]->Stop();
        EXPECT_EQ(GameTimeMgr::TimeScale(), 1);
    }
}

TEST_F(Effects, ADelayedColourShowsItsSourceMeanwhileOnItsOwnMaterialAndMayOvershoot) {
    FXController& effect = Create(R"("EffectDataSet": {"renderColors": [{"delay": 0.25, "duration": 0.25,
        "source": [0.5, 0, 0], "target": [1, 0, 0], "curve": [[0, 0], [1, 2]], "Renders": [{"object": ""}]}]})");
    const Material& own = Require(effect.GetComponent<Renderer>()->SharedMaterial());
    // The source colour shows at once, before the delay of 0.25 s has passed.
    EXPECT_EQ(own.MainColor(), (Color{0.5f, 0, 0}));
    Quarters(2);
    // The curve ends at 2, so red becomes 0.5 + (1 - 0.5) * 2 = 1.5 and is not cut off at 1.
    EXPECT_EQ(own.MainColor(), (Color{1.5f, 0, 0}));
    const Held<Renderer> authored = Resources().LoadObjectImageComponent<Renderer>(effect.Name());
    // The bundle's own material is still white, so the effect coloured a copy and later instances
    // start clean.
    EXPECT_EQ(authored->SharedMaterial()->MainColor(), Color::White());
}

TEST_F(Effects, ALoopingSoundPlaysOnceACycle) {
    // The recorder has to exist before the effect, or the first beep would be missed.
    const Testing::Recorder heard;
    AddSound("wav_beep", 0.1);
    Create(R"("EffectDataSet": {"sounds": [{"Sound": "wav_beep", "modeType": "Loop", "duration": 0.5}]})");
    StepSeconds(1.4);
    int beeps = 0;
    float before = 0;
    // Counts rises through 0.25. The exchange is on the left of the && so that it runs for every
    // sample and keeps the previous level up to date.
    for (const float level : heard.samples) beeps += std::exchange(before, level) < 0.25f && level >= 0.25f;
    // Cycles of 0.5 s start at 0, 0.5 and 1.0 within the 1.4 s.
    EXPECT_EQ(beeps, 3);
}

TEST_F(Effects, ParticlesAndAnimationsStartWithTheEffectAndStopWithItsLife) {
    AddBundle("efx_all@a", kEveryPlayerEffect);
    FXController& effect = Require(Mgr().Create("efx_all@a", 2));
    const auto& sparks = Require(effect.sceneObject().GetComponentInChildren<ParticleSystem>());
    const auto& ghost = Require(effect.sceneObject().GetComponentInChildren<Animation>());
    EXPECT_TRUE(sparks.IsEmitting() && ghost.IsPlaying());
    EXPECT_EQ(sparks.transform().LocalScale(), Vector3(2));
    EXPECT_EQ(effect.GetFX("sparks")->ToString(), "FX_ParticlePlayer[sparks]");

    // Adds one only if both players have already stopped when the callback runs, so the order of
    // the ending is checked too.
    effect.SetLifeOverEvent([&](const Value&) { mEnds += !sparks.IsEmitting() && !ghost.IsPlaying(); });
    StepSeconds(3);
    EXPECT_EQ(mEnds, 1);
}

TEST_F(Effects, AMissingEffectGetsTheFallbackUnderItsName) {
    // These names mean that no effect is wanted, so they give null and not the fallback.
    for (const char* none : {"", "null", "efx_null"}) EXPECT_EQ(Mgr().Create(none), nullptr);

    Debugger::Active = true;
    FXController& fallback = Require(Mgr().Create("efx_lost@a"));
    TakeErrors();
    EXPECT_THAT(Debugger::GetTagMessage("WARN"), testing::HasSubstr("FXController[efx_lost@a] can not be load"));
    Step();
    EXPECT_GT(fallback.GetComponent<ParticleSystem>()->ParticleCount(), 0);
    StepSeconds(1.1);
    // The fallback was pooled under the name that was asked for, so a second request gets the same
    // object back.
    EXPECT_EQ(Mgr().Create("efx_lost@a"), &fallback);
}

TEST_F(Effects, ADelayedPlayWaitsAndSkipsWhatWasDestroyed) {
    // Both automatic starts are off, so only the delay list can set these effects playing.
    const std::string name = Add(R"("IsPlayOnActive": false, "IsPlayOnStart": false)");
    FXController &kept = Require(Mgr().Create(name)), &destroyed = Require(Mgr().Create(name));
    Mgr().AddToDelayList(&kept, 0.5f);
    Mgr().AddToDelayList(&destroyed, 0.5f);
    // Destroyed while still waiting, this effect has to be passed over without harm to the other
    // entry.
    destroyed.sceneObject().Destroy();
    Quarters(1);
    EXPECT_FALSE(kept.IsPlaying());
    Quarters(2);
    EXPECT_TRUE(kept.IsPlaying());
}

}  // namespace
}  // namespace Orvik
