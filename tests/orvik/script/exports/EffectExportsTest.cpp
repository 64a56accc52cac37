/*
 * Plays pooled effects from Lua and checks them by position, by rendered pixels, by recorded sound
 * and by printed callbacks. The fixture loads a camera stage and an avatar and leaves them in Lua
 * globals with two helpers, which the chunks of a test share. Most cases go through the pool twice
 * or more, so state left over from an earlier use shows up as a failure. The last case stands
 * apart and asks a battle station for its markers.
 */
#include "support/engine/Sounds.h"
#include "support/script/ScriptTest.h"
#include "support/world/Effects.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class EffectScripts : public WithScripts<WorldTest> {
protected:
    EffectScripts() {
        AddBundle("efx_all@a", kEveryPlayerEffect);
        AddStage("stage", R"("position": [0, 3, -7], "rotation": [12, 0, 0])", R"("fieldOfView": 60)");
        StartScripts();
        // These stay globals because later chunks use them. The helper part looks fx up when it is
        // called, so a test has to set fx first; near allows a distance of 0.001.
        Lua(R"(
            resources = Orvik.ResourceMgr.GetInstance()
            resources:LoadObject("stage")
            hero = Orvik.AvatarController.LoadAvatar("").sceneObject
            effects = Orvik.FXEffectMgr.GetInstance()
            function near(vector, x, y, z)
                assert(Vector3.Distance(vector, Vector3.New(x, y, z)) < 0.001, tostring(vector))
            end
            function part(name) return fx.transform:Find(name) end)");
    }
};

TEST_F(EffectScripts, AllElevenPlayersFollowAnAvatarAndPlayTheSameWayFromThePool) {
    for (int round = 0; round < 2; ++round) {
        const Testing::Recorder heard;
        // In the first round previous is nil; in the second the pool must hand back the same
        // instance. The hero moves after the follow target is set, so the orb's x of -1 proves the
        // following.
        Lua(R"(
            hero.transform.position = Vector3.New(0, 0, 0)
            local previous = fx
            fx = effects:Create("efx_all@a")
            assert(not previous or fx == previous)
            assert(#fx.ListBaseFXEffect == 11 and fx:GetFX("sparks") == fx.ListBaseFXEffect[1] and not fx:GetFX("no"))
            fx:SetFollowTarget(hero, Vector3.New(0, 0.5, 0))
            fx:SetLifeOverEvent(function() print("over") end)
            hero.transform.position = Vector3.New(-1, 0, 0))");
        // The first frame is not yet slowed.
        Step(7, 0.125);
        // The effect is now 0.125 + 6 * 0.0625 = 0.5 s old, as it halves the time scale after its
        // first frame. firstPose is set in the first round and kept, so the second round must
        // reach the same pose at the same age.
        Lua(R"(
            assert(fx.IsPlaying and Orvik.GameTimeMgr.TimeScale == 0.5)
            local orb = part("orb")
            near(orb.position, -1, 2.5, 0)
            near(orb.eulerAngles, 0, 45, 0)
            near(orb.localScale, 0.75, 0.75, 0.75)
            local material = orb:GetComponent(typeof(Engine.Renderer)).material
            assert(material:GetFloat("_Value") == 3 and material.mainTextureOffset.x == 1)
            local pose = part("ghost/hips/chest/arm_l").localEulerAngles
            firstPose = firstPose or pose
            assert(pose.magnitude > 1)
            near(pose, firstPose.x, firstPose.y, firstPose.z))");
        const Picture picture = Shoot();
        EXPECT_GT(CountPixels(picture, IsColor({0.5f, 0, 0.5f})), 1000);
        EXPECT_GT(CountPixels(picture, testing::Field(&Color32::r, 255)), 500);
        EXPECT_GT(std::ranges::max(heard.samples), 0.01);

        // Twelve more steps at half speed add 0.75 s and bring the age to 1.25 s, the end of its
        // life.
        Step(12, 0.125);
        EXPECT_THAT(TakePrinted(), ElementsAre("over"));
        Lua("assert(fx.IsOver and not fx.sceneObject.active and Orvik.GameTimeMgr.TimeScale == 1)");
    }
}

TEST_F(EffectScripts, AChainStretchesBetweenTwoMovingObjects) {
    Lua(R"(
        foe = Orvik.AvatarController.LoadAvatar("").sceneObject
        fx = effects:CreateChainLine("efx_all@a", "bolt", hero, foe, Vector3.New(0, 1, 0), Vector3.New(0, 1.5, 0)))");
    std::vector<float> widths;
    for (const int x : {2, 4}) {
        SetGlobal("x", x);
        Lua("hero.transform.position, foe.transform.position = Vector3.New(-x, 0, -1), Vector3.New(x, 0, -1)");
        Step(5);
        Lua(R"(near(part("head").position, -x, 1, -1) near(part("tail").position, x, 1.5, -1))");
        widths.push_back(ExtentOf(Shoot(), IsColor({0, 1, 0})).width);
    }
    // The ends are 4 units apart in the first shot and 8 in the second, so the green bolt must be
    // about twice as wide.
    EXPECT_NEAR(widths[1] / widths[0], 2, 0.2);

    // Taken back, it has forgotten the two.
    Lua(R"(
        fx:Stop()
        effects:PlayChainEfx("efx_all@a", "bolt", 2, Vector3.New(1, 2, 3), Vector3.New(4, 5, 6)))");
    // The hero still stands at x = -4, so a chain that remembered it would put its head there and
    // not at (1, 2, 3). The old fx handle is checked, which shows that the instance was reused.
    Step();
    Lua(R"(
        assert(fx.IsPlaying and fx.Size == 2)
        near(part("head").position, 1, 2, 3)
        near(part("tail").position, 4, 5, 6))");
}

TEST_F(EffectScripts, EveryWayToPlaceAnEffectUsesThePreCreatedInstance) {
    SetGlobal("item", &ShowView(R"({"name": "icon", "rect": {"position": [100, 50]},
        "components": [{"type": "UIItem", "mUpdateKey": "icon"}]})"));
    SetGlobal("root", GameUIMgr::UIRoot());
    // Since fx is assigned once and playsAt disposes of it after each check, the next call must
    // take that same instance from the pool for the asserts to hold. The vector turn doubles as a
    // position under SetParent. Without a UI item the effect lands on the UI root, and a nil name
    // yields no chain.
    Lua(R"(
        local name, spot, turn = "efx_all@a", Vector3.New(1, 2, 3), Vector3.New(0, 90, 0)
        effects:PreCreate(name)
        assert(resources:GetResPoolInfo():find(name, 1, true))
        fx = effects:Create(name, 3, spot, turn)
        local function playsAt(place, size)
            assert(fx.IsPlaying and fx.Size == size)
            near(fx.transform.position, place.x, place.y, place.z)
            fx:Dispose()
        end
        playsAt(spot, 3)

        item = item:GetUI("icon")
        effects:PlayFXEffectOnUI(name, item)
        playsAt(item.transform.position, 1)
        effects:PlayFXEffectOnUI(name, nil)
        playsAt(root.transform.position, 1)
        effects:PlayFXEffect(name, 2, spot, turn, nil)
        playsAt(spot, 2)
        effects:Create(name, 2):SetParent(hero, turn)
        playsAt(turn, 2)
        effects:Create(name):Play(spot, turn, nil)
        playsAt(spot, 1)

        effects:PlayChainEfx("null", "bolt", 1, spot, spot)
        assert(not effects:CreateChainLine(nil, "bolt", hero, hero, spot, spot))
        effects:AddToDelayList(0.5, name, 1, spot, turn, function() print("over") end))");
    // Half a second hidden, then 1.25 s of life at half speed.
    StepSeconds(2.75);
    // The end is due at about 0.5 + 1.25 / 0.5 = 3 s, so at 2.75 s the callback must still be
    // silent.
    EXPECT_THAT(TakePrinted(), testing::Not(testing::Contains("over")));
    StepSeconds(1);
    EXPECT_THAT(TakePrinted(), ElementsAre("over"));
}

TEST_F(EffectScripts, ADelayedEffectWaitsHiddenThenPlaysOnceAndCallsBackOnce) {
    AddBundle("efx_cube@a", R"({"components": [{"type": "FXController", "Life": 0.5},
        {"type": "MeshRenderer", "shape": "Cube", "materials": [{"shader": "Engine/Unlit", "_Color": [1, 0, 1]}]}]})");
    Lua(R"(
        function watch()
            local object = Engine.SceneObject.Find("efx_cube@a")
            if object and object:GetComponent(typeof(Orvik.FXController)).IsPlaying then shown[#shown + 1] = frame end
        end)");
    // The second round takes the first one's instance back from the pool.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Lua(R"(
            shown = {}
            effects:AddToDelayList(1, "efx_cube@a", 1, Vector3.New(0, 1, 0), Vector3.New(0, 0, 0),
                                   function() print("over " .. frame) end))");
        std::vector<int> purple;
        for (int frame = 1; frame <= 80; ++frame) {
            // The frame number is set before the step so that a callback fired within the step
            // prints the right one.
            SetGlobal("frame", frame);
            Step(1, 0.033);
            Lua("watch()");
            // Shots fall on frames 5, 15, 25 and so on up to 75. The cube plays on frames 31 to
            // 46, so the shots at 35 and 45 are the two that show it.
            if (frame % 10 == 5) purple.push_back(CountPixels(Shoot(), IsColor({1, 0, 1})));
        }
        // A second is 30.3 steps of 0.033 s, and the life of half a second 15.2 more.
        std::string frames;
        for (int frame = 31; frame <= 46; ++frame) frames += (frames.empty() ? "" : " ") + std::to_string(frame);
        EXPECT_EQ(Eval("table.concat(shown, ' ')").ToString(), frames);
        EXPECT_THAT(TakePrinted(), ElementsAre("over 47"));
        EXPECT_THAT(purple, ElementsAre(0, 0, 0, testing::Gt(1000), testing::Gt(1000), 0, 0, 0));
        Lua(R"(assert(resources:GetResPoolInfo():find("efx_cube@a", 1, true)))");
    }
}

TEST_F(EffectScripts, ABattleStationAnswersForItsMarkersAndStandsInForMissingOnes) {
    AddBundle("field", R"({"rotation": [0, 180, 0],
        "components": [{"type": "BattleStation", "Center": {"object": "a"}, "CenterCampB": {"object": "b"},
            "PointCampA": [{"object": "a"}, null, {"object": "b"}], "PointView": [null, {"object": "b"}]}],
        "children": [{"name": "a", "position": [1, 0, 0]},
                     {"name": "b", "position": [2, 0, 0], "rotation": [0, 90, 0]}]})");
    // The station stands at x = 10 and is turned by 180 degrees, so local x = 1 becomes 9 and 2
    // becomes 8, and the 90 degrees of b become 270. Indexes out of range are clamped: -3 gives
    // the first point and 99 the last. The empty entry still counts in GetPointViewCount and gives
    // a zero position.
    Lua(R"(
        station = resources:LoadObjectComponent("field", typeof(Orvik.BattleStation))
        station:SetPosition(10, 0, 0)
        near(station.CenterPos, 9, 0, 0)
        near(station.CenterCampBPos, 8, 0, 0)
        near(station.CenterCampBEuler, 0, 270, 0)
        near(station.CenterCampBForward, -1, 0, 0)
        near(station:GetPointCampAPos(-3), 9, 0, 0)
        near(station:GetPointCampAForward(99), -1, 0, 0)
        assert(station:GetPointViewCount() == 2)
        near(station:GetPointViewPos(0), 0, 0, 0)
        near(station:GetPointViewEuler(5), 0, 270, 0))");

    // A missing marker logs an error, and the station's own position, angles or forward take its
    // place. The forward of a point in the unset camp B list is the exception and comes back as
    // zero.
    const std::pair<const char*, const char*> missing[] = {
        {"near(station:GetPointCampBPos(0), 10, 0, 0)", "getPointCampPos is Null"},
        {"near(station:GetPointCampBForward(0), 0, 0, 0)", "getPointCampForward is Null"},
        {"near(station:GetPointCampAEuler(1), 0, 180, 0)", "getPointCampEuler[1] is Null"},
        {"near(station.CenterCampAForward, 0, 0, -1)", "getForward is Null"},
    };
    for (const auto& [query, error] : missing) {
        Lua(query);
        ExpectError(error);
    }
}

}  // namespace
}  // namespace Orvik
