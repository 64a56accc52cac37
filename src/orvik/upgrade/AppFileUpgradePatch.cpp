// Upgrades: each package is downloaded into the cache folder, extracted there and applied, before the next one.

#include <fmt/core.h>

#include "orvik/core/AppDLLImport.h"
#include "orvik/core/AppLanguages.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/upgrade/AppFileUpgrade.h"

namespace Orvik {
namespace {

// One for the extraction and one for the patch list.
constexpr float kUnitsPerPackage = 2;

int Failure(int code, const std::string& message) {
    Debugger::Error(message);
    return code;
}

int Patch(const std::string& patch, const std::string& target, Installation& installation) {
    const std::string oldFile = GlobalSettings::ResPersistentPath() + target;
    const std::string newFile = GlobalSettings::CachPath() + Files::NameOf(target) + ".new";
    if (!Files::Exists(oldFile)) {
        return Failure(AppFileUpgrade::kNoOldFile, fmt::format("Old File not Exist: {} ", oldFile));
    }
    if (!Files::Exists(patch))
        return Failure(AppFileUpgrade::kNoPatch, fmt::format("Patch File not Exist: {} ", patch));
    if (const int code = AppDLLImport::KvFilePatch(oldFile, newFile, patch)) {
        Debugger::Error(fmt::format("AppDLLImport.KvFilePatch Failed  retcode[{}]", code));
        for (const std::string& path : {oldFile, newFile, patch}) Debugger::Error(path);
        return code;
    }
    if (!Files::Exists(newFile)) {
        return Failure(AppFileUpgrade::kNoNewFile, fmt::format("New File not Exist: {} ", newFile));
    }
    installation.MoveIn(newFile, target);
    return 0;
}

int Apply(const PatchList::Entry& entry, Installation& installation) {
    const std::string source = GlobalSettings::CachPath() + entry.name, target = entry.Target();
    Debugger::Log(fmt::format("Patching: {} ", target));
    if (entry.type == FILE_TYPE::MODIFY) return Patch(source, target, installation);
    if (entry.type == FILE_TYPE::ADD && Files::Exists(source)) installation.MoveIn(source, target);
    if (entry.type == FILE_TYPE::DELETE) installation.Remove(target);
    return 0;
}

}  // namespace

void AppFileUpgrade::UpgradeFile(const UpgradeList& lstUpgrade, const DelegateMethod& callback) {
    if (lstUpgrade.empty()) {
        logInfo("Upgrade List is null or empty");
        return callback.CallIfSet(true);
    }
    logInfo("Upgrade List :");
    for (const UpgradeFileInfo& package : lstUpgrade) {
        logInfo(fmt::format("\tfile: {} | size: {}", package.version, package.file_size));
    }
    GameMain::AddRoutine(routine_start_update_file(lstUpgrade, callback));
}

Routine AppFileUpgrade::routine_start_update_file(UpgradeList lstUpgrade, DelegateMethod callback) {
    logInfo("Start Upgrade File");
    const UpgradeThread::INVOKE_VOID job = [this, lstUpgrade] { return thread_updatefile(lstUpgrade); };
    co_await RunJob(job);
    callback.CallIfSet(mWorker.retcode() == 0);
    logInfo("End Upgrade File");
}

int AppFileUpgrade::thread_updatefile(const UpgradeList& lstUpgrade) {
    if (const auto bad = std::ranges::find(lstUpgrade, false, &UpgradeFileInfo::HasPlainName);
        bad != lstUpgrade.end()) {
        return Failure(kBadPackageName, fmt::format("The package name \"{}\" holds a path separator", bad->file_zip));
    }
    const float total = kUnitsPerPackage * static_cast<float>(lstUpgrade.size());
    ResetProgress(0, total);
    for (int number = 0; const UpgradeFileInfo& package : lstUpgrade) {
        const std::string archive = GlobalSettings::CachPath() + package.file_zip;
        const std::string status = AppLanguages::LValue("LAN_START_UGRADE");
        SetUpgradeInfo(fmt::format("{}  [{}/{}]  ", status, ++number, lstUpgrade.size()));
        // The list's size is all the room that the package may take.
        if (const int code = Download(package.url, package.file_size)) return code;
        if (const int code = install_patch_zip(archive, package.version)) {
            if (IsStopping()) return UpgradeThread::kStopped;
            return Failure(code, fmt::format("Install zipfile Failed retcode:[{}]  zipfile:[{}]", code, archive));
        }
        ResetProgress(curProgress + kUnitsPerPackage, total);
    }
    SetUpgradeInfo(AppLanguages::LValue("LAN_START_INIT"));
    return 0;
}

void AppFileUpgrade::ClearCacheKeeping(const std::set<std::string>& kept) {
    const std::string cache = GlobalSettings::CachPath();
    if (!Files::FolderExists(cache)) return;
    for (const std::string& name : Files::ListFolders(cache)) {
        if (!kept.contains(cache + name + "/")) Files::RemoveFolder(cache + name);
    }
    for (const std::string& name : Files::ListFiles(cache)) {
        if (!kept.contains(cache + name)) Files::Remove(cache + name);
    }
}

int AppFileUpgrade::install_patch_zip(const std::string& ZipFilePath, const std::string& version) {
    const std::string cache = GlobalSettings::CachPath();
    logInfo("install_patch_zip -- begin install zipfile : " + ZipFilePath);
    if (!Files::Exists(ZipFilePath)) {
        return Failure(kNoArchive, fmt::format("install_unzip -- zip file{} not exist! ", ZipFilePath));
    }
    // The console's logs go too: the package's list could otherwise take them for its own files, and the folder goes
    // as a whole once the package is applied.
    ClearCacheKeeping({ZipFilePath});
    if (const int code = Extract(ZipFilePath, cache)) {
        if (IsStopping()) return code;
        return Failure(code, fmt::format("install_unzip -- AppDLLImport.KvFileExtrac Failed retcode[{}] zipfile[{}]",
                                         code, ZipFilePath));
    }

    logInfo("install_patch_zip -- loading version");
    PatchList list;
    if (list.wrapdicFilePatch(cache + PatchList::kFileName) != 0) {
        deleteCacheFolder(cache);
        return kBadPatchList;
    }

    logInfo("Start Patching Files");
    Installation installation;
    Installation::Announce(version);
    const int code = handlepatchfile(list, installation);
    if (IsStopping()) return UpgradeThread::kStopped;
    deleteCacheFolder(cache);
    if (code != 0) return kNotApplied;
    installation.WriteLocalVersion(version);
    logInfo("install_patch_zip -- install game thread end");
    return 0;
}

int AppFileUpgrade::handlepatchfile(const PatchList& list, Installation& installation) {
    try {
        for (float done = 0; const PatchList::Entry& entry : list.entries) {
            if (IsStopping()) return UpgradeThread::kStopped;
            if (const int code = Apply(entry, installation)) return code;
            progress_update = ++done / static_cast<float>(list.entries.size());
        }
    } catch (const std::exception& error) {
        Debugger::Exception(fmt::format("Patch File Exception:{}", error.what()), TraceOf(error));
        return UpgradeThread::kError;
    }
    progress_update = 1;
    return 0;
}

}  // namespace Orvik
