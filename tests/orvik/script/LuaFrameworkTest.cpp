/*
 * Drives the Lua host through its life: the main script, the loading of modules, frames, events,
 * and disposal or shutdown. Scripts are written to disk before StartScripts, and what they print
 * or raise is then collected and compared in order. Much of it is about containment, that is, how
 * much a failing module, handler, update or timer takes down with it. Events enter through
 * MessageMgr and come out in the script function OnHandleEventMsg.
 */
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/core/Timer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Files.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LuaHost : public ScriptTest {
protected:
    // Goes through MessageMgr rather than calling the host, so the tests also cover the host's
    // subscription to kLuaEventMsg.
    static void Send(const Value& key, const Value& param) { MessageMgr::GetInstance().Send(kLuaEventMsg, key, param); }

    LuaFramework& mHost = LuaFramework::GetInstance();
};

TEST_F(LuaHost, ModulesLoadBetweenTheTwoEntryPointsByGroupAndThenByName) {
    // Written out of order on purpose. A folder's own files load before those of its subfolders,
    // so datas/z.lua precedes datas/items/b.lua. Four files must stay unloaded: old.LUA,
    // preset.lua, whose slot the main script has already filled, ui/bag.lua and top.lua.
    for (const std::string file : {"works/a.lua", "modelx/m.lua", "datas/items/b.lua", "datas/z.lua", "datas/a.lua",
                                   "datas/old.LUA", "datas/preset.lua", "ui/bag.lua", "top.lua"}) {
        WriteScript("Lua/" + file, "print('" + file + "') return 5");
    }
    StartScripts(R"(
        Lua.datas.preset = 1
        function OnInitFramework() print("init") end
        function OnMainStart() print("start") end
    )");
    EXPECT_THAT(TakePrinted(), ElementsAre("init", "datas/a.lua", "datas/z.lua", "datas/items/b.lua", "modelx/m.lua",
                                           "works/a.lua", "start"));
    // Lua.ui exists but stays empty, and its module is loaded on demand by require. Requiring
    // "ffi" must fail just as a missing module does.
    Lua(R"(
        assert(Lua.datas.items.b == 5 and Lua.datas.items == lm_package["Lua.datas.items"] and lm_package.Lua == Lua)
        assert(next(Lua.ui) == nil and require("ui.bag") == 5)
        assert(not pcall(require, "ffi") and not pcall(require, "missing"))
    )");
}

TEST_F(LuaHost, ABrokenModuleEndsTheLoadingButNotTheStart) {
    WriteScript("Lua/datas/a.lua", "return 1");
    WriteScript("Lua/define/broken.lua", "\nreturn return");
    WriteScript("Lua/works/c.lua", "return 3");
    StartScripts();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Runtimes/Lua/define/broken.lua: broken.lua:2:")));
    EXPECT_TRUE(mHost.IsLuaFrameworkInit());
    Lua("assert(Lua.datas.a == 1 and Lua.works.c == nil)");
}

TEST_F(LuaHost, ABrokenMainScriptEndsTheStart) {
    // OnUpdate is defined before the assertion fails, so the three frames that follow would print
    // if the host still called it.
    StartScripts("function OnUpdate() print('update') end \n assert(false, 'no')");
    Step(3);
    ExpectError("Main Lua Load Failed: Main.lua:2: no");
    EXPECT_FALSE(mHost.IsLuaFrameworkInit());
    EXPECT_THAT(TakePrinted(), IsEmpty());
}

TEST_F(LuaHost, FramesGoOnWhileModulesLoadAndWhatFallsDueIsDeliveredAfterwards) {
    // The loop can end only if the frame count rises while the module is still running, so a host
    // that blocked frames during loading would hang here.
    WriteScript("Lua/works/slow.lua", R"(
        local last = Engine.Time.frameCount + 5
        while Engine.Time.frameCount < last do Engine.SceneObject.New():Destroy() end
        print("loaded")
    )");
    // Fires while slow.lua is still looping. Both events must wait until it has printed "loaded"
    // and keep their order, although the application is paused between them.
    GameTimeMgr::GetInstance().Timers().Add(
        0.15f,
        [](const Value&) {
            Send("E_FIRST", 1);
            Application::SetPaused(true);
            Send("E_SECOND", 2);
        },
        true);
    StartScripts();
    EXPECT_THAT(TakePrinted(), ElementsAre("loaded", "E_FIRST\t1", "E_SECOND\t2"));
}

TEST_F(LuaHost, QuittingWhileAModuleStillRunsIsQuiet) {
    WriteScript("Main.lua", "");
    WriteScript("Lua/works/endless.lua", "print('running') while true do end");
    // Added as a routine and stepped by hand, because a module that does not end would keep a run
    // to completion from returning.
    GameMain::AddRoutine(mHost.InitFrameworkModules());
    StepUntil([&] { return !TakePrinted().empty(); });
    Application::Shutdown();
    EXPECT_FALSE(mHost.IsLuaFrameworkInit());
}

TEST_F(LuaHost, EventsArriveSpreadAndAFailingHandlerHarmsNobody) {
    StartScripts("function OnHandleEventMsg(key, ...) assert(key ~= 'E_BAD', 'refused') print(key, ...) end");
    Send("E_ONE", Vector2(1, 2));
    // The array is spread into separate arguments and its null arrives as nil in the middle,
    // without cutting off "three". The Vector2 stays one argument.
    Send("E_MANY", Value::Array{1, {}, "three"});
    Send("E_BAD", "");
    // A null parameter does not reach the handler: nothing is printed for E_NULL and an error is
    // recorded instead.
    Send("E_NULL", {});
    Input::PostKey(Key::Escape);
    Step();
    EXPECT_THAT(TakePrinted(), ElementsAre("E_ONE\t(1, 2)", "E_MANY\t1\tnil\tthree", "E_GAME_QUIT\t"));
    ExpectError("refused");
    ExpectError("Null reference");

    mHost.Dispose();
    Send("E_LATE", "");
    Step();
    ExpectError("lfHandleEventMsg is null,Lua Event Msg Error");
}

TEST_F(LuaHost, AFailingUpdateCostsTheRestOfThatFrameOnly) {
    StartScripts(R"(
        function OnHandleEventMsg(key) print(key) end
        function OnUpdate(scaled, unscaled) assert(not fail, "bad frame") print(("%.2f %.2f"):format(scaled, unscaled)) end
        fail = true
    )");
    Time::SetTimeScale(0.5f);
    // The quit event of this frame is lost with the failed update and is not made up for later,
    // which is why the next frame prints only its two times: 0.2 scaled by 0.5, and 0.2.
    Input::PostKey(Key::Escape);
    Step();
    ExpectError("bad frame");

    Lua("fail = false");
    Step(1, 0.2);
    EXPECT_THAT(TakePrinted(), ElementsAre("0.10 0.20"));
}

TEST_F(LuaHost, ATimerOrInterpolationThatRaisesCostsOneFrameOnly) {
    StartScripts("frames = 0 function OnUpdate() frames = frames + 1 end");
    // The timer and the motion each raise once, and each costs OnUpdate one frame, so 20 steps
    // leave 18. The motion's finishing callback must still run, and exactly once, or `finished`
    // would hold the id twice.
    Lua(R"(
        Orvik.GameTimeMgr.GetInstance().Timers:Add(0.1, function() local z = nil; z.x = 1 end, true, 1)
        finished = ""
        local motion = Orvik.MotionMgr.GetInstance().TransMotion
        id = motion:Add(0.3, false, "", function(value)
            assert(value < 1, "last step")
        end, function(id) finished = finished .. id end)
    )");
    Step(20);
    ExpectError("attempt to index");
    ExpectError("last step");
    EXPECT_EQ(Eval("frames"), 18);
    EXPECT_EQ(Eval("finished == tostring(id)"), true);
}

TEST_F(LuaHost, RawBModeRunsScrambledPrefixedScriptsFromThePackage) {
    // The temporary folder's own name holds this prefix.
    LoadSettings("[APP]\nINS_MODE=raw\nCRC=300\nRES_PREFIX=tm");
    GlobalSettings::SetIsAppNumB(true);
    WriteScript("Main.lua", "print(debug.getinfo(1).short_src, require 'ui.bag')");
    WriteScript("Lua/ui/bag.lua", "return 'bag'");
    WriteScript("Lua/tools/util.lua", "return 7");
    for (const std::string& path : Files::ListTree(GlobalSettings::ScriptPath())) {
        std::string code = Files::ReadText(GlobalSettings::ScriptPath() + path);
        // 44 equals the low byte of the CRC value set above: 300 - 256.
        for (char& byte : code) byte = static_cast<char>(byte ^ 44);
        // The prefix goes before the file name, not the path. For a path without a slash, rfind
        // gives npos, and npos + 1 wraps to 0, the start of the name.
        mFolder.Write("assets/Runtimes/" + std::string(path).insert(path.rfind('/') + 1, "tm"), code);
    }
    // With the plain scripts gone, the modules can come only from the package.
    Files::RemoveFolder(GlobalSettings::ScriptPath());

    RunRoutine(mHost.InitFrameworkModules());
    EXPECT_THAT(TakePrinted(), ElementsAre("Main.lua\tbag"));
    EXPECT_EQ(Eval("Lua.tools.util"), 7);
}

TEST_F(LuaHost, TheLoggingGlobalsRecordOnlyWhileTheConsoleIsOpenAndErrorDoesNotRaise) {
    StartScripts();
    // In these scripts error() returns, so the assert after it is reached. With the console closed
    // its text is dropped, as the final list of errors shows.
    Lua("error('unheard') assert(DEBUG_MODE == false and DEBUG_EVENT == nil)");

    Debugger::Active = true;
    mHost.SetDebugEvent(true);
    Lua(R"(
        print_tag("NET", "a", 1, true, nil)
        warn("odd", {})
        error("heard")
        TRACK_EVNET("E_SLOW", 0.0345)
        HostGC()
        assert(DEBUG_EVENT)
    )");
    // The tag is stored with its colour markup and has to be looked up in that form.
    EXPECT_THAT(Debugger::GetTagMessage("<color=green>NET</color>"), testing::EndsWith(":    a    1    true    nil\n"));
    EXPECT_THAT(Debugger::GetTagMessage("WARN"), testing::ContainsRegex("odd    table:0x[0-9A-F]+\n"));
    // The cost of 0.0345 is shown in thousandths without its fraction, as 34.
    EXPECT_THAT(Debugger::LuaEventTracker().ToString(), HasSubstr("E_SLOW   -> cost: 34"));
    EXPECT_THAT(TakeErrors(), ElementsAre("heard"));
}

}  // namespace
}  // namespace Orvik
