/*
 * Drives the engine's Lua-facing world types from scripts and checks from C++ what came of it. A
 * test starts a script or runs a Lua chunk, steps frames, taps or drags, and then reads the
 * outcome through Lua asserts, printed lines, object state or screenshot pixels. The map built by
 * AddMap serves the walking test; the avatar tests do without one. Lua globals such as hero, map
 * and camera carry state from one chunk to the next within a test, so the chunks have to keep
 * their order.
 */
#include <fmt/core.h>

#include "platform/engine/graphics/Light.h"
#include "support/script/ScriptTest.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class WorldExports : public WithScripts<WorldTest> {
protected:
    // The two colours differ in every channel, so one pixel is enough to tell which tile is on
    // screen.
    static constexpr Color kWest{0.4f, 0.6f, 0.3f}, kEast{0.8f, 0.7f, 0.4f};

    // Two tiles of 16 by 52.6. The cells are 2 wide; a wall stands on cell (4, 1) and cell (4, 2), and the east is
    // state 2.
    void AddMap() {
        // Digit x of row y is the state of cell (x, y), and 0 is the wall. MapSize 32 by 18 over
        // 16 by 9 digits gives cells of 2 by 2. State 2 starts at x = 5, which is world x = 10,
        // well before the seam between the two pictures at x = 16.
        std::string grid;
        for (int y = 0; y < 9; ++y) grid += y == 1 || y == 2 ? "1111022222222222" : "1111122222222222";
        // The ground is turned by -70 about x, so a tile 52.63 long covers 52.63 * cos 70° = 18.0
        // of world z, the depth given in MapSize. Its centre at 26.31 is half its length, which
        // puts the near edge at 0.
        const auto tile = [](const char* name, int x) {
            return fmt::format(R"({{"name": "{}", "position": [{}, 0, 26.31], "rotation": [90, 0, 0],
                "scale": [16, 52.63, 1], "components": [{{"type": "MeshCollider"}},
                {{"type": "MeshRenderer", "shape": "Quad", "materials": [{{"shader": "Engine/Unlit"}}]}}]}})",
                               name, x);
        };
        AddTexture("west", 4, 4, kWest);
        AddTexture("east", 4, 4, kEast);
        AddBundle("map_field", fmt::format(R"({{"components": [{{"type": "SceneMap", "MapSize": [32, 18],
            "SerializeMapGridData": "{}", "MapPixelSize": [2048, 1024], "ListMapTextureName": ["west", "east"],
            "MapGrid": [{{"object": "ground/west"}}, {{"object": "ground/east"}}]}}],
            "children": [{{"name": "ground", "rotation": [-70, 0, 0], "children": [{}, {},
                {{"position": [9, 0.2, 11.7], "scale": [1, 0.4, 9],
                  "components": [{{"type": "MeshRenderer", "shape": "Cube"}}]}}]}}]}})",
                                           grid, tile("west", 8), tile("east", 24)));
    }
};

// The hero starts in cell (1, 2) and is sent to cell (6, 3). The wall closes column 4 in rows 1
// and 2, so the route first drops to (2, 3) and then runs along row 3, where column 4 is open.
TEST_F(WorldExports, ATapSendsTheHeroRoundAWall) {
    AddMap();
    AddStage("stage", R"("position": [0, 0, 0])",
             R"("orthographic": true, "orthographicSize": 3.6, "nearClipPlane": -100)");
    // OnMainStart works in order of dependence: the map is loaded and started before navigation
    // and camera receive it, and the hero is placed with the map's own conversion from cell to
    // world. A tap comes back as E_RAYCAST_HIT, whose point is converted to a map point before the
    // hero is driven there. The callback of that drive sets the global on which the test waits.
    StartScripts(R"(
        function OnMainStart()
            local resources = Orvik.ResourceMgr.GetInstance()
            resources:LoadObject("stage")
            map = resources:LoadObjectComponent("map_field", typeof(Orvik.SceneMap))
            map:OnStart()
            navigation = Orvik.ASNavigationMgr.GetInstance()
            navigation:SetSceneMap(map)
            camera = Orvik.MapCameraController.CreateToMainCamera()
            camera:SetSceneMap(map)

            hero = Orvik.AvatarController.LoadAvatar("")
            hero.Motion:SetPosition(map:AStarToWorldPoint(1, 2, 0))
            hero.Motion.UseAction, hero.Motion.UseStateTrack = true, true
            hero.Motion:SetPathPointChangeEvent(function(_, point)
                local cell = map:WorldToAStarPoint(point)
                print("towards", cell.x, cell.y)
            end)
            camera:SetTarget(hero.sceneObject)
        end

        function OnHandleEventMsg(key, subject, old, new)
            if key == "E_RAYCAST_HIT" then
                navigation:DriveAvatarOnMap(hero, map:WorldToMapPoint(subject.point), function(avatar)
                    arrived = avatar == hero
                end)
            elseif key == "E_AVATAR_MSTATE_CHANGE" then
                print("ground", old, new)
            end
        end

        function IsEastShown() return map.MapGrid[2]:GetComponent(typeof(Engine.Renderer)).enabled end
    )");
    Step(2);
    // Half the view is 3.6 high and 3.6 * 1280 / 720 = 6.4 wide. The hero stands further left than
    // that, so a camera at 6.4 has been held back to keep the view's left edge at x = 0. The view
    // then ends at 12.8, short of the east tile, which is therefore switched off.
    Lua("assert(math.abs(camera:GetPosition().x - 6.4) < 0.001 and not IsEastShown())");

    // With cells 2 wide, x = 12.5 falls into column 6.
    Tap(Vector2(Camera::Main()->WorldToScreenPoint({12.5f, 0, 19})));
    StepSeconds(1);
    Lua("assert(hero.Actions:CheckIfPlay('run') and hero.Forward.x > 0.3)");
    EXPECT_THAT(Shoot().At(10, 10), IsColor(kWest));
    StepUntil([] { return Eval("arrived") == Value(true); });
    // The ground changes between the path points because the border at column 5 is crossed on the
    // way from (2, 3) to (6, 3).
    EXPECT_THAT(TakePrinted(), ElementsAre("towards\t2\t3", "towards\t6\t3", "ground\t1\t2", "towards\t6\t3"));

    // At arrival the hero may still be turning and the camera still following, so both get time to
    // settle. With the camera near x = 12.5 the view reaches to about 18.9, past the seam at 16,
    // and the east tile has to be enabled and visible at the right edge.
    StepSeconds(3);
    Lua("assert(hero.Actions:CheckIfPlay('idle') and hero.Motion.IsTurnStop and IsEastShown())");
    Lua("assert(math.abs(camera:GetPosition().x - hero.PosPoint.x) < 0.01)");
    EXPECT_THAT(Shoot().At(1270, 10), IsColor(kEast));
}

TEST_F(WorldExports, AScriptDressesAnAvatarAndHearsItsActions) {
    AddBundle("hat", R"({"components": [{"type": "MeshRenderer", "materials": [{"shader": "Engine/Unlit"}]}]})");
    StartScripts("function OnHandleEventMsg(key, type, _, avatar, id) print(key, type, avatar.ParamID, id) end");
    // The hat is removed by its instance ID and then added both inside a table and alone, which
    // covers the two forms that AddRender accepts. A negative DistanceBounds reads back as its
    // absolute value. The unknown cull type raises a Lua error, so it goes through pcall;
    // otherwise the chunk would end there.
    Lua(R"(
        hero = Orvik.AvatarController.LoadAvatar("")
        hero.ParamID = "7"
        local points, render = hero.MarkPoints, hero.Render
        points:AddWidget("hat", "top", "hat")
        points:AddWidget(Engine.SceneObject.New("ring"), "hand_l")
        local hat = render:GetMeshRender("hat")
        render:RemoveRenderBaseID(hat.sceneObject:GetInstanceID())
        assert(render:GetMeshRender("hat") == nil)
        render:AddRender({hat}, 5)
        render:AddRender(hat, 6)
        render:SetTransparent(true, "Engine/Transparent")
        render:SetBounceColor(Color.New(1, 0, 0, 1), 0.2, "_Color")

        hero.Motion.DistanceBounds = -0.5
        hero.Motion:AddSubPathPoint({Vector3.New(3, 0, 0), Vector3.New(3, 0, 3)}, nil)
        assert(hero.Motion.DistanceBounds == 0.5 and #hero.Motion:GetPathPoints() == 2)
        hero.Actions:Play("idle")
        hero.Actions:PlayToQueue("idle;run")
        hero.Actions:Play("attack", true, function() print("done") end)
        assert(not pcall(hero.Actions.SetAnimationCullType, hero.Actions, "Sometimes"))

        hero.AttachedController = hero
        assert(hero.AttachedController == nil)
    )");
    // Attaching the hero to itself is reported but not raised, which lets the chunk run on to its
    // last assert. The report is collected here.
    ExpectError("cannot be attached to itself");
    StepSeconds(1);
    // The hit event is sent while the attack plays, hence before the callback at its end prints.
    // The 7 is the ParamID set in the chunk and shows that the event carries its avatar.
    EXPECT_THAT(TakePrinted(), ElementsAre("E_AVATAR_ACTION_EVENT\thit\t7\t0", "done"));
}

TEST_F(WorldExports, PartsWithoutAnAvatarDoNoHarm) {
    StartScripts();
    // Two sets of parts go through the same calls: those kept from a hero whose object has been
    // destroyed, and those made by New that never had one. Both tables must list motion, render,
    // actions and points in this order, because unpack assigns them by position.
    Lua(R"(
        local hero = Orvik.AvatarController.LoadAvatar("")
        local kept = {hero.Motion, hero.Render, hero.Actions, hero.MarkPoints}
        hero.sceneObject:Destroy()
        local made = {Orvik.AvatarMotion.New(), Orvik.AvatarRender.New(), Orvik.AvatarAction.New(),
                      Orvik.AvatarMarkPoint.New()}
        for _, parts in ipairs({kept, made}) do
            local motion, render, actions, points = unpack(parts)
            motion:SetDestination(Vector3.one, nil)
            motion:TurnToPoint(Vector3.one)
            render:SetGrey(true)
            render:DrawAffterImage(1)
            actions:AddAction("wait")
            actions:Play("wait", true)
            for _ = 1, 3 do motion:OnUpdate() render:OnUpdate() actions:OnUpdate() end
            assert(points:Find("root") == nil and render:CreateModel("copy", "", Color.white, "") == nil)
        end

        local capsule = Orvik.AvatarCapsule.New()
        capsule:Resize(2)
        assert(capsule.radius == 1 and capsule:Copy().height == 2 and capsule.TopHeight == 1)
    )");
}

TEST_F(WorldExports, AScriptWorksTheLightTheStickAndAModelInAView) {
    SpawnCamera({0, 1, -5}, {0, 1, 0});
    UIView& view = ShowView(R"({"components": [{"type": "UIModel", "mUpdateKey": "stand"}]})");
    StartScripts("function OnHandleEventMsg() end");
    SetGlobal("view", &view);
    // Called before GlobalLight is spawned, so the manager has to cope with a scene that has no
    // light. OnStart follows in the next chunk, once the light exists.
    Lua("lights = Orvik.LightMgr.GetInstance() lights:SetActive(false)");
    const auto& light = *Spawn(R"({"name": "GlobalLight", "components": [{"type": "Light"}]})").GetComponent<Light>();
    // The ray through the middle of the screen meets the hero's capsule within 10 units but not
    // within 1, so the length given does limit it. The stick's callback stores the vector only
    // while IsPress is true; the assert after the drag thus checks that flag as well.
    Lua(R"(
        lights:OnStart()
        lights:SetLightPositon(Vector3.New(10, 20, 30))
        lights:SetLightColor(Color.New(1, 0, 0, 1))

        local hero, rays = Orvik.AvatarController.LoadAvatar(""), Orvik.RayCastMgr.GetInstance()
        assert(rays:GetRayHitScreenPoint(Vector3.New(640, 360, 0), 10).collider == hero.Capsule.ColliderCapsule)
        assert(rays:GetRayHitScreenPoint(Vector3.New(640, 360, 0), 1) == nil)
        view.stand = hero.sceneObject
        assert(view.stand:GetAvatarController() == hero)

        local stick = Engine.SceneObject.New("stick"):AddComponent(typeof(Orvik.JoystickController))
        stick:SetEventJoyPressMove(function(vector) if stick.IsPress then moved = vector end end)
    )");
    Drag({100, 100}, {100, 300});
    Lua("assert(moved == Vector3.New(0, -10, -1))");
    // Despite its name, SetLightPositon turns the light: its three numbers come back as Euler
    // angles.
    EXPECT_THAT(light.transform().EulerAngles(), IsNear(Vector3(10, 20, 30)));
    EXPECT_EQ(light.color, (Color{1, 0, 0}));
}

}  // namespace
}  // namespace Orvik
