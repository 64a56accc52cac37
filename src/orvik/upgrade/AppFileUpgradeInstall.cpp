// The first installation, in its three modes.

#include <fmt/core.h>

#include "orvik/core/AppDLLImport.h"
#include "orvik/core/AppLanguages.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/upgrade/AppFileUpgrade.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr const char* kBaseArchive = "base.zip";
constexpr const char* kNoName = "Thread Install Failed,Zip Name is null";

// The packaged files carry the prefix only when they are scrambled.
std::string InstalledName(const std::string& name) {
    if (GlobalSettings::Crc() == 0) return name;
    // The name behind the prefix may hold the same letters, as "shader_package" holds "r_".
    const std::string& prefix = GlobalSettings::RawResPrefix();
    return name.starts_with(prefix) ? name.substr(prefix.size()) : Text::Replace(name, prefix, "");
}

void savefile_crc(const std::string& source, const std::string& toPath, Installation& installation) {
    Bytes content = Files::ReadAll(source);
    GHelper::ByteCrc(content, GlobalSettings::Crc(), static_cast<int>(content.size()));
    installation.Write(toPath, content);
}

std::optional<std::string> VersionIn(const std::string& folder) {
    const std::string path = Files::Join(folder, Installation::kVersionFile);
    return Files::Exists(path) ? std::optional(Files::ReadText(path)) : std::nullopt;
}

}  // namespace

void AppFileUpgrade::InstallBase(const DelegateMethod& callback) {
    GameMain::AddRoutine(routine_start_install_game(callback));
}

Routine AppFileUpgrade::routine_start_install_game(DelegateMethod callback) {
    const std::string mode = GlobalSettings::InstallMode();
    const std::string title = mode == "raw" ? "Raw" : mode == "net" ? "Net" : "Base.zip";
    const UpgradeThread::INVOKE_VOID job = [this, mode, urlPrefix = GlobalSettings::UrlAssetsUpgrade()] {
        Installation::Uninstall();
        // An upgrade that this installation abandons may have left its files there, where a later one could take
        // them for its own. A net install resumes its archive.
        ClearCacheKeeping(
            {GlobalSettings::ConsolePath(), mode == "net" ? GlobalSettings::CachPath() + kBaseArchive : ""});
        if (mode == "raw") return threadintallraw();
        return mode == "net" ? threaddownLoadAndIntallzip(kBaseArchive, urlPrefix) : threadintallzip(kBaseArchive);
    };
    logInfo("GlobalSettings.InstallMode: " + mode);
    logInfo(">>>>>>>>>>>>>>>>>>>> Start Install " + title);
    co_await RunJob(job);
    const int code = mWorker.retcode();
    co_await NextFrame();
    logInfo(">>>>>>>>>>>>>>>>>>>> End Install " + title);
    co_await NextFrame();
    callback.CallIfSet(code);
}

int AppFileUpgrade::threadintallraw() {
    const int count = std::max(1, GlobalSettings::BaseFileCount());
    ResetProgress(0, static_cast<float>(count));
    SetUpgradeInfo(AppLanguages::LValue("LAN_INSTALL_GAME"));
    logInfo(fmt::format("App is Raw Asset package,Copy Raw to Persistent folder,File Count:{}", count));

    Installation installation;
    for (const auto& [title, folder] : {std::pair("Runtime", "Runtimes/"), {"AssetBundle", "BundleAssets/"}}) {
        const std::string source = GlobalSettings::RawPath() + folder;
        logInfo(fmt::format("Copy {} \nform:[{}] \n to:[{}] \n", title, source,
                            GlobalSettings::ResPersistentPath() + folder));
        if (Files::FolderExists(source)) installfolder(source, folder, installation);
    }
    if (IsStopping()) return UpgradeThread::kStopped;
    if (const auto version = VersionIn(GlobalSettings::RawPath())) installation.WriteLocalVersion(*version);
    curProgress = totalProgress.load();
    logInfo("Raw Install is finish");
    return 0;
}

void AppFileUpgrade::installfolder(const std::string& SourcePath, const std::string& DestinationPath,
                                   Installation& installation) {
    installation.CreateFolder(DestinationPath);
    for (const std::string& name : Files::ListFiles(SourcePath)) {
        if (IsStopping()) return;
        savefile_crc(Files::Join(SourcePath, name), Files::Join(DestinationPath, InstalledName(name)), installation);
        curProgress += 1;
    }
    for (const std::string& name : Files::ListFolders(SourcePath)) {
        installfolder(Files::Join(SourcePath, name), Files::Join(DestinationPath, name), installation);
    }
}

int AppFileUpgrade::threadintallzip(const std::string& name) {
    logInfo("running in thread -> threadintallzip");
    if (name.empty()) logError(kNoName);
    logInfo("Start Install Zip file:" + name);
    SetUpgradeInfo(AppLanguages::LValue("LAN_START_INSTALL_GAME"));
    ResetProgress(0, 1);

    const std::string entry = "assets/" + name, cache = GlobalSettings::CachPath();
    if (const int code = AppDLLImport::KvSpecifiedFileExtract(GlobalSettings::AppPath(), entry, cache)) {
        logError(fmt::format("AppDLLImport.KvSpecifiedFileExtract Failed [{}] \n{}\n{}\n{}", code,
                             GlobalSettings::AppPath(), entry, cache));
        return code;
    }
    logInfo("Extract Install zip to Cache");
    return InstallArchive(cache + name);
}

int AppFileUpgrade::threaddownLoadAndIntallzip(const std::string& name, const std::string& urlPrefix) {
    const std::string archive = GlobalSettings::CachPath() + name, url = urlPrefix + name;
    logInfo("running in thread -> threaddownLoadAndIntallzip");
    if (name.empty()) logError(kNoName);
    logInfo(fmt::format("Start Install Zip file:{}\n{}\n{}\n", name, archive, Http::WithoutSecrets(url)));
    SetUpgradeInfo(AppLanguages::LValue("LAN_START_INSTALL_GAME"));
    ResetProgress(0, 1);
    SetUpgradeInfo(AppLanguages::LValue("LAN_DOWNLOAD_GAME"));
    useDownloadProgress = true;
    if (const int code = Download(url)) return code;
    return InstallArchive(archive);
}

int AppFileUpgrade::InstallArchive(const std::string& archive) {
    SetUpgradeInfo(AppLanguages::LValue("LAN_INSTALL_GAME"));
    ResetProgress(0, 1);
    // Extracted straight into the persistent folder, the version file could land before the others.
    const std::string unpacked = GlobalSettings::CachPath() + "Base";
    Files::RemoveFolder(unpacked);
    const int code = Extract(archive, unpacked);
    logInfo("Clean Install file in Cache");
    if (IsStopping()) return UpgradeThread::kStopped;
    if (code != 0) {
        logError(fmt::format("AppDLLImport.FileExtract Failed [{}] \n{}\n{}", code, archive, unpacked));
        Files::RemoveFolder(unpacked);
        return code;
    }

    const std::optional<std::string> version = VersionIn(unpacked);
    Installation installation;
    MoveFolderIn(unpacked, "", installation);
    if (IsStopping()) return UpgradeThread::kStopped;
    Files::RemoveFolder(unpacked);
    if (version) installation.WriteLocalVersion(*version);
    curProgress = 1;
    return 0;
}

void AppFileUpgrade::MoveFolderIn(const std::string& source, const std::string& folder,
                                  Installation& installation) const {
    // An upgrade may have put a file where the archive has a folder, or the other way round.
    installation.Remove(folder);
    installation.CreateFolder(folder);
    for (const std::string& name : Files::ListFiles(source)) {
        if (IsStopping()) return;
        const std::string path = Files::Join(folder, name), whole = GlobalSettings::ResPersistentPath() + path;
        if (Files::FolderExists(whole)) Files::RemoveFolder(whole);
        installation.MoveIn(Files::Join(source, name), path);
    }
    for (const std::string& name : Files::ListFolders(source)) {
        MoveFolderIn(Files::Join(source, name), Files::Join(folder, name), installation);
    }
}

}  // namespace Orvik
