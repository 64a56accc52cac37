/*
 * Drives the core managers from Lua: timers, dates, messages, settings, saved data, motion curves
 * and the linked nodes of a polation set. A chunk sets the work up and asserts what is known at
 * once; C++ then steps frames and compares the printed lines in order, because timers and delayed
 * messages fire later. Names that a later chunk reads have to be globals, since locals end with
 * their chunk.
 */
#include "orvik/core/CurvePackage.h"
#include "orvik/core/Ports.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class CoreFromLua : public ScriptTest {
protected:
    CoreFromLua() { StartScripts(); }
};

TEST_F(CoreFromLua, TimersAndDates) {
    // The local endless is declared before it is assigned so that the callback captures it; in a
    // single statement the inner name would mean a global and print false. 365 days counted from
    // year 1 land on the first day of year 2, and 6e8 units make one minute, so 1e7 make a second.
    Lua(R"(
        local clock = Orvik.GameTimeMgr
        local timers = clock.GetInstance().Timers
        local endless
        endless = timers:Add(0.1, function(id) print(id == endless) timers:Remove(id) end, false, -1)
        timers:Add(0.1, function() print("unscaled", clock.DeltaTime) clock.TimeScale = 1 end, true)
        clock.TimeScale = 0

        local time = clock.TimestampToDateTime(86400 * 365, true)
        assert(time.Year == 2 and time:ToString("MM-dd") == "01-01")
        assert(clock.DateTimeToTimestamp(clock.TimestampToDateTime(1700000000, false)) == 1700000000)
        assert(clock.FormatDateTime(6e8, "mm:ss") == "01:00" and #clock.FormatDateTime("yyyy") == 4)
        assert(#clock.GetOneTimeArray("0") == 7 and not pcall(clock.GetOneTimeArray, "soon")))");
    StepSeconds(1);
    // Time scale 0 holds the first timer back, so the unscaled one fires first, sees a DeltaTime
    // of 0 and sets the scale to 1. The repeating timer then prints once and removes itself.
    EXPECT_THAT(TakePrinted(), ElementsAre("unscaled\t0", "true"));
}

TEST_F(CoreFromLua, OnAFixedStepRealAndGameTimeTimersFireOnTheSameFrames) {
    Lua(R"(
        local timers = Orvik.GameTimeMgr.GetInstance().Timers
        frames = {[true] = {}, [false] = {}}
        for _, real in ipairs{true, false} do
            timers:Add(0.1, function() table.insert(frames[real], Engine.Time.frameCount) end, real, -1)
        end)");
    Step(60, 0.05);
    // Sixty steps give 20 firings, one in three frames, though 0.1 s is two steps. Comparing the
    // joined frame numbers also catches timers that fire equally often but on different frames.
    Lua(R"(
        local real, game = table.concat(frames[true], " "), table.concat(frames[false], " ")
        assert(#frames[false] == 20 and real == game, real .. " against " .. game))");
}

TEST_F(CoreFromLua, MessagesReachLuaFunctionsUntilTheyAreRemoved) {
    Lua(R"(
        local bus = Orvik.MessageMgr.GetInstance()
        local function hear(key, message) print(key, message.gold) end
        bus:AddReceicer("bag", hear)
        bus:Send("bag", "loot", {gold = 5})
        bus:RemoveReceicer("bag", hear)
        bus:Send("bag", "lost", {})
        bus:SendDelay("LuaEventMsg", "E_LATE", "x", 0.1)
        bus:SendArgs("LuaEventMsg", "E_ARGS", {1, "two"})

        local object = Engine.SceneObject.New("lamp")
        Orvik.MessageMgr.SendMessage(object, "Unknown", "ignored")
        Orvik.MessageMgr.SendMessage(object, "SetObjectActive")
        assert(not object.active))");
    StepSeconds(1);
    // E_LATE was sent before E_ARGS but waits 0.1 s, so it comes last. SendArgs spreads its table
    // into separate arguments.
    EXPECT_THAT(TakePrinted(), ElementsAre("loot\t5", "E_ARGS\t1\ttwo", "E_LATE\tx"));
}

TEST_F(CoreFromLua, SettingsAndLocalData) {
    LoadSettings("[APP]\nVENDOR_NAME=shop");
    mFolder.Write("home/Locals/progress", "[lvl=1]\nscore=5\n");
    // Save is called on a new manager although the values were set through GetInstance, so the two
    // must share their data.
    Lua(R"(
        local settings = Orvik.GlobalSettings
        assert(settings.VendorName == "shop" and settings.GetGlobalValue("APP", "VENDOR_NAME") == "shop")
        assert(settings.Platform == "android" and settings.ASSET_PKGS[2] == "part1" and settings.ScreenInfo == "1280720")
        settings.SafeOffset = 4
        assert(settings.SafeOffset == 4 and not pcall(function() settings.IsAppNumB = true end))
        assert(settings.InitGlobalSettings == nil)
        settings.CheckNeedUpgrade(print)

        local data = Orvik.LocalDataMgr.GetInstance()
        data:SetValue("save", "hero", "level", 3)
        data:SetValue("save", "hero", "#lost", 4)
        Orvik.LocalDataMgr.New():Save("save")
        assert(data:GetValue("progress", "lvl=1", "score") == "5")
        data:SetValue("progress", "lvl=1", "score", 6)
        data:Save("progress"))");
    EXPECT_THAT(TakePrinted(), ElementsAre("false"));
    EXPECT_EQ(mFolder.Read("home/Locals/save"), "[hero]\nlevel=3\n");
    // The header line with an equals sign in it comes back twice, while the score is replaced, not
    // added again.
    EXPECT_EQ(mFolder.Read("home/Locals/progress"), "[lvl=1]\n[lvl=1]\nscore=6\n");
    ExpectError("the key \"#lost\" would not read back");
}

TEST_F(CoreFromLua, MotionCurvesAndMaths) {
    SceneObject& package = Spawn(R"({"components": [{"type": "CurvePackage", "Curves": [
        {"Name": "double", "Curve": [[0, 0], [1, 2]]}]}]})");
    Ports::Get().loadCurvePackage = [&](const std::string&) { return package.GetComponent<CurvePackage>(); };
    // After 0.5 s of 2 s the progress is 0.25, which the curve from 0 to 2 turns into 0.5. The
    // ball ends at (3, 0, 4), so the callback prints a distance of 5.
    Lua(R"(
        local motion = Orvik.MotionMgr.GetInstance().TransMotion
        motion:SetCurvePackage("curves")
        local own = Orvik.Polater.New(2, false, motion:GetPolationCurve("double"), nil, nil)
        own:Run(0.5, 0)
        assert(own.Value == 0.5 and not own.IsOver)

        local ball = Engine.SceneObject.New("ball"):AddComponent(typeof(Orvik.BaseController))
        ball:SetScale(Vector3.New(1, 2, 3))
        assert(Orvik.MathX.VectorScaleSize(ball.transform.localScale) == 2)
        local goal = Vector3.New(3, 0, 4)
        motion:AddPosition(ball.transform, Vector3.New(0, 0, 0), goal, 0.5, 0, function()
            print(Orvik.MathX.Distance(ball.transform.position, Vector3.New(0, 0, 0)))
        end)

        local position, velocity = Orvik.MathX.SmoothDamp3(Vector3.New(0, 0, 0), goal, Vector3.New(0, 0, 0), 1)
        assert(position.x > 0 and velocity.z > 0)
        assert(Orvik.MathX.VectorEquals(Vector2.New(1, 2), Vector2.New(1, 2))))");
    StepSeconds(1);
    EXPECT_THAT(TakePrinted(), ElementsAre("5"));
}

TEST_F(CoreFromLua, NoMisuseOfLinksOrManagersCrashesOrHangs) {
    // The links are bent as a script could bend them: a node that follows itself, a foreign node,
    // a cut head. The Run inside a running step must not print a second "stepped", and the polater
    // added after the disposing one must not run.
    Lua(R"(
        local set = Orvik.Polation.New()
        local function add(onValue)
            local polater = Orvik.Polater.New(1, false, nil, onValue, nil)
            set:Add(polater)
            return polater
        end
        local a, b = add(), add()
        add(function() print("stepped") set:Run(1, 1) end)
        a.Next = a
        Orvik.Node.New("stranger"):AttachTo(b)
        local head = b.Previous
        head.Next = nil
        b:Dispose()
        add(function() set:Dispose() end)
        add(function() print("disposed") end)
        set:Run(0.1, 0.1)
        a:Dispose()
        set = nil
        collectgarbage()
        assert(not IsAlive(head) or head.Next == head)

        local clock = Orvik.GameTimeMgr.New()
        clock.Timers:Add(0, function() print("second clock") end, true)
        clock:OnStart()
        Orvik.MotionMgr.New():OnStart()
        Orvik.MessageMgr.New():SendDelay("nobody", 1, 2, 0.01))");
    // The first chunk's locals are out of reach by now, so this collection can take them before
    // the frames run.
    Lua("collectgarbage()");
    Step(3);
    EXPECT_THAT(TakePrinted(), ElementsAre("stepped", "second clock"));
}

}  // namespace
}  // namespace Orvik
