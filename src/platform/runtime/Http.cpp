/*
 * Runs HTTP exchanges through libcurl and puts a failure into the response instead of throwing it.
 * Perform checks the request, waits in a Turn for a free connection to the server, then lets an
 * Exchange drive the transfer and fill the HttpResponse. Http::Send does this on the caller's
 * thread, HttpTransfer on a thread of its own that publishes its progress as a stage. The turns
 * are shared by the whole process under one mutex; an Exchange stays on one thread, and only a
 * stop request reaches it from another.
 */
#include "platform/runtime/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <set>
#include <utility>

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

namespace Runtime {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kAborted = "The request was aborted";
constexpr long kMaxRedirects = 20;
constexpr long kBlockSize = 102'400;
// The longest that Run sleeps between two steps; a stop request or the sending deadline cuts it
// short.
constexpr int kPollMilliseconds = 1000;

// Blanks are common in hand-made queries, and can mean one thing only.
std::string EscapeBlanks(const std::string& address) {
    return Text::Replace(Text::Trim(address), " ", "%20");
}

using Url = std::unique_ptr<CURLU, void (*)(CURLU*)>;

// Empty for an address that the client cannot read.
Url Parse(const char* address) {
    Url url(curl_url(), curl_url_cleanup);
    // With no flags set, libcurl refuses an address without a scheme instead of guessing one.
    if (!address || curl_url_set(url.get(), CURLUPART_URL, address, 0) != CURLUE_OK) url.reset();
    return url;
}

// By default a port that the address leaves out is filled in from the scheme, 443 for https. A
// part that is missing gives an empty text.
std::string UrlPart(CURLU* url, CURLUPart part, unsigned int flags = CURLU_DEFAULT_PORT) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    // libcurl allocates the text, so it goes back through curl_free, also when making the string
    // throws.
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text ? text : "";
}

// "host:port", or nothing for an address that the client does not take.
std::optional<std::string> ServerOf(const std::string& address) {
    const Url url = Parse(EscapeBlanks(address).c_str());
    if (!url) return std::nullopt;
    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    // The port is always spelled out, so an https address with ":443" and one without a port count
    // as the same server.
    return UrlPart(url.get(), CURLUPART_HOST) + ":" + UrlPart(url.get(), CURLUPART_PORT);
}

using Moment = std::chrono::steady_clock::time_point;

std::string NotSentText(const HttpRequest& request) {
    return fmt::format("The request had not gone out whole after {} ms", request.sendTimeOut);
}

// One of the connections that a server may have at a time.
class Turn {
public:
    // The wait ends with the request's patience, or with the time that it has to go out when that ends first.
    Turn(const std::string& server, const HttpRequest& request, Moment sendingEnds, const std::stop_token& stop) {
        // With a stall limit of 30 s and 100,000 ms to send, patience ends first and the error
        // names the busy server. With 10,000 ms to send, the sending deadline ends first and the
        // error is the same one that EndsUnsent gives.
        const Moment patienceEnds = std::chrono::steady_clock::now() + std::chrono::seconds(request.stallSeconds);
        const bool isSendingFirst = request.sendTimeOut > 0 && sendingEnds < patienceEnds;
        std::unique_lock lock(Shared().mutex);
        const auto isFree = [&] { return Shared().servers.count(server) < Shared().limit; };
        // The wait gives false on a time-out and on a stop alike. Only the time-out throws: after
        // a stop the turn is entered even above the limit, so that the destructor has an entry to
        // erase and Run can report the abort.
        if (!Shared().freed.wait_until(lock, stop, isSendingFirst ? sendingEnds : patienceEnds, isFree) &&
            !stop.stop_requested()) {
            throw IoError(isSendingFirst ? NotSentText(request)
                                         : fmt::format("Every connection to {} was in use for {} s", server,
                                                       request.stallSeconds));
        }
        mEntry = Shared().servers.insert(server);
    }
    ~Turn() {
        const std::lock_guard lock(Shared().mutex);
        // Erasing by iterator removes this one entry; erasing by name would give up the turns of
        // all other requests to the same server.
        Shared().servers.erase(mEntry);
        // Waiters for different servers share one condition, so waking a single one might pick a
        // thread whose server is still full.
        Shared().freed.notify_all();
    }

    static void SetLimit(int limit) {
        const std::lock_guard lock(Shared().mutex);
        // A limit of 0 or less counts as 1, or no request could ever start. Turns already taken
        // stay valid when the limit falls below their number.
        Shared().limit = static_cast<size_t>(std::max(limit, 1));
        Shared().freed.notify_all();
    }

private:
    struct Turns {
        std::mutex mutex;
        std::condition_variable_any freed;
        std::multiset<std::string> servers;
        size_t limit = SIZE_MAX;
    };

    // Never destroyed: a transfer that a static object owns may end after the other statics.
    static Turns& Shared() {
        static Turns& turns = *new Turns;
        return turns;
    }

    // Stays valid while other turns come and go, since a multiset moves no entries.
    std::multiset<std::string>::iterator mEntry;
};

// One transfer, with an easy handle and a multi handle of its own. libcurl keeps pointers to this
// object and to its error buffer, so it must stay where it was made, and the request and the
// receiver must outlive it.
class Exchange {
public:
    Exchange(const HttpRequest& request, Moment sendingEnds, const HttpReceiver& receiver, std::function<void()> onSent)
        : mRequest(request), mSendingEnds(sendingEnds), mReceiver(receiver), mOnSent(std::move(onSent)) {
        SetTarget();
        SetHeaders();
        SetLimits();
        SetCallbacks();
        curl_multi_add_handle(mMulti, mEasy);
    }
    Exchange(const Exchange&) = delete;
    ~Exchange() {
        // The easy handle leaves the multi handle before either is cleaned up, and the header list
        // goes last because the easy handle refers to it until then.
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_multi_cleanup(mMulti);
        curl_slist_free_all(mHeaders);
    }

    HttpResponse Run(const std::stop_token& stop) {
        // curl_multi_wakeup is the one multi call that another thread may make during a poll. It
        // ends the poll at once, and the loop then sees the stop.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(mMulti); });
        // The order matters: a request that is already stopped never starts, and Advance notes
        // that the request went out before EndsUnsent judges the deadline.
        while (!stop.stop_requested() && Advance() && !EndsUnsent()) {
            const int64_t wait = std::min<int64_t>(SendingLeft().value_or(kPollMilliseconds), kPollMilliseconds);
            curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(wait), nullptr);
        }
        Conclude();
        return std::move(mResponse);
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must have exactly the type
    // that the option expects: a long, a curl_off_t or a pointer. An int where a long belongs
    // would be misread.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(mEasy, option, value);
    }

    template <class T>
    T Get(CURLINFO info) const {
        // libcurl writes through this pointer, so T must match the kind of the info. The value
        // stays zero or null when nothing is written.
        T value{};
        curl_easy_getinfo(mEasy, info, &value);
        return value;
    }

    void SetTarget() {
        Set(CURLOPT_URL, EscapeBlanks(mRequest.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // An empty proxy, unlike an unset one, also overrides the proxy settings of the
        // environment.
        if (!mRequest.useProxy) Set(CURLOPT_PROXY, "");
        if (mRequest.rangeFrom > 0) Set(CURLOPT_RANGE, fmt::format("{}-", mRequest.rangeFrom).c_str());
        if (!mRequest.body) return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body->size()));
        // libcurl does not copy the body but reads it from the request during the transfer. An
        // empty body needs a pointer that is not null, since null would make libcurl ask a read
        // callback for the data.
        Set(CURLOPT_POSTFIELDS, mRequest.body->empty() ? "" : Text::AsText(*mRequest.body).data());
    }

    void SetHeaders() {
        // The list is handed over only when complete, and libcurl does not copy it, so it lives as
        // long as the handle.
        const auto add = [this](const std::string& line) { mHeaders = curl_slist_append(mHeaders, line.c_str()); };
        if (!mRequest.contentType.empty()) add("Content-Type: " + mRequest.contentType);
        if (!mRequest.authorization.empty()) add("Authorization: " + mRequest.authorization);
        if (!mRequest.keepAlive) add("Connection: close");
        // Or a large body would wait a second for a go-ahead that few servers give.
        add("Expect:");
        Set(CURLOPT_HTTPHEADER, mHeaders);
    }

    void SetLimits() {
        Set(CURLOPT_TIMEOUT_MS, long{mRequest.timeOut});
        Set(CURLOPT_CONNECTTIMEOUT, long{mRequest.stallSeconds});
        // Together with the next limit: less than 1 byte per second on average for the stall time
        // ends the transfer.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long{mRequest.stallSeconds});
        Set(CURLOPT_BUFFERSIZE, kBlockSize);
        // Keeps libcurl from using signals for its time-outs, which would not do in a process with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // An abort does not wait for a name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetCallbacks() {
        Set(CURLOPT_ERRORBUFFER, mDetail);
        Set(CURLOPT_PREREQDATA, this);
        // Called once a connection is ready but before the request goes out on it, and again after
        // a redirect, so a refused one sends nothing. The plus turns the lambda into the plain
        // function pointer that a variadic call needs.
        Set(
            CURLOPT_PREREQFUNCTION, +[](Exchange* self, char*, char*, int, int) {
                return self->Guard([&] { self->RefuseDowngrade(); }) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
            });
        Set(CURLOPT_WRITEDATA, this);
        Set(
            CURLOPT_WRITEFUNCTION, +[](const uint8_t* bytes, size_t, size_t count, Exchange* self) {
                // Any result other than the count makes libcurl end the transfer. Conclude then
                // keeps the message that Guard stored, rather than libcurl's own.
                return self->Guard([&] { self->TakeBody({bytes, count}); }) ? count : CURL_WRITEFUNC_ERROR;
            });
    }

    // Errors must not pass through the library.
    template <class Step>
    bool Guard(Step step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            mResponse.error = error.what();
            return false;
        }
    }

    bool Advance() {
        int running = 0;
        curl_multi_perform(mMulti, &running);
        const bool hasGoneOut =
            Get<long>(CURLINFO_REQUEST_SIZE) > 0 &&
            Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) >= (mRequest.body ? std::ssize(*mRequest.body) : 0);
        // With a body of 5,000 bytes, 4,096 uploaded is not enough and 5,000 is. A status also
        // counts, since a server may answer before it has read everything. The callback runs once
        // at most.
        if (!mResponse.wasSent && (hasGoneOut || Get<long>(CURLINFO_RESPONSE_CODE) != 0)) {
            mResponse.wasSent = true;
            if (mOnSent) mOnSent();
        }
        return running > 0;
    }

    // Milliseconds that the request may still take to go out; nothing once it has, or when it may take any time.
    std::optional<int64_t> SendingLeft() const {
        if (mResponse.wasSent || mRequest.sendTimeOut <= 0) return std::nullopt;
        // Rounds up, so that 0.4 ms left counts as 1 and not as run out.
        return std::chrono::ceil<std::chrono::milliseconds>(mSendingEnds - std::chrono::steady_clock::now()).count();
    }

    // Ends the exchange when its request has run out of time to go out.
    bool EndsUnsent() {
        // No value means that no deadline applies, and the 1 in its place keeps the exchange
        // going.
        if (SendingLeft().value_or(1) > 0) return false;
        mResponse.error = NotSentText(mRequest);
        return true;
    }

    void RefuseDowngrade() {
        const bool isSecure = Text::Lower(Get<const char*>(CURLINFO_EFFECTIVE_URL)).starts_with("https:");
        // Remembers only the previous hop: http to https passes, and a further hop back to http is
        // refused.
        if (std::exchange(mWasSecure, isSecure) && !isSecure) throw IoError("Refused a redirect from https to http");
    }

    void TakeHead() {
        // Reached from every piece of the body and once more from Conclude. The flag is set before
        // the work, so a receiver's onHead that throws is not called again.
        if (std::exchange(mHasHead, true)) return;
        mResponse.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        const char* address = Get<const char*>(CURLINFO_EFFECTIVE_URL);
        mResponse.address = address ? Http::WithoutSecrets(address) : "";
        mResponse.contentLength = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (curl_header* range = nullptr;
            curl_easy_header(mEasy, "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK) {
            const std::vector<std::string> span =
                Text::Split(Text::Split(Text::TrimStart(range->value, "bytes ="), '/').front(), '-');
            mResponse.rangeFrom = ParseLong(span.front());
            if (span.size() == 2) mResponse.rangeLast = ParseLong(span.back());
            mResponse.wholeLength = ParseLong(Text::Split(range->value, '/').back());
        }
        if (IsReceived()) {
            if (mReceiver.onHead) mReceiver.onHead(mResponse);
            return;
        }
        // An unknown length is -1 and passes both tests; TakeBody then counts the bytes as they
        // come.
        if (mResponse.contentLength > mRequest.largestBody) FailTooLong();
        if (mResponse.contentLength > 0) mResponse.body.reserve(mResponse.contentLength);
    }

    // The body of a failed answer is not given to the receiver but kept in the response, under the
    // size limit.
    bool IsReceived() const { return mResponse.IsSuccess() && mReceiver.onBody; }

    void TakeBody(std::span<const uint8_t> bytes) {
        TakeHead();
        if (IsReceived()) return mReceiver.onBody(bytes);
        // A server that never stops sending must not fill the memory.
        const int64_t needed = std::ssize(mResponse.body) + std::ssize(bytes);
        if (needed > mRequest.largestBody) FailTooLong();
        if (needed > static_cast<int64_t>(mResponse.body.capacity())) mResponse.body.reserve(GrownCapacity(needed));
        mResponse.body.insert(mResponse.body.end(), bytes.begin(), bytes.end());
    }

    // Doubling, but straight to the limit from below half of it: the old block and the new one never hold more than
    // 1.5 times the limit together.
    int64_t GrownCapacity(int64_t needed) const {
        // With a limit of 64 MiB, a full block of 10 MiB grows to 20, and one of 20 to 64, because
        // 40 is past half. The result is never below what is needed, as TakeBody has already held
        // that against the limit.
        const int64_t doubled = std::max(needed, 2 * static_cast<int64_t>(mResponse.body.capacity()));
        return doubled >= mRequest.largestBody / 2 ? mRequest.largestBody : doubled;
    }

    [[noreturn]] void FailTooLong() const {
        throw IoError(fmt::format("The answer holds more than {} bytes", mRequest.largestBody));
    }

    void Conclude() {
        // An answer without a body never reaches TakeBody, so its head is taken here.
        Guard([this] { TakeHead(); });
        if (!mResponse.error.empty()) return;
        int left = 0;
        const CURLMsg* outcome = curl_multi_info_read(mMulti, &left);
        // libcurl has a message only for a transfer that has ended; without one, the loop was left
        // because of a stop.
        if (!outcome) {
            mResponse.error = kAborted;
        } else if (outcome->data.result != CURLE_OK) {
            // The buffer tells more than the general text for the code, but libcurl may leave it
            // empty.
            mResponse.error = mDetail[0] != 0 ? mDetail : curl_easy_strerror(outcome->data.result);
        } else if (mResponse.status >= 400) {
            mResponse.error = mResponse.FailureText();
        }
    }

    const HttpRequest& mRequest;
    const Moment mSendingEnds;
    const HttpReceiver& mReceiver;
    std::function<void()> mOnSent;
    CURL* mEasy = curl_easy_init();
    CURLM* mMulti = curl_multi_init();
    curl_slist* mHeaders = nullptr;
    char mDetail[CURL_ERROR_SIZE] = {};
    HttpResponse mResponse;
    bool mHasHead = false;
    bool mWasSecure = false;
};

// Before main, while there is one thread: a program may end while a transfer starts, and its exit takes apart what a
// set-up on the transfer's thread would still be writing.
[[maybe_unused]] const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);

HttpResponse Perform(const HttpRequest& request, const HttpReceiver& receiver, const std::stop_token& stop,
                     std::function<void()> onSent) {
    try {
        request.Check();
        // The wait for a connection counts as sending time too.
        const Moment sendingEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.sendTimeOut);
        // Check has just read the same address, so the value is there. The turn outlives the
        // Exchange, so the connection is closed before the next request may take its place.
        const Turn turn(ServerOf(request.url).value(), request, sendingEnds, stop);
        return Exchange(request, sendingEnds, receiver, std::move(onSent)).Run(stop);
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

}  // namespace

// Both values are searched as one text. The suffix on the literal keeps the null character in the
// set, where a plain C string would end before it.
void HttpRequest::Check() const {
    using namespace std::string_view_literals;
    if (!ServerOf(url)) {
        throw FormatError(fmt::format("\"{}\" is not an http or https address", Http::WithoutSecrets(url)));
    }
    // The value may be a secret, so the message leaves it out.
    if ((contentType + authorization).find_first_of("\r\n\0"sv) != std::string::npos) {
        throw FormatError("A header value holds a line break");
    }
}

std::string HttpResponse::FailureText() const {
    if (!error.empty()) return error;
    if (address.empty()) return fmt::format("The server answered with status {}", status);
    return fmt::format("The server at {} answered with status {}", address, status);
}

HttpResponse Http::Send(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop) {
    return Perform(request, receiver, stop, {});
}

void Http::SetConnectionLimit(int perServer) {
    Turn::SetLimit(perServer);
}

std::string Http::WithoutSecrets(const std::string& address) {
    if (const Url url = Parse(EscapeBlanks(address).c_str())) {
        for (const CURLUPart part :
             {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
            // A null value removes the part from the address.
            curl_url_set(url.get(), part, nullptr, 0);
        }
        // Without flags, so that a port the address did not name is not added to the message.
        return UrlPart(url.get(), CURLUPART_URL, 0);
    }
    // One that the client cannot read may hold them all the same, and a password with an unescaped "/", "?" or "#"
    // makes it unreadable: all between the scheme and the last "@" may be the login and password.
    std::string shown = address;
    if (const size_t login = address.rfind('@'); login != std::string::npos) {
        // With "://" at index 4 the cut starts at 7 and keeps the scheme. If there is none before
        // the last "@", the cut starts at 0.
        const size_t scheme = address.find("://"), server = scheme < login ? scheme + 3 : 0;
        shown.erase(server, login + 1 - server);
    }
    // Comes after the cut above: done first, a "?" inside a password would remove the "@" and
    // leave the password's beginning in view.
    return shown.substr(0, shown.find_first_of("?#"));
}

// The thread is the last member, so the others exist before it starts and it is joined before they
// go. The final stage is set after `onDone` returns, so whoever sees the transfer done may read
// the response.
HttpTransfer::HttpTransfer(HttpRequest request, std::function<void(HttpResponse&)> onDone, HttpReceiver receiver)
    : mThread([this, request = std::move(request), onDone = std::move(onDone),
               receiver = std::move(receiver)](const std::stop_token& stop) {
          mResponse = Perform(request, receiver, stop, [this] { Reach(Stage::Sent); });
          if (onDone) onDone(mResponse);
          Reach(mResponse.wasSent ? Stage::Done : Stage::NeverSent);
      }) {}

bool HttpTransfer::AwaitSent(const std::function<bool()>& isGivenUp) {
    constexpr auto kBetweenQuestions = std::chrono::milliseconds(200);
    std::unique_lock lock(mMutex);
    while (mStage == Stage::Sending) {
        if (isGivenUp && isGivenUp()) {
            // The thread needs this mutex in Reach to finish, so joining it with the lock held
            // would never end.
            lock.unlock();
            mThread.request_stop();
            mThread.join();
            break;
        }
        mReached.wait_for(lock, kBetweenQuestions);
    }
    // After an abort the request may still have gone out in the meantime, and then this is true.
    return mStage != Stage::NeverSent;
}

void HttpTransfer::Reach(Stage stage) {
    {
        // The stage is atomic for IsDone, but changes under the lock all the same, or AwaitSent
        // could miss the notice between its test and its wait.
        const std::lock_guard lock(mMutex);
        mStage = stage;
    }
    mReached.notify_all();
}

}  // namespace Runtime
