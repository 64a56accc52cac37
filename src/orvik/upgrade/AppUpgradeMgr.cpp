#include "orvik/upgrade/AppUpgradeMgr.h"

#include <fmt/core.h>

#include "orvik/core/AppLanguages.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/net/CheckPointMgr.h"
#include "orvik/net/VendorSDKMgr.h"
#include "orvik/ui/AlertDialogMgr.h"
#include "orvik/upgrade/AppFileUpgrade.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebFetch.h"
#include "platform/engine/math/Random.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

void showMessageBox(const std::string& info, const DelegateMethod& onClick) {
    AlertDialogMgr::Show(AppLanguages::LValue("LAN_WARNING"), AppLanguages::LValue("LAN_CONFIRM"), info, onClick);
}

// The step fails when the player has read why.
void FailAfterAlert(const std::string& info, const DelegateMethod& callback) {
    showMessageBox(info, [callback](const Value&) { callback.CallIfSet(AppUpgradeMgr::STATE_ERROR); });
}

void LogFetchError(const std::string& what, const std::string& url, const WebFetch& fetch) {
    Debugger::Error(fmt::format("{} error[{}]  \n errorinfo:[{}]", what, Http::WithoutSecrets(url), fetch.ErrorText()));
}

std::string get_local_asset_version() {
    return Installation::Version().value_or("0");
}

// Any other package would be laid over one that has been applied in part.
bool FinishesWhatWasBegun(const UpgradeList& packages) {
    const std::optional<std::string> begun = Installation::NextVersion();
    return !begun || *begun == packages.front().version;
}

}  // namespace

AppUpgradeMgr& AppUpgradeMgr::GetInstance() {
    static auto& instance = *new AppUpgradeMgr;
    return instance;
}

std::string AppUpgradeMgr::VersionChunk() {
    const std::string packaged = GlobalSettings::AppAssetVersion();
    if (GlobalSettings::IsRawAppNumB()) return fmt::format("0.{}.{}", packaged, GlobalSettings::APPNumVersion());
    return fmt::format("1.{}.{}", packaged, local_asset_version);
}

std::string AppUpgradeMgr::AppNameVersion() const {
    return GlobalSettings::AppNameVersion();
}

std::string AppUpgradeMgr::UrlAssetsUpgrade() const {
    return GlobalSettings::UrlAssetsUpgrade();
}

std::string AppUpgradeMgr::UrlCheckAllowUpgrade() const {
    return GlobalSettings::UrlCheckAllowUpgrade();
}

void AppUpgradeMgr::OnStart() {
    MessageMgr::GetInstance().AddReceicer(kGameMainStartOver, {this, &AppUpgradeMgr::EventGameMainOver});
    MessageMgr::GetInstance().AddReceicer(kClientFix, {this, &AppUpgradeMgr::EventFixClient});
    GameMain::Runables().Add(*mUpgradeView);
    mUpgradeView->Start();
}

void AppUpgradeMgr::OnApplicationQuit() {
    AppFileUpgrade::getInstance().Stop();
}

void AppUpgradeMgr::EventGameMainOver(const Value&, const Value&) {
    GameMain::Runables().Remove(*mUpgradeView);
    mUpgradeView->Close();
}

void AppUpgradeMgr::EventFixClient(const Value&, const Value&) {
    FixClient();
}

Routine AppUpgradeMgr::Check(DelegateMethod checkFinish) {
    const std::string starting = AppLanguages::LValue("LAN_START_INIT");
    if (GlobalSettings::IsRawAppNumB()) {
        Log::Info("GlobalSettings IsRawAppNumB Mode");
        mUpgradeView->SetInfo(starting);
        co_return checkFinish.CallIfSet(true);
    }
    VendorSDKMgr::GetInstance().SendCheckPoint("101");
    co_await RunSteps();
    if (mStepState == STATE_ERROR) co_return checkFinish.CallIfSet(false);
    // Half of a package is there and the rest is not on offer, so the only whole version in reach is the packaged one.
    mMustReinstall = Installation::NextVersion().has_value();
    if (mMustReinstall) co_return checkFinish.CallIfSet(false);

    VendorSDKMgr::GetInstance().SendCheckPoint("102");
    const bool hasAskedServer = !GlobalSettings::IsNoHotFix();
    if (hasAskedServer) co_await WindUp();
    mUpgradeView->SetInfo(starting);
    checkFinish.CallIfSet(true);
    if (hasAskedServer) mUpgradeView->DisplayFixButton(true);
}

Routine AppUpgradeMgr::RunSteps() {
    CheckPointMgr& analytics = CheckPointMgr::GetInstance();
    co_await RunStep(&AppUpgradeMgr::Start);
    if (mStepState == STATE_ERROR) co_return;

    mUpgradeView->DisplayProgress(true);
    analytics.SendCreateDot("1003");
    co_await RunStep(&AppUpgradeMgr::Install);
    if (mStepState == STATE_ERROR) co_return;
    analytics.SendCreateDot("1004");
    co_await NextFrame();
    ResfreshVersion();
    if (GlobalSettings::IsNoHotFix()) co_return Log::Info("GlobalSettings IsNoHotFix Mode");

    analytics.SendCreateDot("1005");
    co_await RunStep(&AppUpgradeMgr::Upgrade);
    if (mStepState != STATE_ERROR) analytics.SendCreateDot("1006");
}

Routine AppUpgradeMgr::RunStep(Step step) {
    mStepState = STATE_NORMAL;
    const DelegateMethod report(this, [](AppUpgradeMgr& self, const Value& state) {
        self.mStepState = state == Value(STATE_ERROR) ? STATE_ERROR : STATE_SUCCESS;
    });
    GameMain::AddRoutine((this->*step)(report));
    while (mStepState == STATE_NORMAL) co_await NextFrame();
}

Routine AppUpgradeMgr::WindUp() {
    co_await NextFrame();
    mUpgradeView->SetInfo(AppLanguages::LValue("LAN_START_INIT"));
    co_await NextFrame();
    ResfreshVersion();
    co_await NextFrame();
    mUpgradeView->DisplayProgress(false);
    co_await NextFrame();
}

Routine AppUpgradeMgr::Start(DelegateMethod callback) {
    ResfreshVersion();
    Debugger::Log("local_asset_version: " + local_asset_version);
    Debugger::Log("app_asset_version: " + app_asset_version);
    Debugger::Log("app_version: " + app_version);
    co_return callback.CallIfSet(STATE_SUCCESS);
}

void AppUpgradeMgr::ResfreshVersion() {
    local_asset_version = get_local_asset_version();
    app_asset_version = GlobalSettings::AppAssetVersion();
    app_version = GlobalSettings::AppVersion();
    mUpgradeView->SetVersion("version:" + VersionChunk());
}

Routine AppUpgradeMgr::Install(DelegateMethod callback) {
    const int installed = ParseInt(local_asset_version).value_or(0), packaged = ParseInt(app_asset_version).value_or(0);
    Debugger::Log(
        fmt::format("Check Install Version info-> version_current:{}  local_base_version:{}", installed, packaged));
    if (std::exchange(mMustReinstall, false) || installed < packaged) {
        AppFileUpgrade::getInstance().InstallBase([callback](const Value& code) {
            if (code == Value(0)) return callback.CallIfSet(STATE_SUCCESS);
            FailAfterAlert(fmt::format("{}:{}", AppLanguages::LValue("LAN_INSTALL_ERROR"), code.ToString()), callback);
        });
    } else {
        callback.CallIfSet(STATE_SUCCESS);
    }
    co_await NextFrame();
}

Routine AppUpgradeMgr::Upgrade(DelegateMethod callback) {
    const std::string url = ListUrl();
    Debugger::Log("url_version_file:" + Http::WithoutSecrets(url));
    if (IngoreResVersionCheck) co_return callback.CallIfSet(STATE_SUCCESS);

    const WebFetch fetch(url);
    while (!fetch.IsDone()) co_await NextFrame();
    if (!fetch.ErrorText().empty()) {
        LogFetchError("www_res_version_file", url, fetch);
        co_return FailAfterAlert(AppLanguages::LValue("LAN_ERROR_CHECK_UPGRADE"), callback);
    }
    ChoosePackages(fetch.GetText());
    ApplyPackages(callback);
}

void AppUpgradeMgr::ChoosePackages(const std::string& listText) {
    Debugger::Log(listText);
    web_upgrade_info = listText;
    // The player may have fixed the client while the list was on its way.
    local_asset_version = get_local_asset_version();
    mLstUpdateFileInfo = wrap_update_list(listText, local_asset_version);
}

void AppUpgradeMgr::ApplyPackages(const DelegateMethod& callback) {
    const UpgradeList& packages = mLstUpdateFileInfo;
    if (packages.empty() || !FinishesWhatWasBegun(packages)) return callback.CallIfSet(STATE_SUCCESS);
    // A list with a path in it, such as a web page, goes on to the installer and fails there.
    const bool isSound = std::ranges::all_of(packages, &UpgradeFileInfo::HasPlainName);
    if (isSound && !VersionList::checkVersionIfInList(local_asset_version, packages)) {
        Debugger::Error("Local Asset Version Not in UpdatePackage List");
        Debugger::Error("Current version : \n" + local_asset_version);
        Debugger::Error("Web rev_version.txt : \n" + web_upgrade_info);
        return callback.CallIfSet(STATE_SUCCESS);
    }
    const std::string megabytes = std::to_string(VersionList::MegabytesOf(packages));
    AppFileUpgrade::getInstance().UpgradeFile(packages, [callback, megabytes](const Value& isApplied) {
        if (isApplied == Value(true)) return callback.CallIfSet(STATE_SUCCESS);
        FailAfterAlert(Text::Replace(AppLanguages::LValue("LAN_ERROR_CHECK_UPGRADE"), "{0}", megabytes), callback);
    });
}

std::string AppUpgradeMgr::ListUrl() const {
    // The number gets the request past any cache.
    return fmt::format("{}{}?param={}", UrlAssetsUpgrade(), VersionList::kFileName, Random::Range(0, INT16_MAX));
}

UpgradeList AppUpgradeMgr::wrap_update_list(const std::string& version_file, const std::string& current_version) const {
    if (version_file.empty()) return {};
    const VersionList list = VersionList::Parse(version_file, UrlAssetsUpgrade());
    web_asset_version = list.newest;
    return list.PackagesAfter(current_version);
}

void AppUpgradeMgr::CheckNeedUpgrade(const DelegateBoolMethod& callback) {
    if (GlobalSettings::IsNoHotFix()) return callback.CallIfSet(false);
    GameMain::AddRoutine(AskNeedUpgrade(callback));
}

Routine AppUpgradeMgr::AskNeedUpgrade(DelegateBoolMethod callback) {
    const WebFetch fetch(ListUrl());
    while (!fetch.IsDone()) co_await NextFrame();
    const UpgradeList waiting = wrap_update_list(fetch.GetText(), local_asset_version);
    callback.CallIfSet(VersionList::checkVersionIfInList(local_asset_version, waiting));
}

void AppUpgradeMgr::GetWebResVersion(const DelegateMethod& callback) {
    GameMain::AddRoutine(IRequestResVersion(callback));
}

Routine AppUpgradeMgr::IRequestResVersion(DelegateMethod callback) {
    const std::string url = ListUrl();
    const WebFetch fetch(url);
    while (!fetch.IsDone()) co_await NextFrame();
    if (!fetch.ErrorText().empty()) LogFetchError("IRequestResVersion", url, fetch);
    callback.CallIfSet(VersionList::wrap_res_version_code(fetch.GetText()).value_or(local_asset_version));
}

void AppUpgradeMgr::FixClient() {
    const DelegateMethod fix(this, [](AppUpgradeMgr& self, const Value&) {
        if (!Debugger::Guard([&] { self.Uninstall(); })) return;
        showMessageBox(AppLanguages::LValue("LAN_ERROR_MANUAL_FIX_CONFURE"), nullptr);
    });
    AlertDialogMgr::ShowOkCancel(AppLanguages::LValue("LAN_WARNING"), AppLanguages::LValue("LAN_CANCLE"),
                                 AppLanguages::LValue("LAN_CONFIRM"),
                                 AppLanguages::LValue("LAN_ERROR_MANUAL_FIX_VERSION"), fix);
}

void AppUpgradeMgr::Uninstall() {
    // A job that went on would put a version file over the missing scripts.
    AppFileUpgrade::getInstance().Stop();
    Installation::Uninstall();
}

Routine AppUpgradeMgr::PlayVideo() {
    mUpgradeView->Play();
    while (!isVideoOver) co_await NextFrame();
}

}  // namespace Orvik
