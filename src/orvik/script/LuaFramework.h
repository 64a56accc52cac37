#pragma once

#include <atomic>
#include <memory>

#include "orvik/core/Lifecycle.h"
#include "platform/engine/scene/Routine.h"

namespace Binding {
class LuaFunction;
class LuaState;
}  // namespace Binding

namespace Orvik {

class LuaModules;

// The Lua host: it owns the one interpreter, starts the game's scripts, steps them every frame and hands them the
// framework's events.
//
// The module files load on a worker thread while frames go on. They may use every exported class, and whatever calls
// into the scripts meanwhile is held and delivered in order when the loading has ended.
class LuaFramework final : public Object, public IManager, public IRunable {
public:
    static LuaFramework& GetInstance();

    // Ends with the host on the runner list. An error in a base script, in "Main.lua" or in OnInitFramework ends it
    // early; one in a module file only ends the loading of modules.
    Routine InitFrameworkModules();
    // A script's error goes to the caller.
    void OnMainStart();
    // Nothing when there is no such global function. A script's error goes to the caller.
    void CallLuaFunction(const std::string& method);

    // Both call the scripts' OnHandleEventMsg, and log its error. The second is the receiver "LuaEventMsg": it spreads
    // an array, and a clickable's extension parameters, into separate arguments.
    void SendLuaEventMsg(const Value& eventkey, const Value::Array& args);
    void OnHandleEventMsg(const Value& eventkey, const Value& param);

    void SetDebugEvent(bool value);
    void LuaGC();
    // Closes the interpreter for good. The callbacks that the framework still holds do nothing from then on.
    void Reset();
    void Dispose() { Reset(); }

    bool IsLuaFrameworkInit() const { return isLuaFrameworkInit; }
    static std::string LuaRoot();
    // Null before the start and after Reset. Mind LuaState::IsLentOut.
    Binding::LuaState* State() const { return mLuastate.get(); }
    Binding::LuaFunction* LFHandleNetMsg() const { return lfHandleNetMsg; }
    Binding::LuaFunction* LFHandleEventMsg() const { return lfHandleEventMsg; }

    void OnApplicationPause(bool state) override;
    void OnApplicationQuit() override { Reset(); }
    void Run(float deltaTime, float unscaleDeltaTime) override;

private:
    LuaFramework();
    ~LuaFramework() override;

    void OpenState(LuaModules& modules);
    void BindingBaseStart();
    void LoadLuaFile(const std::string& rootPath, const std::string& absName);
    void RunMainScript();
    void LoadModulesInBackground(LuaModules modules);
    // On the worker thread.
    void InitLuaModules(Binding::LuaState& state, const LuaModules& modules);
    void UpdateMouseInput();
    bool CanHandleEvents() const;
    Binding::LuaState& RunningState() const;

    std::unique_ptr<Binding::LuaState> mLuastate;
    Ref<Binding::LuaFunction> lfHandleNetMsg;
    Ref<Binding::LuaFunction> lfHandleEventMsg;
    std::atomic<bool> isLuaFrameworkInit = false;
    std::atomic<bool> mIsClosing = false;
};

}  // namespace Orvik
