#include "orvik/upgrade/AppFileUpgrade.h"

#include <fmt/core.h>

#include "orvik/core/AppDLLImport.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Http.h"

namespace Orvik {
namespace {

constexpr int kRangeNotSatisfiable = 416;

void CopyTree(const std::string& source, const std::string& destination, bool overwrite) {
    if (destination.starts_with(Files::Join(source, ""))) throw IoError(destination + " lies inside " + source);
    Files::CreateFolder(destination);
    for (const std::string& name : Files::ListFiles(source)) {
        const std::string to = Files::Join(destination, name);
        if (!overwrite && Files::Exists(to)) throw IoError(fmt::format("\"{}\" is there already", to));
        Files::Copy(Files::Join(source, name), to);
    }
    for (const std::string& name : Files::ListFolders(source))
        CopyTree(Files::Join(source, name), Files::Join(destination, name), overwrite);
}

}  // namespace

Routine AppFileUpgrade::RunJob(UpgradeThread::INVOKE_VOID job) {
    co_await mWorker.check_run_end();
    mWorker.start(std::move(job));
    co_await mWorker.check_run_end();
}

float AppFileUpgrade::Progress() const {
    const float transfer = useDownloadProgress ? downloadProgress() : 0;
    return Clamp((curProgress + progress_zip + progress_update + transfer) / totalProgress, 0.f, 1.f);
}

void AppFileUpgrade::ResetProgress(float done, float total) {
    useDownloadProgress = false;
    progress_zip = progress_update = 0;
    curProgress = done;
    totalProgress = total;
}

float AppFileUpgrade::downloadProgress() const {
    const std::lock_guard lock(mLock);
    return downloader ? downloader->Progress() : 0;
}

float AppFileUpgrade::Download_Speed() const {
    const std::lock_guard lock(mLock);
    return downloader ? downloader->Speed() : -1;
}

std::string AppFileUpgrade::FileUpgradeInfo() const {
    const std::lock_guard lock(mLock);
    return mFileUpgradeInfo;
}

void AppFileUpgrade::SetUpgradeInfo(std::string info) {
    const std::lock_guard lock(mLock);
    mFileUpgradeInfo = std::move(info);
}

void AppFileUpgrade::SetTransfer(std::shared_ptr<WebDownloader> transfer) {
    const std::lock_guard lock(mLock);
    downloader = std::move(transfer);
}

int AppFileUpgrade::Download(const std::string& url, int64_t listedSize) {
    const std::string cache = GlobalSettings::CachPath(), archive = checkCacheFolder(url);
    int code = downloadzipfile(url, cache, listedSize);
    if (code == kRangeNotSatisfiable) {
        logError(fmt::format("Download breakpoint continue Failed url:[{}],try again now", Http::WithoutSecrets(url)));
        Files::Remove(archive);
        code = downloadzipfile(url, cache, listedSize);
    }
    if (IsStopping()) return UpgradeThread::kStopped;
    if (code != 0)
        logError(fmt::format("Download zipfile Failed retcode:[{}]  url:[{}]", code, Http::WithoutSecrets(url)));
    return code;
}

int AppFileUpgrade::downloadzipfile(const std::string& url, const std::string& savefilepath, int64_t listedSize) {
    logInfo("DownLoad Asset:" + Http::WithoutSecrets(url));
    const auto transfer = std::make_shared<WebDownloader>();
    transfer->download(url, savefilepath, false, listedSize);
    SetTransfer(transfer);
    const int code = transfer->SyncDownLoad(true, mWorker.StopToken());
    SetTransfer(nullptr);
    return code;
}

int AppFileUpgrade::Extract(const std::string& archive, const std::string& folder) {
    const int code = AppDLLImport::FileExtract(archive, folder, Event_UnZipFileProgress, Event_UnZipError);
    // A damaged archive must not be taken for the start of a good one.
    deletefile(archive);
    return code == ROREVE_STOPPED ? UpgradeThread::kStopped : code;
}

int AppFileUpgrade::Event_UnZipFileProgress(uint32_t p1, uint32_t p2) {
    getInstance().progress_zip = static_cast<float>(p1) / static_cast<float>(std::max(p2, 1U));
    return getInstance().IsStopping() ? 1 : 0;
}

int AppFileUpgrade::Event_UnZipError(const char* ptrMsg, uint32_t p1) {
    if (p1 != ROREVE_STOPPED) {
        logError(fmt::format("DelegateMethodExtractError-->> retcode:{}   msg:{}", p1, ptrMsg));
    }
    return 0;
}

std::string AppFileUpgrade::checkCacheFolder(const std::string& url) {
    Files::CreateFolder(GlobalSettings::CachPath());
    return Files::JoinInside(GlobalSettings::CachPath(), WebDownloader::ParseFileName(url));
}

bool AppFileUpgrade::checkfilefolder(const std::string& filePath, bool autoCreate) {
    const std::string folder = Files::FolderOf(filePath);
    if (Files::FolderExists(folder)) return true;
    if (autoCreate) Files::CreateFolder(folder);
    return false;
}

bool AppFileUpgrade::deleteCacheFolder(const std::string& folder) {
    return Debugger::Guard([&] { Files::RemoveFolder(folder); });
}

bool AppFileUpgrade::check_fileexist(const std::string& path) {
    if (Files::SizeOf(path) > 0) return true;
    Files::Remove(path);
    return false;
}

void AppFileUpgrade::copyfile(const std::string& from, const std::string& to) {
    if (Files::Exists(from)) Files::Copy(from, to);
}

void AppFileUpgrade::movefile(const std::string& from, const std::string& to) {
    if (Files::Exists(from)) Files::Move(from, to);
}

void AppFileUpgrade::deletefile(const std::string& filefullpath) {
    if (Files::Exists(filefullpath)) Files::Remove(filefullpath);
}

bool AppFileUpgrade::copyfolder(const std::string& SourcePath, const std::string& DestinationPath, bool overwrite) {
    return !Files::FolderExists(SourcePath) ||
           Debugger::Guard([&] { CopyTree(SourcePath, DestinationPath, overwrite); });
}

void AppFileUpgrade::set_duration_start(const std::string& info) {
    logInfo(info);
    m_start_mark_time = Clock::RealTickCount();
}

int AppFileUpgrade::get_duration_over(const std::string& info) const {
    const int duration = Clock::TicksBetween(Clock::RealTickCount(), m_start_mark_time);
    logInfo(fmt::format("{}  >>>  {}", info, duration));
    return duration;
}

}  // namespace Orvik
