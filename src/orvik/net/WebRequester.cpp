/*
 * Runs HTTP requests and reports their outcomes to callbacks as a code and, for an answer, its
 * body. Gets, posts and downloads are queued; Run starts one of them per call, then drops the
 * finished transfers and times out at most one late one. An upload skips the queue: its caller
 * waits until the file has gone out, and only then does the transfer join the watched list. mMutex
 * guards both lists. An answer and a time-out compete through Claim, so that the loser stays
 * silent. The blocking requests at the end use neither list.
 */
#include "orvik/net/WebRequester.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

using Retcode = WebRequestRetcode;

constexpr const char* kFormType = "application/x-www-form-urlencoded";

// A draft lies beside its target and is named after it, so that the next download into the file clears what a killed
// one left. Each download writes its own. A target is known by the real path of its folder, so that two spellings of
// one file, through a link or from another working folder, are one target.
class Drafts {
public:
    // For the target "a.zip" the draft is "a.zip.download~", or "a.zip.download~7" for id 7 while
    // the plain name is in use. The lock is held through the clearing, so that no draft can be
    // claimed between the check of a leftover and its removal.
    static std::string Claim(const std::string& target, int id) {
        const std::lock_guard lock(Shared().mutex);
        const std::filesystem::path folder = FolderOf(target);
        const std::string name = std::filesystem::path(target).filename().string() + kSuffix;
        std::string draft = (folder / name).string();
        if (Shared().inUse.contains(draft)) draft += std::to_string(id);
        // Entered before the clearing, which therefore passes over a leftover of this very name.
        // That one is truncated when the answer's head arrives, or removed by SettleDraft.
        Shared().inUse.insert(draft);
        ClearLeftovers(folder, name);
        return draft;
    }
    static void Release(const std::string& draft) {
        const std::lock_guard lock(Shared().mutex);
        Shared().inUse.erase(draft);
    }
    // Held from the replacing of a target to the report, so that the last success reported is what the file holds.
    static std::unique_lock<std::mutex> Settling() { return std::unique_lock(Shared().settling); }

private:
    static constexpr const char* kSuffix = ".download~";

    struct InUse {
        // This one guards the set. It may be taken while settling is held, as Release does, but
        // settling must not be taken under it, or two downloads could block each other.
        std::mutex mutex;
        std::set<std::string> inUse;
        std::mutex settling;
    };

    // Never destroyed: a download may end after the other statics.
    static InUse& Shared() {
        static InUse& shared = *new InUse;
        return shared;
    }

    static std::filesystem::path FolderOf(const std::string& target) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(target, error).parent_path();
        // Resolves links as far as the path exists, so the folder itself may still be missing. If
        // that fails, the absolute path is merely tidied.
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
        return error ? folder.lexically_normal() : resolved;
    }

    // A draft's name is the target's, the suffix, and maybe a number.
    static void ClearLeftovers(const std::filesystem::path& folder, const std::string& name) {
        const auto isDraft = [&](const std::string& file) {
            const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
            // The plain name passes too, as nothing is left to test after it; "a.zip.download~7b"
            // does not, and is left alone.
            return file.starts_with(name) && std::ranges::all_of(std::string_view(file).substr(name.size()), isDigit);
        };
        if (!Files::FolderExists(folder.string())) return;
        Debugger::Guard([&] {
            for (const std::string& file : Files::ListFiles(folder.string())) {
                const std::string path = (folder / file).string();
                if (isDraft(file) && !Shared().inUse.contains(path)) Files::Remove(path);
            }
        });
    }
};

// Binds the outcome into a method without need of an argument and hands it to GameMain; the value
// that GameMain passes in is ignored. A request without a callback ends silently.
void Post(DelegateMsgMethod callback, int code, Value body = {}) {
    if (!callback) return;
    GameMain::AddDelegateCallMethod(
        [callback = std::move(callback), code, body = std::move(body)](const Value&) { callback(code, body); });
}

void FailStart(DelegateMsgMethod callback, const std::string& reason) {
    Debugger::Error("Http error<AsynRequest>:" + reason);
    Post(std::move(callback), Retcode::EXCEPTION_ON_REQUEST);
}

// The requester's own time-out must come first, or a patient request would end with the wrong code.
HttpRequest Outlasting(HttpRequest request, int timeOut) {
    // A time-out of 30,000 adds 30 seconds to the request's own stall limit; a negative one adds
    // nothing.
    request.stallSeconds += std::max(timeOut, 0) / 1000;
    return request;
}

HttpRequest UploadOf(const std::string& url, const std::string& filePath, const std::string& headinfo) {
    // Tested before the reading, because the whole file is then held in memory as the body.
    if (Files::SizeOf(filePath) > INT32_MAX) throw RangeError("The file is too large to upload: " + filePath);
    return {.url = url,
            .body = Files::ReadAll(filePath),
            .contentType = kFormType,
            .authorization = headinfo,
            .sendTimeOut = WebRequester::uploadSendTimeOut};
}

}  // namespace

// The handlers given to the transfer capture this, so the object must keep its address for as long
// as it lives. They and IntoDraft also use the other members, which have to be declared before
// mTransfer, as members are initialised in the order of their declaration.
WebRequester::AsyncRequestStruct::AsyncRequestStruct(Kind kind, HttpRequest request, int timeOut,
                                                     DelegateMsgMethod callback, std::optional<std::string> intoFile)
    : mKind(kind),
      mStamp(Clock::RealTickCount()),
      mTimeOut(timeOut),
      mCallback(std::move(callback)),
      mTarget(std::move(intoFile)),
      mTransfer(
          Outlasting(std::move(request), timeOut), [this](HttpResponse& response) { callbackAsynRequest(response); },
          mTarget ? IntoDraft(largestFile) : HttpReceiver()) {}

// An endless answer must not fill the disk.
HttpReceiver WebRequester::AsyncRequestStruct::IntoDraft(int64_t largest) {
    const auto fail = [largest] { throw IoError(fmt::format("The answer holds more than {} bytes", largest)); };
    // The name is claimed at once, but the file is opened only when a head arrives. With an empty
    // target nothing is claimed, and the download fails at the head.
    if (!mTarget->empty()) mDraftPath = Drafts::Claim(*mTarget, mId);
    const auto onHead = [this, largest, fail](const HttpResponse& response) {
        if (response.contentLength > largest) fail();
        if (mDraftPath.empty()) throw IoError("There is no file to download into");
        mDraft.emplace(mDraftPath, Files::Writer::Mode::Truncate);
    };
    const auto onBody = [this, largest, fail](std::span<const uint8_t> bytes) {
        // Counted before the writing, so the draft does not outgrow the limit even when the answer
        // announced no length or a smaller one.
        if ((mDraftLength += std::ssize(bytes)) > largest) fail();
        mDraft->Write(bytes);
    };
    return {onHead, onBody};
}

std::string WebRequester::AsyncRequestStruct::SettleDraft(bool isKept) {
    if (mDraftPath.empty()) return {};
    std::string failure;
    try {
        if (isKept && mDraft) {
            mDraft->Flush();
            // Closed before the move, since some systems refuse to rename an open file. The flush
            // comes earlier still, so that a failed write keeps the draft from replacing the
            // target.
            mDraft.reset();
            Files::Move(mDraftPath, *mTarget);
        }
    } catch (const IoError& error) {
        failure = error.what();
    }
    mDraft.reset();
    // Nothing is left after a move; otherwise what is there is a failure's, or what a killed download left.
    Debugger::Guard([&] { Files::Remove(mDraftPath); });
    // Only after the removal: once the name is free another download may claim it, and its file
    // would be the one removed.
    Drafts::Release(mDraftPath);
    return failure;
}

bool WebRequester::AsyncRequestStruct::TryTimeOut() {
    const int32_t now = Clock::RealTickCount();
    // Claim comes last, as it takes the right to report and must not be tried for a request that
    // still has time. With a time-out of 5000, a request is late from 5001 ms on.
    if (Clock::TicksBetween(now, mStamp) <= mTimeOut || !Claim()) return false;
    Debugger::Error(fmt::format("Request TimeOut: Current:{}    Stamp: {} ", now, mStamp));
    Post(std::move(mCallback), Retcode::TIME_OUT);
    return true;
}

void WebRequester::AsyncRequestStruct::callbackAsynRequest(HttpResponse& response) {
    // Requests without a draft get an empty lock, and do not wait for downloads that are being
    // settled.
    const auto settling = mDraftPath.empty() ? std::unique_lock<std::mutex>() : Drafts::Settling();
    const bool isReporting = Claim();
    // Runs even when the time-out has already reported: the draft is then not kept, but it still
    // has to be removed and its name freed. A failed move becomes the response's error, so that
    // the callback does not hear of success.
    if (std::string failure = SettleDraft(isReporting && response.IsSuccess()); !failure.empty()) {
        response.error = std::move(failure);
    }
    if (!isReporting) return;
    // Writing a body counts as starting the request. UploadFile reports that failure itself.
    if (!response.wasSent && mKind == Kind::Upload) return;
    if (!response.wasSent && mKind == Kind::Post) return FailStart(std::move(mCallback), response.error);
    // A get that could not be sent comes here as well, and with an error ends as
    // EXCEPTION_ON_RESPONSE, where a post ends as EXCEPTION_ON_REQUEST.
    if (!response.error.empty()) {
        Debugger::Error("Http error<callbackAsynRequest>:" + response.error);
        return Post(std::move(mCallback), Retcode::EXCEPTION_ON_RESPONSE);
    }
    if (!response.IsSuccess()) Debugger::Error(fmt::format("Http Response Abnormal: {}", response.status));
    Post(std::move(mCallback), response.IsSuccess() ? Retcode::SUCCESS : Retcode::ABNORMAL, std::move(response.body));
}

bool WebRequester::AsynGetRequest(std::string url, std::string headinfo, int timeOut, DelegateMsgMethod callback) {
    return Enqueue({TYPE_GET, std::move(url), "", std::move(headinfo), timeOut, std::move(callback)});
}

bool WebRequester::AsynPostRequest(std::string url, std::string postData, std::string headinfo, int timeOut,
                                   DelegateMsgMethod callback) {
    return Enqueue({TYPE_POST, std::move(url), std::move(postData), std::move(headinfo), timeOut, std::move(callback)});
}

// A get with a target. The path counts as given even when it is empty, so such a request fails
// instead of delivering its body in memory.
bool WebRequester::AsynDownloadRequest(std::string url, std::string headinfo, int timeOut, std::string filePath,
                                       DelegateMsgMethod callback) {
    return Enqueue(
        {TYPE_GET, std::move(url), "", std::move(headinfo), timeOut, std::move(callback), std::move(filePath)});
}

// The result says only that the request is queued. A failure to start is reported through the
// callback, from a later Run.
bool WebRequester::Enqueue(AsyncRequestOpera request) {
    const std::lock_guard lock(mMutex);
    mListAsyncRequestOpera.push_back(std::move(request));
    return true;
}

bool WebRequester::UploadFile(const std::string& url, const std::string& filePath, const std::string& headinfo,
                              int timeOut, const DelegateMsgMethod& callback) {
    // Calls back directly, on the caller's thread and before UploadFile returns false, unlike the
    // outcomes that go through Post.
    const auto fail = [&](const std::string& complaint, int code) {
        Debugger::Error(complaint);
        callback.CallIfSet(code, Value());
        return false;
    };
    if (!Files::Exists(filePath)) return fail("UploadFile Not Exist: " + filePath, Retcode::FILE_NOT_EXIST);

    // Listed only once it has gone out, so that the network thread leaves it alone until then.
    std::list<AsyncRequestStruct> upload;
    std::string failure;
    // A game may still send a file once it has been asked to quit; a quit asked for meanwhile cuts the sending short.
    const auto isQuitAskedFor = [quits = Application::QuitRequests()] { return Application::QuitRequests() != quits; };
    try {
        upload.emplace_back(AsyncRequestStruct::Kind::Upload, UploadOf(url, filePath, headinfo), timeOut, callback);
        if (HttpTransfer& transfer = upload.back().Transfer(); !transfer.AwaitSent(isQuitAskedFor)) {
            failure = transfer.Response().FailureText();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) return fail("Http error<UploadFile>:" + failure, Retcode::EXCEPTION_ON_REQUEST);

    // The time-out has been running since the construction, so the time spent on sending counts.
    // If the answer has come already, the next Sweep merely drops the entry.
    Watch(upload);
    return true;
}

// One start per call: ten queued requests need ten calls, and the time-out of each begins when it
// is started, not when it is queued.
void WebRequester::Run(float, float) {
    if (const auto next = Dequeue()) {
        AsynRequest(next->stype, next->url, next->param, next->headinfo, next->timeOut, next->callback, next->intoFile);
    }
    if (const std::optional<int> late = Sweep()) RemoveAsyncRequestStruct(*late);
}

std::optional<WebRequester::AsyncRequestOpera> WebRequester::Dequeue() {
    const std::lock_guard lock(mMutex);
    if (mListAsyncRequestOpera.empty()) return std::nullopt;
    AsyncRequestOpera next = std::move(mListAsyncRequestOpera.front());
    mListAsyncRequestOpera.pop_front();
    return next;
}

// The request is built and started in a list of its own, without mMutex. If that throws, the
// callback gets EXCEPTION_ON_REQUEST and nothing is watched.
bool WebRequester::AsynRequest(int stype, const std::string& url, const std::string& param, const std::string& headinfo,
                               int timeOut, const DelegateMsgMethod& callback,
                               const std::optional<std::string>& intoFile) {
    using enum AsyncRequestStruct::Kind;
    std::list<AsyncRequestStruct> started;
    try {
        started.emplace_back(stype == TYPE_GET ? Get : Post, createRequest(url, stype, param, headinfo), timeOut,
                             callback, intoFile);
    } catch (const std::exception& error) {
        FailStart(callback, error.what());
        return false;
    }
    Watch(started);
    return true;
}

void WebRequester::Watch(std::list<AsyncRequestStruct>& started) {
    const std::lock_guard lock(mMutex);
    // Splicing moves the list node and not the object in it, so the address that the transfer's
    // handlers hold stays valid.
    mListAsyncRequest.splice(mListAsyncRequest.end(), started);
}

std::optional<int> WebRequester::Sweep() {
    const std::lock_guard lock(mMutex);
    mListAsyncRequest.remove_if([](const AsyncRequestStruct& request) { return request.Transfer().IsDone(); });
    // TryTimeOut reports as it tests, and the search stops at the first that it accepts. The id
    // returned is thus the one reported; other late requests wait for the next Run.
    const auto late = std::ranges::find_if(mListAsyncRequest, &AsyncRequestStruct::TryTimeOut);
    return late != mListAsyncRequest.end() ? std::optional(late->Id()) : std::nullopt;
}

int WebRequester::GID() {
    static std::atomic<int> mgid = 0;
    return mgid++;
}

void WebRequester::RemoveAsyncRequestStruct(int id) {
    const std::lock_guard lock(mMutex);
    mListAsyncRequest.remove_if([id](const AsyncRequestStruct& request) { return request.Id() == id; });
}

void WebRequester::AbortAll() {
    const std::lock_guard lock(mMutex);
    // Covers the requests already started; those still queued stay in their list.
    mListAsyncRequest.clear();
}

HttpRequest WebRequester::createRequest(const std::string& url, int stype, const std::string& param,
                                        const std::string& headinfo) {
    // The requester's own time-out bounds the sending too.
    HttpRequest request{.url = url, .authorization = headinfo, .keepAlive = false, .useProxy = false, .sendTimeOut = 0};
    request.contentType = stype == TYPE_GET ? "text/html;charset=UTF-8" : kFormType;
    if (stype != TYPE_GET) request.body = Text::ToBytes(param);
    // A bad address throws here, before any transfer exists: AsynRequest then reports a failed
    // start, and Request gives nothing.
    request.Check();
    return request;
}

// Blocks the caller. Only an error gives an empty result; the HTTP status is not looked at here.
std::optional<Bytes> WebRequester::Request(int stype, const std::string& url, const std::string& param, int timeOut) {
    try {
        HttpRequest request = Outlasting(createRequest(url, stype, param, ""), timeOut);
        // A time-out of 0 or less becomes 1.
        request.timeOut = std::max(timeOut, 1);
        HttpResponse response = Http::Send(request);
        if (!response.error.empty()) throw IoError(response.error);
        // A member is not moved by a plain return, so without the move the body would be copied.
        return std::move(response.body);
    } catch (const Error& error) {
        Debugger::Error(fmt::format("Http Request Error :{}", error.what()));
        return std::nullopt;
    }
}

std::optional<Bytes> WebRequester::GetRequest(const std::string& url, int timeOut) {
    return Request(TYPE_GET, url, "", timeOut);
}

std::optional<Bytes> WebRequester::PostRequest(const std::string& url, const std::string& postData, int timeOut) {
    return Request(TYPE_POST, url, postData, timeOut);
}

// A failed request and an empty answer both give an empty string; GetRequest tells them apart.
std::string WebRequester::GetRequestMsg(const std::string& url, int timeOut) {
    return Text::FromUtf8(GetRequest(url, timeOut).value_or(Bytes()));
}

std::string WebRequester::PostRequestMsg(const std::string& url, const std::string& postData, int timeOut) {
    return Text::FromUtf8(PostRequest(url, postData, timeOut).value_or(Bytes()));
}

}  // namespace Orvik
