#pragma once

#include <atomic>
#include <deque>
#include <list>
#include <mutex>

#include "orvik/core/Lifecycle.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Http.h"

namespace Orvik {

// What a result callback gets first. Only SUCCESS and ABNORMAL come with a body.
struct WebRequestRetcode {
    static constexpr int SUCCESS = 0;
    // The answer came whole, with a status that is neither a success nor an error, such as 304.
    static constexpr int ABNORMAL = 1;
    static constexpr int TIME_OUT = -1;
    static constexpr int EXCEPTION_ON_REQUEST = -2;
    static constexpr int EXCEPTION_ON_RESPONSE = -3;
    static constexpr int FILE_NOT_EXIST = -301;
};

// Carries requests to web services. Each reports exactly once, with a code and the body's bytes or nothing, through
// the main thread's callback queue; a callback may be empty. Failures are logged, never thrown.
//
// `headinfo` is the whole value of the Authorization header, or empty. `timeOut` counts milliseconds from the start.
class WebRequester : public IRunable {
public:
    static constexpr int TYPE_GET = 1;
    static constexpr int TYPE_POST = 2;
    // How long a body on its way to a file may grow. It takes room on the disk rather than memory, so it may be longer
    // than a body held in memory; a longer one fails the download, and the draft is removed.
    static inline std::atomic<int64_t> largestFile = int64_t{1} << 30;
    // How long an upload may take to go out whole, in milliseconds: the web client's own default.
    static inline std::atomic<int> uploadSendTimeOut = HttpRequest::kDefaultSendTimeOut;

    // Both only queue the request.
    bool AsynGetRequest(std::string url, std::string headinfo, int timeOut, DelegateMsgMethod callback);
    bool AsynPostRequest(std::string url, std::string postData, std::string headinfo, int timeOut,
                         DelegateMsgMethod callback);
    // A GET whose body goes into a file beside `filePath` as it arrives, and replaces that file when it has come whole
    // with SUCCESS; the callback gets no body. The folder must exist. Each download has a file of its own, whatever
    // path names the target; those that no download is writing go when the next one starts.
    bool AsynDownloadRequest(std::string url, std::string headinfo, int timeOut, std::string filePath,
                             DelegateMsgMethod callback);
    // Blocks until the file has gone out, which a quit request cuts short. When it cannot, the callback is called at
    // once and the result is false.
    bool UploadFile(const std::string& url, const std::string& filePath, const std::string& headinfo, int timeOut,
                    const DelegateMsgMethod& callback);

    // One pass, on the network thread: starts at most one request, and times at most one out.
    void Run(float deltaTime, float unscaleDeltaTime) override;
    // Starts a request at once. False when it could not be, which is reported too.
    bool AsynRequest(int stype, const std::string& url, const std::string& param, const std::string& headinfo,
                     int timeOut, const DelegateMsgMethod& callback,
                     const std::optional<std::string>& intoFile = std::nullopt);
    // Throws FormatError for an address or a head that cannot be sent.
    static HttpRequest createRequest(const std::string& url, int stype, const std::string& param,
                                     const std::string& headinfo);

    // Takes the next id. Every request takes one when it starts.
    static int GID();
    // These end one request that is under way, or all, without a report.
    void RemoveAsyncRequestStruct(int id);
    void AbortAll();

    // These block, and give nothing, or an empty text, on any failure.
    static std::optional<Bytes> Request(int stype, const std::string& url, const std::string& param, int timeOut);
    static std::optional<Bytes> GetRequest(const std::string& url, int timeOut);
    static std::optional<Bytes> PostRequest(const std::string& url, const std::string& postData, int timeOut);
    static std::string GetRequestMsg(const std::string& url, int timeOut);
    static std::string PostRequestMsg(const std::string& url, const std::string& postData, int timeOut);

private:
    struct AsyncRequestOpera {
        int stype;
        std::string url;
        std::string param;
        std::string headinfo;
        int timeOut;
        DelegateMsgMethod callback;
        // For a download into a file.
        std::optional<std::string> intoFile;
    };

    // A request that has been started. Its end, its time-out and its destruction race for the one report.
    class AsyncRequestStruct {
    public:
        enum class Kind { Get, Post, Upload };

        // With `intoFile` the body of a success goes there.
        AsyncRequestStruct(Kind kind, HttpRequest request, int timeOut, DelegateMsgMethod callback,
                           std::optional<std::string> intoFile = std::nullopt);
        ~AsyncRequestStruct() { Claim(); }

        int Id() const { return mId; }
        HttpTransfer& Transfer() { return mTransfer; }
        const HttpTransfer& Transfer() const { return mTransfer; }
        // Reports when the time is up and nothing else has.
        bool TryTimeOut();

    private:
        bool Claim() { return !mIsReported.exchange(true); }
        void callbackAsynRequest(HttpResponse& response);
        HttpReceiver IntoDraft(int64_t largest);
        // Replaces the target with the draft, or removes the draft. Gives what went wrong, or nothing.
        std::string SettleDraft(bool isKept);

        int mId = GID();
        Kind mKind;
        int32_t mStamp;
        int mTimeOut;
        DelegateMsgMethod mCallback;
        std::atomic<bool> mIsReported = false;
        std::optional<std::string> mTarget;
        std::string mDraftPath;
        std::optional<Files::Writer> mDraft;
        int64_t mDraftLength = 0;
        HttpTransfer mTransfer;
    };

    bool Enqueue(AsyncRequestOpera request);
    std::optional<AsyncRequestOpera> Dequeue();
    void Watch(std::list<AsyncRequestStruct>& started);
    // The id of the request that it has timed out.
    std::optional<int> Sweep();

    std::mutex mMutex;
    std::deque<AsyncRequestOpera> mListAsyncRequestOpera;
    std::list<AsyncRequestStruct> mListAsyncRequest;
};

}  // namespace Orvik
