#include "platform/runtime/Http.h"

// Plain declarations: the client's checks of argument types would hide the one defined here.
#define CURL_DISABLE_TYPECHECK
#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdarg>

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "support/runtime/HttpServer.h"
#include "support/runtime/TempFolder.h"
#include "support/runtime/WaitFor.h"

using namespace Runtime;
using namespace testing;
using namespace Testing;

namespace {

HttpServer::Reply RedirectTo(const std::string& url) {
    return {.status = 302, .headers = {{"Location", url}}};
}

// A file of certificates that every transfer trusts in place of the system's, when it is set.
std::string trustedFile;

}  // namespace

// The client trusts the system's authorities only. For a test that needs a server of its own trusted, every transfer
// is given `trustedFile` in the one call that each makes first, with its address.
extern "C" CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    using Setter = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto original = reinterpret_cast<Setter>(dlsym(RTLD_NEXT, "curl_easy_setopt"));
    va_list arguments;
    va_start(arguments, option);
    // Every value that it takes is a long, a pointer or a 64-bit count, which all pass alike.
    void* value = va_arg(arguments, void*);
    va_end(arguments);
    if (option == CURLOPT_URL && !trustedFile.empty()) original(handle, CURLOPT_CAINFO, trustedFile.c_str());
    return original(handle, option, value);
}

TEST(Http, TheAuthorizationHeaderStaysWithItsServer) {
    HttpServer first, second;
    first.Answer("/a", RedirectTo("/b"));
    first.Answer("/b", RedirectTo(second.Url("/c")));
    second.Serve("/c", "arrived");

    EXPECT_EQ(Text::AsText(Http::Send({.url = first.Url("/a"), .authorization = "secret"}).body), "arrived");
    EXPECT_THAT(first.Requests().at(1).headers, Contains(Pair("Authorization", "secret")));
    EXPECT_THAT(second.Requests().at(0).headers, Not(Contains(Key("Authorization"))));
}

TEST(Http, SpeaksNothingElseAlsoAfterARedirect) {
    HttpServer server;
    server.Answer("/out", RedirectTo("file:///etc/hostname"));
    server.Answer("/loop", RedirectTo("/loop"));
    for (const std::string& url :
         {server.Url("/out"), server.Url("/loop"), std::string("file:///etc/hostname"), std::string("127.0.0.1")}) {
        const HttpResponse response = Http::Send({.url = url});
        EXPECT_THAT(response.error, Not(IsEmpty())) << url;
        EXPECT_THAT(response.body, IsEmpty());
    }
}

TEST(Http, AServerWithACertificateThatNobodyVouchesForGetsNoRequest) {
    HttpServer server(HttpServer::Kind::Secure);
    server.Serve("/", "secret");
    const HttpResponse response = Http::Send({.url = server.Url(), .authorization = "secret"});
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_FALSE(response.wasSent);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST(Http, ARedirectFromHttpsDownToHttpIsRefused) {
    HttpServer secure(HttpServer::Kind::Secure), plain;
    const TempFolder folder;
    trustedFile = folder.Write("trusted.pem", secure.Certificate());
    secure.Serve("/safe", "arrived");
    secure.Answer("/down", RedirectTo(plain.Url("/page")));
    plain.Answer("/up", RedirectTo(secure.Url("/safe")));
    plain.Serve("/page", "in the clear");

    EXPECT_EQ(Text::AsText(Http::Send({.url = plain.Url("/up")}).body), "arrived");
    const HttpResponse response = Http::Send({.url = secure.Url("/down"), .authorization = "secret"});
    EXPECT_EQ(response.error, "Refused a redirect from https to http");
    EXPECT_THAT(response.body, IsEmpty());
    EXPECT_THAT(plain.Requests(), ElementsAre(Field(&HttpServer::Request::path, "/up")));
    trustedFile.clear();
}

TEST(Http, AnErrorStatusNamesTheAddressThatAnsweredWithoutItsSecrets) {
    HttpServer server;
    server.Answer("/old", RedirectTo("/missing?token=secret"));
    const std::string withSecrets = Text::Replace(server.Url("/old?key=secret#part"), "http://", "http://me:secret@");
    const HttpResponse response = Http::Send({.url = withSecrets});
    EXPECT_EQ(response.error, "The server at " + server.Url("/missing") + " answered with status 404");

    // Addresses that the client cannot read, or reads only once its blanks are escaped, are shown without them too.
    const std::pair<const char*, const char*> shown[] = {
        {"http://me:secret@host:99999/a?key=secret#part", "http://host:99999/a"},
        {"htp://me:secret@host", "htp://host"},
        {"http://me:secret@host/my file?key=secret", "http://host/my%20file"},
        {"me:secret@host:99999", "host:99999"},
        // A password that holds an unescaped "/", "?" or "#" makes the address unreadable.
        {"http://me:sec/ret@host/a", "http://host/a"},
        {"http://me:sec?ret@host/a?key=secret", "http://host/a"},
        {"http://me:sec#ret@host", "http://host"},
    };
    for (const auto& [address, withoutSecrets] : shown) EXPECT_EQ(Http::WithoutSecrets(address), withoutSecrets);
    EXPECT_EQ(Http::Send({.url = "http://me:secret@host:99999/"}).error,
              "\"http://host:99999/\" is not an http or https address");
}

TEST(Http, AReceiverGetsTheRangeAndItsErrorEndsTheExchange) {
    HttpServer server;
    server.Serve("/my file", "0123456789");
    std::string received;
    const HttpReceiver receiver{.onBody = [&](std::span<const uint8_t> bytes) {
        received = Text::AsText(bytes);
        throw IoError("disk full");
    }};
    const HttpResponse response = Http::Send({.url = server.Url("/my file"), .rangeFrom = 6}, receiver);
    EXPECT_EQ(received, "6789");
    EXPECT_EQ(response.rangeFrom, 6);
    EXPECT_EQ(response.contentLength, 4);
    EXPECT_EQ(response.error, "disk full");
}

TEST(Http, ABodyKeptInMemoryEndsTheExchangeAtItsLimit) {
    HttpServer server;
    server.Serve("/big", std::string(2000, 'x'));
    server.Answer("/page", {.body = std::string(2000, 'x'), .status = 500});
    server.Serve("/fits", std::string(1000, 'x'));
    server.Answer("/endless", {.body = std::string(300, 'x'), .isEndless = true});
    // Only its announced length tells: the rest would never come.
    server.Answer("/announced", {.body = std::string(2000, 'x'), .cutAfter = 10, .stalls = true});
    for (const char* path : {"/big", "/page", "/endless", "/announced"}) {
        const HttpResponse response = Http::Send({.url = server.Url(path), .stallSeconds = 5, .largestBody = 1000});
        EXPECT_EQ(response.error, "The answer holds more than 1000 bytes") << path;
        EXPECT_LE(response.body.size(), 1000U);
    }
    EXPECT_EQ(Http::Send({.url = server.Url("/fits"), .largestBody = 1000}).body.size(), 1000U);

    size_t streamed = 0;
    const HttpReceiver receiver{.onBody = [&](std::span<const uint8_t> bytes) { streamed += bytes.size(); }};
    EXPECT_TRUE(Http::Send({.url = server.Url("/big"), .largestBody = 1000}, receiver).IsSuccess());
    EXPECT_EQ(streamed, 2000U);
}

TEST(Http, ATransferThatStallsEnds) {
    HttpServer server;
    server.Answer("/", {.body = "never", .stalls = true});
    EXPECT_THAT(Http::Send({.url = server.Url(), .timeOut = 50}).error, HasSubstr("timed out"));
    EXPECT_THAT(Http::Send({.url = server.Url(), .stallSeconds = 1}).error, Not(IsEmpty()));
}

TEST(Http, ARequestThatIsSlowToGoOutEndsButItsAnswerMayTakeLonger) {
    HttpServer server;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse unsent = Http::Send({.url = server.SlowSinkUrl(), .body = Bytes(6 << 20), .sendTimeOut = 300});
    EXPECT_EQ(unsent.error, "The request had not gone out whole after 300 ms");
    EXPECT_FALSE(unsent.wasSent);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1300));

    server.Answer("/late", {.body = "late", .cutAfter = 2, .pauses = true});
    HttpTransfer late({.url = server.Url("/late"), .sendTimeOut = 100});
    ASSERT_TRUE(late.AwaitSent());
    // Longer than the sending may take.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    server.Resume();
    ASSERT_TRUE(WaitFor([&] { return late.IsDone(); }));
    EXPECT_EQ(Text::AsText(late.Response().body), "late");
}

TEST(Http, ARequestWaitsForItsTurnNoLongerThanItMayStall) {
    HttpServer server;
    server.Answer("/slow", {.body = "never", .stalls = true});
    Http::SetConnectionLimit(1);
    HttpTransfer slow({.url = server.Url("/slow"), .stallSeconds = 1000});
    ASSERT_TRUE(slow.AwaitSent());

    const HttpResponse late = Http::Send({.url = server.Url("/late"), .stallSeconds = 1});
    EXPECT_THAT(late.error, HasSubstr("was in use for 1 s"));
    EXPECT_FALSE(late.wasSent);
    EXPECT_EQ(server.Requests().size(), 1);

    // Its time to go out counts the wait.
    const HttpResponse unsent = Http::Send({.url = server.Url("/late"), .sendTimeOut = 300, .stallSeconds = 5});
    EXPECT_EQ(unsent.error, "The request had not gone out whole after 300 ms");
    EXPECT_FALSE(unsent.wasSent);
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST(Http, AnAbortGivesItsTurnToTheRequestThatWaits) {
    HttpServer server;
    server.Answer("/slow", {.body = "never", .stalls = true});
    server.Serve("/quick", "done");
    Http::SetConnectionLimit(1);
    std::string error;
    std::optional<HttpTransfer> slow;
    slow.emplace(HttpRequest{.url = server.Url("/slow"), .stallSeconds = 1000},
                 [&](HttpResponse& response) { error = response.error; });
    ASSERT_TRUE(slow->AwaitSent());
    const HttpTransfer quick({.url = server.Url("/quick")});
    ASSERT_TRUE(WaitFor([&] { return !server.Requests().empty(); }));
    EXPECT_FALSE(quick.IsDone());

    slow.reset();
    EXPECT_THAT(error, HasSubstr("aborted"));
    ASSERT_TRUE(WaitFor([&] { return quick.IsDone(); }));
    EXPECT_TRUE(quick.Response().IsSuccess());
}

// A program may end while a transfer is starting, as a game does that is quit during its start-up.
TEST(Http, AProgramCanEndWhileATransferStarts) {
    // A server that takes the connection and never answers. It is a bare socket, since a child forked from a process
    // with threads may find a lock taken for good, by a thread that it does not have.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 128), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    constexpr int kRuns = 100;
    int crashes = 0;
    for (int run = 0; run < kRuns; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Held by a global, so that the leak check at exit does not count it.
            [[maybe_unused]] static const HttpTransfer* transfer = new HttpTransfer({.url = url});
            std::exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++crashes;
    }
    close(listener);
    EXPECT_EQ(crashes, 0) << "of " << kRuns;
}
