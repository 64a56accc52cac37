/*
 * Downloads a URL into a file, either on the calling thread or on a thread of its own that a
 * routine watches. download has to come first, as it sets the address, the folder and the limit.
 * SyncDownLoad then opens the file and fetches from where it ends; the head of the answer decides
 * whether it fits there, each piece of the body is written and counted, and Conclude turns the
 * outcome into a code. The atomic lengths and flags are what the watching side reads meanwhile.
 */
#include "orvik/net/WebDownloader.h"

#include <fmt/core.h>

#include <algorithm>

#include "orvik/core/Debugger.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/runtime/Clock.h"

namespace Orvik {
namespace {

constexpr int kNoContent = 204;
constexpr int kPartialContent = 206;
constexpr int kSpeedWindowMilliseconds = 1000;
constexpr int kAnswerChecks = 20, kNoAnswerInTime = 401;
constexpr float kSecondsBetweenChecks = 0.5f;

}  // namespace

void WebDownloader::Start() {
    Log::Info("starting WebDownloader");
}

std::string WebDownloader::ParseFileName(const std::string& Url) {
    const size_t backslash = Url.rfind('\\');
    return backslash != std::string::npos ? Url.substr(backslash + 1) : Files::NameOf(Url);
}

void WebDownloader::download(std::string Url, std::string SavePath, bool ShowLog, int64_t largestLength) {
    mUrl = std::move(Url);
    mSavePath = std::move(SavePath);
    mShowLog = ShowLog;
    mLargestLength = largestLength;
    mLength = mCurrentLength = 0;
    mRetCode = kComplete;
    mErrMsg.clear();
}

int WebDownloader::SyncDownLoad(bool isCont, const std::stop_token& stop) {
    mIsReadingBody = mIsTooLong = false;
    if (mUrl.empty()) return End(kNoFileName, "FileName is NULL");
    mFileName = ParseFileName(mUrl);

    std::optional<Files::Writer> file;
    try {
        const std::string path = Files::JoinInside(mSavePath, mFileName);
        file.emplace(path, isCont ? Files::Writer::Mode::Append : Files::Writer::Mode::Truncate);
        // Measured after the opening, so that a file truncated just now counts as 0 and is fetched
        // from the start.
        mCurrentLength = Files::SizeOf(path);
        // With a limit of 1000, a leftover of 1200 bytes is dropped; one of exactly 1000 stays.
        if (mLargestLength > 0 && mCurrentLength > mLargestLength) StartOver(*file);
        HttpRequest{.url = mUrl}.Check();
    } catch (const IoError& error) {
        return End(kCannotOpenFile, fmt::format("open out stream error: {}", error.what()));
    } catch (const FormatError&) {
        return End(kNotHttp, "create web request error " + Http::WithoutSecrets(mUrl));
    }

    // Noted before the first Fetch, which may set mCurrentLength to 0. It keeps the second try to
    // resumed transfers, and there is no third.
    const bool isResuming = mCurrentLength > 0;
    HttpResponse response = Fetch(*file, stop);
    // The answer could be placed neither at the file's end nor at 0, so it was of no use.
    if (isResuming && mCurrentLength == 0 && !mIsReadingBody && !mIsTooLong) response = Fetch(*file, stop);
    return Conclude(response, *file);
}

HttpResponse WebDownloader::Fetch(Files::Writer& file, const std::stop_token& stop) {
    const auto onHead = [&](const HttpResponse& response) { CallBack_Resp(response, file); };
    const auto onBody = [&](std::span<const uint8_t> bytes) {
        const size_t fitting = Fitting(bytes.size());
        // What fits is written and counted before the failure is thrown, so that mCurrentLength
        // still agrees with the file.
        file.Write(bytes.first(fitting));
        CountBytes(fitting);
        if (fitting < bytes.size()) FailTooLong();
    };
    // The range starts at the length of the moment, so a second Fetch after StartOver asks from
    // byte 0.
    return Http::Send({.url = mUrl, .rangeFrom = mCurrentLength}, {onHead, onBody}, stop);
}

void WebDownloader::CallBack_Resp(const HttpResponse& response, Files::Writer& file) {
    if (response.status == kNoContent) return;
    // A part that does not say where it starts fits nowhere.
    if (response.status == kPartialContent && !response.rangeFrom) {
        StartOver(file);
        throw IoError("The server answered with a part without a readable Content-Range");
    }
    // An answer without a range starts at byte 0. With 500 bytes on disk it fails the comparison
    // with mCurrentLength below, the file is emptied, and this same body fills it.
    const int64_t from = response.rangeFrom.value_or(0);
    // Nor does one whose length is not that of the span that it names: it may be any part of the file.
    if (response.rangeLast && response.contentLength >= 0 && *response.rangeLast - from + 1 != response.contentLength) {
        StartOver(file);
        throw IoError(fmt::format("The server answered with {} bytes for bytes {} to {}", response.contentLength, from,
                                  *response.rangeLast));
    }
    mIsLengthAnnounced = response.wholeLength || response.contentLength >= 0;
    // Chunked bodies, and those that end with their connection, come without a length: until their end the
    // progress counts against the listed size, if any.
    const int64_t length =
        !mIsLengthAnnounced ? std::max<int64_t>(mLargestLength, 0)
                            : response.wholeLength.value_or(std::min(response.contentLength, INT64_MAX - from) + from);
    // Before the file is touched: a partial one stays as it is.
    if (mLargestLength > 0 && length > mLargestLength) FailTooLong();
    if (from != mCurrentLength) {
        DebugLog("server do not support continues download");
        StartOver(file);
        // A part from elsewhere is of no use even to the emptied file. The throw ends this answer,
        // and a resumed transfer is then asked for again from 0.
        if (from != 0) throw IoError(fmt::format("The server answered from byte {}", from));
    }
    // For bytes 100 to 199 of a file whose whole size is not named, this is 100 + 100 = 200.
    mLength = length;
    DebugLog(fmt::format("total count is : {}", GetLength()));
    mWindowStart = Clock::RealTickCount();
    mWindowBytes = 0;
    mIsReadingBody = true;
}

void WebDownloader::StartOver(Files::Writer& file) {
    file.Restart();
    mCurrentLength = 0;
}

// The speed is that of the bytes before this piece: 300,000 in a window of 1500 ms give 200,000 a
// second, and the piece itself opens the next window.
void WebDownloader::CountBytes(size_t count) {
    const int32_t now = Clock::RealTickCount();
    if (const int32_t elapsed = Clock::TicksBetween(now, mWindowStart); elapsed > kSpeedWindowMilliseconds) {
        mSpeed = static_cast<float>(std::exchange(mWindowBytes, 0)) * 1000 / static_cast<float>(elapsed);
        mWindowStart = now;
    }
    mWindowBytes += static_cast<int64_t>(count);
    mCurrentLength += static_cast<int64_t>(count);
}

// With a limit of 1000 and 900 bytes counted, a piece of 300 gives 100. A limit of 0 or less lets
// everything through.
size_t WebDownloader::Fitting(size_t count) {
    if (mLargestLength <= 0) return count;
    return static_cast<size_t>(std::clamp<int64_t>(mLargestLength - mCurrentLength, 0, static_cast<int64_t>(count)));
}

void WebDownloader::FailTooLong() {
    mIsTooLong = true;
    throw IoError(fmt::format("The file holds more than {} bytes", mLargestLength));
}

int WebDownloader::Conclude(const HttpResponse& response, Files::Writer& file) {
    // Asked first, since the limit can be passed at the head or in the body, and would otherwise
    // be taken for a missing answer or an interruption.
    if (mIsTooLong) {
        mSpeed = -1;
        return End(kTooLong, response.error);
    }
    if (response.status == kNoContent) return End(kNoBody, "Get Response Stream Error");
    if (!mIsReadingBody) return End(response.status != 0 ? response.status : kNoAnswer, response.FailureText());

    mSpeed = -1;
    // Without a length, only a clean end tells that the body is whole; a connection dropped between chunks is no
    // clean end. A listed size only bounds it: lists may round a size up.
    if (!mIsLengthAnnounced && response.error.empty()) mLength = mCurrentLength.load();
    DebugLog(fmt::format("downloaded ended : {} total : {}", GetCurrentLength(), GetLength()));
    if (mCurrentLength != mLength) {
        DebugLog(fmt::format("status code {}", response.status));
        return End(response.status, "download interrupted");
    }
    try {
        file.Flush();
    } catch (const IoError& error) {
        return End(kFailedAtTheEnd, error.what());
    }
    // All bytes are there, but the transfer may still have ended with an error.
    return End(response.error.empty() ? kComplete : kFailedAtTheEnd, response.error);
}

int WebDownloader::End(int code, std::string message) {
    mErrMsg = std::move(message);
    return mRetCode = code;
}

RoutineHandle WebDownloader::BeginDownLoad(Behaviour& Parent, bool isCont) {
    return Parent.StartRoutine(DownLoadOverFrames(isCont));
}

std::jthread WebDownloader::AsyncGetResp(bool isCont) {
    // Cleared before the thread exists, or the routine could take the flags of an earlier transfer
    // for those of this one.
    mIsReadingBody = mIsOver = false;
    return std::jthread([this, isCont](const std::stop_token& stop) {
        SyncDownLoad(isCont, stop);
        // Set last, so that whoever sees it finds the result and the message complete.
        mIsOver = true;
    });
}

Routine WebDownloader::DownLoadOverFrames(bool isCont) {
    std::jthread transfer = AsyncGetResp(isCont);
    for (int check = 0; check < kAnswerChecks && !mIsOver && !mIsReadingBody; ++check) {
        co_await Seconds(kSecondsBetweenChecks);
    }
    if (!mIsOver && !mIsReadingBody) {
        // Assigning an empty thread asks the old one to stop and waits for it. Its own result is
        // thus written before End replaces it, and mIsOver is set, so the loop below does not run.
        transfer = {};
        End(kNoAnswerInTime, "Wait Response Time Out");
    }
    if (!mIsReadingBody) DebugLog("Get Response Error");
    for (int64_t seen = 0; !mIsOver;) {
        const int64_t total = mCurrentLength;
        DebugLog(fmt::format("current : {} total downloaded : {}", total - std::exchange(seen, total), total));
        co_await NextFrame();
    }
}

float WebDownloader::Progress() const {
    constexpr int64_t kSteps = 10'000;
    // Read once, as the transfer may change it between the test for 0 and the division. One byte
    // of 3 gives 3333 steps, which is 0.3333.
    const int64_t length = mLength;
    const int64_t steps = length == 0 ? 0 : mCurrentLength * kSteps / length;
    return static_cast<float>(steps) / kSteps;
}

void WebDownloader::DebugLog(const std::string& Message) const {
    if (mShowLog) Debugger::Log(Message);
}

}  // namespace Orvik
