#pragma once

#include "orvik/upgrade/AppUpgradeView.h"
#include "orvik/upgrade/VersionList.h"
#include "platform/engine/scene/Routine.h"

namespace Orvik {

// Brings the installed scripts and bundles up to date before they are used: it installs the package's own when they
// are newer, and then applies the upgrades that the server lists. A check passes only on a tree that is wholly one
// version; one that fails has told the player, and is simply run again. Main thread only.
class AppUpgradeMgr : public Object, public IManager {
public:
    // What a step reports.
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_SUCCESS = 1;
    static constexpr int STATE_ERROR = -1;

    // The receiver that offers the player the client fix.
    static constexpr const char* kClientFix = "EVENT_CLIENT_FIX";

    // The developer console's switches. With the second, the server is not asked.
    static inline bool IngoreAppVersionCheck = false;
    static inline bool IngoreResVersionCheck = false;

    static AppUpgradeMgr& GetInstance();

    // The versions of the installed resources, of the package's, and of the application.
    static const std::string& LocalAssetVersion() { return local_asset_version; }
    static const std::string& LocalBaseVersion() { return app_asset_version; }
    static const std::string& LocalAPPVersion() { return app_version; }
    // The server's newest version, and its whole list.
    static const std::string& WebBaseVersion() { return web_asset_version; }
    static const std::string& WebUpgradeInfo() { return web_upgrade_info; }
    static std::string WebAPPVersion() { return "0"; }
    // As the screen shows it.
    static std::string VersionChunk();

    AppUpgradeView& UpgradeView() const { return *mUpgradeView; }
    std::string AppNameVersion() const;
    std::string UrlAssetsUpgrade() const;
    std::string UrlCheckAllowUpgrade() const;
    int SizeUpgradeAdvice() const { return 2; }

    void OnStart() override;
    void OnApplicationQuit() override;

    // Calls back once, with whether the client may go on.
    Routine Check(DelegateMethod checkFinish);
    // Its steps. Each calls back once with a STATE, perhaps long after its routine has ended.
    Routine Start(DelegateMethod callback);
    Routine Install(DelegateMethod callback);
    Routine Upgrade(DelegateMethod callback);
    void ResfreshVersion();

    // Whether the next start would upgrade; false when the server cannot be asked.
    void CheckNeedUpgrade(const DelegateBoolMethod& callback);
    // Calls back with the version of the server's last package, or else the installed one.
    void GetWebResVersion(const DelegateMethod& callback);

    // Uninstalls when the player agrees, so that the next start installs again.
    void FixClient();
    void Uninstall();

    // Ends when the intro video has, or was skipped.
    Routine PlayVideo();
    bool isVideoOver = false;

private:
    using Step = Routine (AppUpgradeMgr::*)(DelegateMethod callback);

    void EventGameMainOver(const Value& key, const Value& param);
    void EventFixClient(const Value& key, const Value& param);

    Routine RunSteps();
    Routine RunStep(Step step);
    Routine WindUp();
    void ChoosePackages(const std::string& listText);
    void ApplyPackages(const DelegateMethod& callback);
    Routine AskNeedUpgrade(DelegateBoolMethod callback);
    Routine IRequestResVersion(DelegateMethod callback);
    std::string ListUrl() const;
    UpgradeList wrap_update_list(const std::string& version_file, const std::string& current_version) const;

    static inline std::string local_asset_version = "0";
    static inline std::string app_asset_version = "0";
    static inline std::string app_version = "0";
    static inline std::string web_asset_version = "0";
    static inline std::string web_upgrade_info;

    const Ref<AppUpgradeView> mUpgradeView = New<AppUpgradeView>();
    UpgradeList mLstUpdateFileInfo;
    int mStepState = STATE_NORMAL;
    bool mMustReinstall = false;
};

}  // namespace Orvik
