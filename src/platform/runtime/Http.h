#pragma once

// The one HTTP client. It speaks http and https and nothing else, also after a redirect; it verifies certificates,
// never follows a redirect from https down to http, and keeps the Authorization header from any other server.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "platform/runtime/ValueTypes.h"

namespace Runtime {

struct HttpRequest {
    static constexpr int kDefaultSendTimeOut = 100'000;

    std::string url;
    // Makes it a POST.
    std::optional<Bytes> body;
    // Header values; an empty one is left out.
    std::string contentType;
    std::string authorization;
    // Above 0: asks for the bytes from there on.
    int64_t rangeFrom = 0;
    bool keepAlive = true;
    bool useProxy = true;
    // For the whole exchange, in milliseconds; 0 sets no limit.
    int timeOut = 0;
    // For the request to go out whole, in milliseconds from the start of the exchange, its wait for a connection
    // included; 0 sets no limit. The answer may take longer. By default the 100 s that web clients commonly allow.
    int sendTimeOut = kDefaultSendTimeOut;
    // A transfer in which nothing moves for so long ends, and so does one that waits so long for its turn.
    int stallSeconds = 30;
    // Of a body that is kept in memory, rather than given to a receiver: a longer one ends the exchange, also before it
    // comes when the server announces it. Memory grows to at most 1.5 times this meanwhile.
    int64_t largestBody = int64_t{64} << 20;

    // Throws FormatError when the address is not an http or https one, or a header value holds a line break.
    void Check() const;
};

struct HttpResponse {
    // 0 when no answer came.
    int status = 0;
    // -1 when the server does not say.
    int64_t contentLength = -1;
    // Where in the whole file the body starts, where it ends (its last byte), and how long that file is, when the
    // server says.
    std::optional<int64_t> rangeFrom;
    std::optional<int64_t> rangeLast;
    std::optional<int64_t> wholeLength;
    Bytes body;
    // Why the exchange failed; empty when it did not. A status of 400 or more is a failure.
    std::string error;
    // Whether the request had gone out whole before it ended.
    bool wasSent = false;
    // The address that answered, after any redirect, for messages: without the credentials, the query or the fragment,
    // which may hold secrets.
    std::string address;

    bool IsSuccess() const { return error.empty() && status / 100 == 2; }
    // For a response that is not a success: its error, or else its status in words.
    std::string FailureText() const;
};

// Takes the body of a 2xx answer piece by piece, in place of HttpResponse::body. An error that it throws ends the
// exchange and becomes the response's.
struct HttpReceiver {
    std::function<void(const HttpResponse&)> onHead;
    std::function<void(std::span<const uint8_t>)> onBody;
};

namespace Http {

// Blocks until the exchange has ended or `stop` is asked for. Every failure is in the response; nothing is thrown.
HttpResponse Send(const HttpRequest& request, const HttpReceiver& receiver = {}, std::stop_token stop = {});

// Further requests to a server that has so many under way wait their turn, as long as their `stallSeconds`, or less
// when their `sendTimeOut` ends first.
void SetConnectionLimit(int perServer);

// The address as a message may show it: without the login, the password, the query or the fragment, which may hold
// secrets. Also one that the client cannot read.
std::string WithoutSecrets(const std::string& address);

}  // namespace Http

// One exchange in the background. Destroying it aborts it, promptly.
class HttpTransfer {
public:
    // `onDone` runs on the transfer's own thread, also after an abort, and must not destroy the transfer. So does the
    // receiver, if any.
    explicit HttpTransfer(HttpRequest request, std::function<void(HttpResponse&)> onDone = {},
                          HttpReceiver receiver = {});

    // Blocks until the request has gone out whole (true) or the exchange has ended before that (false). When
    // `isGivenUp`, which it asks a few times a second, says so first, it aborts the exchange and waits for its end.
    bool AwaitSent(const std::function<bool()>& isGivenUp = {});
    bool IsDone() const { return mStage >= Stage::Done; }
    // Only once it is done.
    const HttpResponse& Response() const { return mResponse; }

private:
    enum class Stage { Sending, Sent, Done, NeverSent };

    void Reach(Stage stage);

    HttpResponse mResponse;
    std::atomic<Stage> mStage = Stage::Sending;
    std::mutex mMutex;
    std::condition_variable mReached;
    std::jthread mThread;
};

}  // namespace Runtime
