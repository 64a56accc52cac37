/*
 * Runs the start-up sequence as one coroutine spread over several frames, awaiting each stage
 * before the next begins. The stages are private routines that share no state but the singletons,
 * and Run alone fixes their order. isOver is set by Run's last statement, so IsOver stays false
 * while a stage is pending and after one has failed.
 */
#include "orvik/client/StartUp.h"

#include "orvik/core/AppLanguages.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/core/Ports.h"
#include "orvik/resources/AssetBundleMgr.h"
#include "orvik/resources/ShaderTools.h"
#include "orvik/script/LuaFramework.h"

namespace Orvik {
namespace {

bool isOver = false;

Routine ReadConfiguration() {
    GlobalSettings::PreDecompressionAndroidRes();
    co_await GlobalSettings::InitGlobalSettings();
    co_await AppLanguages::InitLanguageTable("app_languages.ini");
    co_await GlobalSettings::InitCheckAppNum();
}

Routine UpgradeUntilPassed() {
    // Shared with the delegate, so a copy of it that outlives this routine still writes to valid
    // memory.
    const auto hasPassed = std::make_shared<bool>(false);
    const DelegateMethod report = [hasPassed](const Value& passed) { *hasPassed = passed == Value(true); };
    while (!*hasPassed) {
        co_await Ports::Get().checkUpgrade(report);
        // Lets a frame pass between attempts, so a check that fails at once cannot hold up the
        // game by looping within one frame.
        co_await NextFrame();
    }
}

Routine StartScripts() {
    AssetBundleMgr::GetInstance().InitManifest();
    ShaderTools::InitShaderPackage();
    co_await LuaFramework::GetInstance().InitFrameworkModules();
    co_await NextFrame();
    LuaFramework::GetInstance().OnMainStart();
}

}  // namespace

Routine StartUp::Run(GameMain& root) {
    Debugger::Log("GameMain Init Start");
    co_await ReadConfiguration();
    // The managers start after the settings are read and before the upgrade, whose check runs on
    // one of them.
    root.Managers.OnStart();
    co_await NextFrame();
    co_await UpgradeUntilPassed();
    co_await NextFrame();
    co_await StartScripts();
    MessageMgr::GetInstance().Send(kGameMainStartOver, "", "");
    Debugger::Log("GameMain Init Over ");
    isOver = true;
}

bool StartUp::IsOver() {
    return isOver;
}

}  // namespace Orvik
