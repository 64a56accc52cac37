#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>

#include "orvik/core/Debugger.h"
#include "orvik/core/Singleton.h"
#include "orvik/net/WebDownloader.h"
#include "orvik/upgrade/Installation.h"
#include "orvik/upgrade/PatchList.h"
#include "orvik/upgrade/UpgradeThread.h"
#include "orvik/upgrade/VersionList.h"

namespace Orvik {

// The file work of the first installation and of upgrades, as jobs on a worker thread. A job that has failed, or was
// killed, succeeds when it is run again. The main thread starts the jobs, hears their results and reads their progress.
class AppFileUpgrade : public Singleton<AppFileUpgrade> {
public:
    // A job's result is 0, one of these, or what the downloader, the native library or the thread gave.
    static constexpr int kBadPackageName = -102;
    static constexpr int kNoArchive = -103;
    static constexpr int kBadPatchList = -104;
    static constexpr int kNotApplied = -105;
    // Why a package was not applied.
    static constexpr int kNoOldFile = -201;
    static constexpr int kNoPatch = -202;
    static constexpr int kNoNewFile = -203;

    // Both call back with the job's result.
    Routine routine_start_install_game(DelegateMethod callback);
    void InstallBase(const DelegateMethod& callback);
    // Both call back with whether every package was applied.
    Routine routine_start_update_file(UpgradeList lstUpgrade, DelegateMethod callback);
    void UpgradeFile(const UpgradeList& lstUpgrade, const DelegateMethod& callback);
    // Fails the job that is running, and returns when it touches no more files.
    void Stop() { mWorker.Stop(); }

    // Both from 0 to 1.
    float Progress() const;
    float downloadProgress() const;
    // Bytes a second; -1 without a transfer.
    float Download_Speed() const;
    // The status line.
    std::string FileUpgradeInfo() const;
    void SetUpgradeInfo(std::string info);

    static int Event_UnZipFileProgress(uint32_t p1, uint32_t p2);
    static int Event_UnZipError(const char* ptrMsg, uint32_t p1);

    // The jobs that those routines run on the worker. `urlPrefix` is a setting, which only the main thread may read.
    int threadintallraw();
    int threadintallzip(const std::string& name);
    int threaddownLoadAndIntallzip(const std::string& name, const std::string& urlPrefix);
    int thread_updatefile(const UpgradeList& lstUpgrade);

    // Makes the cache folder, and gives the path in it that the address is downloaded to.
    static std::string checkCacheFolder(const std::string& url);
    // Whether the file's folder was there. With `autoCreate` it is there afterwards.
    static bool checkfilefolder(const std::string& filePath, bool autoCreate);
    // With all that it holds. Logs an error, and gives false for it.
    static bool deleteCacheFolder(const std::string& folder);
    // Deletes an empty file, and gives false for it. Throws for a missing one.
    static bool check_fileexist(const std::string& path);
    // A missing source is no error for these four.
    static void copyfile(const std::string& from, const std::string& to);
    static void movefile(const std::string& from, const std::string& to);
    static void deletefile(const std::string& filefullpath);
    static bool copyfolder(const std::string& SourcePath, const std::string& DestinationPath, bool overwrite);
    void set_duration_start(const std::string& info);
    // In milliseconds.
    int get_duration_over(const std::string& info) const;

    static void logInfo(const std::string& info) { Debugger::Log(info); }
    static void logWarn(const std::string& info) { Debugger::Warn(info); }
    static void logError(const std::string& info) { Debugger::Error(info); }
    // The installer has no check points of its own: the upgrade manager sends them around its jobs.
    static void sendCheckPoint(float /*point*/, const std::string& /*id*/, const std::string& /*info*/) {}

private:
    Routine RunJob(UpgradeThread::INVOKE_VOID job);
    bool IsStopping() const { return mWorker.StopToken().stop_requested(); }
    void ResetProgress(float done, float total);
    // Into the cache folder. Logs its failure. Above 0, `listedSize` is the most that the file may hold.
    int Download(const std::string& url, int64_t listedSize = 0);
    int downloadzipfile(const std::string& url, const std::string& savefilepath, int64_t listedSize);
    void SetTransfer(std::shared_ptr<WebDownloader> transfer);
    static int Extract(const std::string& archive, const std::string& folder);
    // Empties the cache folder of what an earlier job left there, but for the files and folders ("/" at the end)
    // that are kept.
    static void ClearCacheKeeping(const std::set<std::string>& kept);

    void installfolder(const std::string& SourcePath, const std::string& DestinationPath, Installation& installation);
    int InstallArchive(const std::string& archive);
    void MoveFolderIn(const std::string& source, const std::string& folder, Installation& installation) const;

    int install_patch_zip(const std::string& ZipFilePath, const std::string& version);
    int handlepatchfile(const PatchList& list, Installation& installation);

    // The progress figure is their sum over the total.
    std::atomic<float> curProgress = 0;
    std::atomic<float> progress_zip = 0;
    std::atomic<float> progress_update = 0;
    std::atomic<bool> useDownloadProgress = false;
    std::atomic<float> totalProgress = 1;

    mutable std::mutex mLock;
    std::shared_ptr<WebDownloader> downloader;
    std::string mFileUpgradeInfo;

    int32_t m_start_mark_time = 0;
    UpgradeThread mWorker;
};

}  // namespace Orvik
