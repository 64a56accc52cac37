/*
 * Starts the interpreter over several frames and then drives it once per frame. The start routine
 * opens the state, runs the base scripts and "Main.lua", and lends the interpreter to a worker
 * that runs the module files; only then does the host join the runner list. Calls that may fall
 * into the loading go through WhenAtHand, which holds them until the interpreter is back. The flag
 * isLuaFrameworkInit is raised by the worker and lowered by Reset, and guards the per-frame work.
 */
#include "orvik/script/LuaFramework.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/net/CheckPointMgr.h"
#include "orvik/script/CLuaNetwork.h"
#include "orvik/script/LuaBinder.h"
#include "orvik/script/LuaConst.h"
#include "orvik/script/LuaGlobals.h"
#include "orvik/script/LuaModules.h"
#include "orvik/ui/widgets/UIMsgClickable.h"
#include "platform/runtime/Clock.h"

namespace Orvik {
namespace {

using Binding::ScriptError;
using Binding::StackGuard;

// How long a frame stands still for the module loader, which can reach the framework only then.
constexpr std::chrono::milliseconds kLoaderShareOfFrame{20};

}  // namespace

// Both are defined here because the header only forward-declares LuaState, and destroying the
// unique_ptr needs the complete type.
LuaFramework::LuaFramework() = default;
LuaFramework::~LuaFramework() = default;

LuaFramework& LuaFramework::GetInstance() {
    // Never deleted, so no destructor runs at exit. Closing the interpreter is up to Reset.
    static auto& instance = *new LuaFramework;
    return instance;
}

Routine LuaFramework::InitFrameworkModules() {
    if (isLuaFrameworkInit) {
        Debugger::Warn("LuaFramework is already Init");
        co_return;
    }
    // Lives in the coroutine across the waits: OpenState fills in its list of folders, and the
    // worker later reads that list.
    LuaModules modules;
    OpenState(modules);
    RunMainScript();
    co_await NextFrame();

    Debugger::Log("LuaFramework ->  OnFrameworkStart");
    CallLuaFunction("OnInitFramework");
    co_await NextFrame();

    // The loop below asks RunningState afresh in each round, because a Reset between two frames
    // destroys the interpreter. The call then throws and ends this routine, where a kept reference
    // would dangle.
    LoadModulesInBackground(std::move(modules));
    while (!RunningState().AwaitReturn(kLoaderShareOfFrame)) co_await NextFrame();
    co_await NextFrame();

    RunningState().Collect();
    GameMain::CollectGarbage();
    co_await NextFrame();

    GameMain::Runables().Add(this);
}

void LuaFramework::OnMainStart() {
    if (!isLuaFrameworkInit) return;
    Debugger::Log("LuaFramework ->  OnMainStart");
    CheckPointMgr::GetInstance().SendCreateDot("1007");
    CallLuaFunction("OnMainStart");
}

void LuaFramework::CallLuaFunction(const std::string& method) {
    if (!mLuastate) return;
    // The call may run later, so the name is copied. The function is looked up only at that time,
    // which lets it be one that a module file defines during the loading.
    mLuastate->WhenAtHand([&state = *mLuastate, method] {
        if (const auto function = state.GetFunction(method)) function->Call();
    });
}

void LuaFramework::SendLuaEventMsg(const Value& eventkey, const Value::Array& args) {
    // Spread turns the array into separate arguments: for {1, 2} the script's function receives
    // the key, 1 and 2.
    if (CanHandleEvents()) Debugger::Guard([&] { lfHandleEventMsg->Call(eventkey, Binding::Spread{args}); });
}

void LuaFramework::OnHandleEventMsg(const Value& eventkey, const Value& param) {
    if (const auto* arguments = param.If<Value::Array>()) return SendLuaEventMsg(eventkey, *arguments);
    if (const auto* clickable = param.As<UIMsgClickable>()) return SendLuaEventMsg(eventkey, clickable->Arguments());
    if (!CanHandleEvents()) return;
    // A null parameter is logged as an error and does not reach the script. The handler is checked
    // first, so when it is missing too, that is what gets reported.
    if (param.IsNull()) return Debugger::Exception(NullReferenceError());
    Debugger::Guard([&] { lfHandleEventMsg->Call(eventkey, param); });
}

void LuaFramework::SetDebugEvent(bool value) {
    // Before the module files have ended the value is dropped, not held back.
    if (isLuaFrameworkInit)
        mLuastate->WhenAtHand([&state = *mLuastate, value] { state.SetGlobal("DEBUG_EVENT", value); });
}

void LuaFramework::LuaGC() {
    if (mLuastate) mLuastate->WhenAtHand([&state = *mLuastate] { state.CollectGarbage(); });
}

void LuaFramework::Reset() {
    // The function references go first, while the interpreter they belong to still exists.
    lfHandleNetMsg = nullptr;
    lfHandleEventMsg = nullptr;
    // While this is set, InitLuaModules does not log the error that ends its loading, since the
    // closing itself may have caused it.
    mIsClosing = true;
    mLuastate.reset();
    mIsClosing = false;
    // Lowered after the interpreter is gone, because the worker raises the flag as its last step
    // and could undo an earlier change.
    isLuaFrameworkInit = false;
    GameMain::CollectGarbage();
}

std::string LuaFramework::LuaRoot() {
    return ScriptFiles().Root();
}

void LuaFramework::OnApplicationPause(bool state) {
    if (state) Debugger::Guard([this] { LuaGC(); });
}

void LuaFramework::Run(float, float) {
    // Reset does not take the host off the runner list. This check makes the later calls do
    // nothing, and keeps the null mLuastate from being used below.
    if (!isLuaFrameworkInit) return;
    CLuaNetwork::Loop(lfHandleNetMsg);
    mLuastate->Update(GameTimeMgr::DeltaTime(), GameTimeMgr::UnscaleDeltaTime());
    mLuastate->Collect();
    UpdateMouseInput();
}

void LuaFramework::OpenState(LuaModules& modules) {
    Debugger::Log("LuaFramework ->  Start");
    mLuastate = std::make_unique<Binding::LuaState>();
    OpenFrameworkLibs(*mLuastate);
    ScriptFiles::ServeRequire(mLuastate->Top());
    modules.CreateLuaModulesPackage(mLuastate->Top());

    Debugger::Log("LuaFramework ->  Bind");
    LuaBinder::Bind(*mLuastate);

    Debugger::Log("LuaFramework ->  OpenBaseLib");
    // The base scripts run after the binding, so they find the exported classes in place.
    BindingBaseStart();
    CLuaNetwork::Register(*mLuastate);
}

void LuaFramework::BindingBaseStart() {
    const std::string folder = LuaRoot() + LuaConst::kBaseFolder;
    for (const char* name : LuaConst::kBaseScripts) LoadLuaFile(folder, fmt::format("{}.lua", name));
    mLuastate->Start();
}

void LuaFramework::LoadLuaFile(const std::string& rootPath, const std::string& absName) {
    const Binding::Stack stack = mLuastate->Top();
    const StackGuard guard(stack);
    // On failure the error lies on top of the stack and is read while the guard is still in scope.
    if (!ScriptFiles().DoFile(stack, rootPath + "/" + absName)) throw ScriptError::FromTop(stack);
}

void LuaFramework::RunMainScript() {
    Debugger::Log("LuaFramework ->  Load Main.lua");
    const Binding::Stack stack = mLuastate->Top();
    const StackGuard guard(stack);
    if (!ScriptFiles().DoFile(stack, LuaRoot() + "Main.lua")) {
        const ScriptError error = ScriptError::FromTop(stack);
        throw ScriptError(fmt::format("Main Lua Load Failed: {}", error.what()), error.Trace());
    }
    // Both globals are read once, after "Main.lua" had its chance to define them. Assigning a new
    // function to either name later does not change what is called here.
    lfHandleNetMsg = mLuastate->GetFunction("OnHandleNetMsg");
    lfHandleEventMsg = mLuastate->GetFunction("OnHandleEventMsg");
    MessageMgr::GetInstance().AddReceicer(kLuaEventMsg, {this, &LuaFramework::OnHandleEventMsg});
}

void LuaFramework::LoadModulesInBackground(LuaModules modules) {
    Binding::LuaState& state = RunningState();
    // The closure owns the folder list, so the worker does not depend on the coroutine that
    // started it.
    state.Lend([this, &state, modules = std::move(modules)] { InitLuaModules(state, modules); });
}

void LuaFramework::InitLuaModules(Binding::LuaState& state, const LuaModules& modules) {
    const int32_t started = Clock::RealTickCount();
    try {
        modules.LoadAllLuaModulesFile(state.Top());
    } catch (const std::exception& error) {
        // A file that does not compile has no trace, whose empty line would only follow the message.
        if (!mIsClosing) TraceOf(error).empty() ? Debugger::Error(error.what()) : Debugger::Exception(error);
    }
    Debugger::Log(fmt::format("InitLuaModules Use Time: {}", Clock::TicksBetween(started, Clock::RealTickCount())));
    // Raised after a failed load as well: the game goes on with the modules that ran before the
    // error.
    isLuaFrameworkInit = true;
}

void LuaFramework::UpdateMouseInput() {
    // Sent as a message, so it takes the same way through OnHandleEventMsg as other events.
    if (Input::KeyDown(Key::Escape)) MessageMgr::GetInstance().Send(kLuaEventMsg, "E_GAME_QUIT", "");
}

bool LuaFramework::CanHandleEvents() const {
    if (!lfHandleEventMsg) Debugger::Error("lfHandleEventMsg is null,Lua Event Msg Error");
    return lfHandleEventMsg;
}

Binding::LuaState& LuaFramework::RunningState() const {
    if (!mLuastate) throw Error("The Lua host was reset while it started");
    return *mLuastate;
}

}  // namespace Orvik
