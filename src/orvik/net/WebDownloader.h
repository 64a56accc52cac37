#pragma once

#include <atomic>
#include <stop_token>
#include <string>
#include <thread>

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Routine.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Http.h"

namespace Orvik {

// Fetches one file into a folder, and can go on where an earlier attempt ended. Other threads may read the lengths,
// the progress and the speed meanwhile; the rest is for when the transfer has ended.
class WebDownloader {
public:
    // Any other result is an HTTP status: that of an error, or that of an answer whose body ended too soon.
    static constexpr int kComplete = 0;
    static constexpr int kNoBody = -2;
    static constexpr int kFailedAtTheEnd = -3;
    static constexpr int kNoFileName = -10;
    static constexpr int kCannotOpenFile = -20;
    static constexpr int kNotHttp = -30;
    static constexpr int kNoAnswer = -40;
    static constexpr int kTooLong = -50;

    static void Start();
    // What follows the last backslash, else the last slash.
    static std::string ParseFileName(const std::string& Url);

    // Only prepares the next transfer. Above 0, `largestLength` is what the file may hold at most: a transfer fails
    // when the server says that it is longer, or sends more, and the file keeps no more than that. A body that comes
    // without a length is whole when it has ended cleanly.
    void download(std::string Url, std::string SavePath, bool ShowLog, int64_t largestLength = 0);
    // Blocks until the transfer has ended or `stop` is asked for. With `isCont` a partial file is continued; one that
    // is left over after a failure stays for that.
    int SyncDownLoad(bool isCont, const std::stop_token& stop = {});
    // The same as a routine of `Parent`, which gives up with 401 when no answer has come in 10 seconds. The downloader
    // must outlive the routine.
    RoutineHandle BeginDownLoad(Behaviour& Parent, bool isCont);

    // From 0 to 1, in steps of 0.0001.
    float Progress() const;
    // Bytes a second; -1 once a transfer has ended.
    float Speed() const { return mSpeed; }
    int64_t GetLength() const { return mLength; }
    // What is on disk, the resumed part included.
    int64_t GetCurrentLength() const { return mCurrentLength; }
    const std::string& GetFileName() const { return mFileName; }
    int GetRetCode() const { return mRetCode; }
    const std::string& GetErrMsg() const { return mErrMsg; }

    void DebugLog(const std::string& Message) const;

private:
    HttpResponse Fetch(Files::Writer& file, const std::stop_token& stop);
    void CallBack_Resp(const HttpResponse& response, Files::Writer& file);
    // Empties the file, for a transfer from byte 0.
    void StartOver(Files::Writer& file);
    void CountBytes(size_t count);
    // Gives how many of so many bytes still fit in the file; the caller fails the transfer when they do not all.
    size_t Fitting(size_t count);
    [[noreturn]] void FailTooLong();
    int Conclude(const HttpResponse& response, Files::Writer& file);
    int End(int code, std::string message);
    // Runs the transfer on a thread of its own, which stops with the result.
    std::jthread AsyncGetResp(bool isCont);
    Routine DownLoadOverFrames(bool isCont);

    std::string mUrl;
    std::string mSavePath;
    bool mShowLog = false;
    int64_t mLargestLength = 0;
    bool mIsTooLong = false;
    bool mIsLengthAnnounced = false;
    std::string mFileName;
    int mRetCode = kComplete;
    std::string mErrMsg;

    std::atomic<int64_t> mLength = 0;
    std::atomic<int64_t> mCurrentLength = 0;
    std::atomic<float> mSpeed = 0;
    std::atomic<bool> mIsReadingBody = false;
    std::atomic<bool> mIsOver = false;
    int32_t mWindowStart = 0;
    int64_t mWindowBytes = 0;
};

}  // namespace Orvik
