#pragma once

#include <string>
#include <vector>

#include "orvik/core/Lifecycle.h"
#include "platform/engine/scene/Routine.h"

namespace Orvik {

class CurvePackage;
class GameMain;
class Loger;

// The developer console, as the logger hosts it.
class IConsole : public Object {
public:
    virtual void OnStart() = 0;
    // About once a second, open or not.
    virtual void OnUpdate(Loger& log) = 0;
    virtual void OnDraw(Loger& log, int fps) = 0;
    virtual void SetDataInfo(const std::string& tag, const std::string& info) = 0;
};

// All that the lower floors need from those above them. The client plugs the real things in before the first scene
// is loaded; until then each does what a client without that part would.
struct Ports {
    using ManagerGetter = IManager& (*)();

    static Ports& Get();

    // A row of `managers`.
    template <class Manager>
    static IManager& InstanceOf() {
        return Manager::GetInstance();
    }

    // In the order of registration.
    std::vector<ManagerGetter> managers;
    // May be null.
    Routine (*startUp)(GameMain& root) = nullptr;

    // May give null.
    Delegate<Ref<IConsole>()> makeConsole;

    Delegate<void(const std::string& title, const std::string& btinfo, const std::string& content,
                  const DelegateMethod& callback)>
        showAlert;
    Delegate<void(float pixValue)> setSafeOffset;

    // Reports once, with a bool, whether the client may go on.
    Routine (*checkUpgrade)(DelegateMethod checkFinish);
    Delegate<std::string()> localAssetVersion;
    Delegate<std::string()> versionChunk;
    Delegate<void(const DelegateBoolMethod& callback)> checkNeedUpgrade;

    Delegate<bool()> isLuaFrameworkInit;
    Delegate<void(const Value& eventkey, const Value::Array& args)> sendLuaEventMsg;

    // Gives null when there is no such asset.
    Delegate<CurvePackage*(const std::string& name)> loadCurvePackage;

private:
    Ports();
};

}  // namespace Orvik
