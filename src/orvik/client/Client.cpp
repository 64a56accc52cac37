/*
 * Connects the framework's parts before the game runs. Wire fills the Ports table with the manager
 * getters, the start-up routine, a console maker and small adapters onto the manager singletons;
 * Launch then loads the first scene. Code that goes through Ports can use a manager without naming
 * its class. Wire has to come before Launch, because the start-up sequence itself awaits one of
 * the ports, checkUpgrade.
 */
#include "orvik/client/Client.h"

#include "orvik/client/StartUp.h"
#include "orvik/console/ConsoleView.h"
#include "orvik/core/CurvePackage.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/ICodeMgr.h"
#include "orvik/core/LocalDataMgr.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/core/MotionMgr.h"
#include "orvik/core/Ports.h"
#include "orvik/net/CheckPointMgr.h"
#include "orvik/net/NetworkMgr.h"
#include "orvik/net/VendorSDKMgr.h"
#include "orvik/net/VoiceMgr.h"
#include "orvik/resources/AudioMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/resources/TextureMgr.h"
#include "orvik/script/LuaFramework.h"
#include "orvik/ui/AlertDialogMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/upgrade/AppUpgradeMgr.h"
#include "orvik/world/LightMgr.h"
#include "orvik/world/camera/RayCastMgr.h"
#include "orvik/world/effects/FXEffectMgr.h"
#include "orvik/world/map/ASNavigationMgr.h"
#include "platform/engine/assets/SceneLoad.h"

namespace Orvik {
namespace {

constexpr const char* kFirstScene = "first";

// They start, pause and quit in this order, and so join the runner lists in it.
std::vector<Ports::ManagerGetter> ManagerTable() {
    // The entries are functions, not instances, so building the table calls none of the getters. A
    // manager's place here is its place in the start order: CheckPointMgr comes first and
    // TextureMgr last.
    return {
        Ports::InstanceOf<CheckPointMgr>,  Ports::InstanceOf<Debugger>,        Ports::InstanceOf<GameTimeMgr>,
        Ports::InstanceOf<GameUIMgr>,      Ports::InstanceOf<AppUpgradeMgr>,   Ports::InstanceOf<LuaFramework>,
        Ports::InstanceOf<ResourceMgr>,    Ports::InstanceOf<AssetBundleMgr>,  Ports::InstanceOf<VendorSDKMgr>,
        Ports::InstanceOf<NetworkMgr>,     Ports::InstanceOf<AudioMgr>,        Ports::InstanceOf<FXEffectMgr>,
        Ports::InstanceOf<RayCastMgr>,     Ports::InstanceOf<ASNavigationMgr>, Ports::InstanceOf<MessageMgr>,
        Ports::InstanceOf<AlertDialogMgr>, Ports::InstanceOf<MotionMgr>,       Ports::InstanceOf<VoiceMgr>,
        Ports::InstanceOf<LightMgr>,       Ports::InstanceOf<LocalDataMgr>,    Ports::InstanceOf<ICodeMgr>,
        Ports::InstanceOf<TextureMgr>,
    };
}

void PlugInResources(Ports& ports) {
    // The package's bundle keeps it loaded until the caller has taken hold of it.
    ports.loadCurvePackage = [](const std::string& name) -> CurvePackage* {
        return ResourceMgr::GetInstance().LoadCurvePackage(name);
    };
}

void PlugInScreens(Ports& ports) {
    // Show is plugged in by its address, while SetSafeOffset is called on the singleton, which the
    // lambda looks up at each call and not at wiring time.
    ports.showAlert = &AlertDialogMgr::Show;
    ports.setSafeOffset = [](float pixValue) { GameUIMgr::GetInstance().SetSafeOffset(pixValue); };
}

void PlugInUpgrades(Ports& ports) {
    // The delegate is taken by value and moved on, so the adapter keeps no copy. The result of
    // Check has to be passed back, because StartUp awaits it before it looks at the delegate's
    // answer.
    ports.checkUpgrade = [](DelegateMethod checkFinish) {
        return AppUpgradeMgr::GetInstance().Check(std::move(checkFinish));
    };
    ports.localAssetVersion = &AppUpgradeMgr::LocalAssetVersion;
    ports.versionChunk = &AppUpgradeMgr::VersionChunk;
    ports.checkNeedUpgrade = [](const DelegateBoolMethod& callback) {
        AppUpgradeMgr::GetInstance().CheckNeedUpgrade(callback);
    };
}

void PlugInScripts(Ports& ports) {
    ports.isLuaFrameworkInit = [] { return LuaFramework::GetInstance().IsLuaFrameworkInit(); };
    ports.sendLuaEventMsg = [](const Value& key, const Value::Array& args) {
        LuaFramework::GetInstance().SendLuaEventMsg(key, args);
    };
}

}  // namespace

void Client::Wire() {
    Ports& ports = Ports::Get();
    ports.managers = ManagerTable();
    ports.startUp = StartUp::Run;
    // A maker and not a finished console: ConsoleView reads the screen's size in a member
    // initialiser, so the size is taken when a console is asked for and not during wiring.
    ports.makeConsole = []() -> Ref<IConsole> { return New<ConsoleView>(); };
    PlugInResources(ports);
    PlugInScreens(ports);
    PlugInUpgrades(ports);
    PlugInScripts(ports);
}

bool Client::Launch() {
    if (!SceneLoad::First(kFirstScene)) return false;
    // A loaded scene is not enough. GameMain must have registered its instance by the time First
    // returns, or there is no root to start the game, and Launch reports failure as it does for a
    // missing scene.
    if (!GameMain::Instance()) Debugger::Error("The first scene has no active GameMain component");
    return GameMain::Instance() != nullptr;
}

}  // namespace Orvik
