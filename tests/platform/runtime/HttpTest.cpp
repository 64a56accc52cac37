#include "platform/runtime/Http.h"

#include <gmock/gmock.h>

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "support/runtime/HttpServer.h"
#include "support/runtime/WaitFor.h"

using namespace Runtime;
using namespace testing;
using namespace Testing;

namespace {

HttpServer::Reply RedirectTo(const std::string& url) {
    return {.status = 302, .headers = {{"Location", url}}};
}

}  // namespace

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

TEST(Http, ATransferThatStallsEnds) {
    HttpServer server;
    server.Answer("/", {.body = "never", .stalls = true});
    EXPECT_THAT(Http::Send({.url = server.Url(), .timeOut = 50}).error, HasSubstr("timed out"));
    EXPECT_THAT(Http::Send({.url = server.Url(), .stallSeconds = 1}).error, Not(IsEmpty()));
}

TEST(Http, ARequestWaitsForItsTurnNoLongerThanItMayStall) {
    HttpServer server;
    server.Answer("/slow", {.body = "never", .stalls = true});
    Http::SetConnectionLimit(1);
    const HttpTransfer slow({.url = server.Url("/slow"), .stallSeconds = 1000});
    ASSERT_TRUE(slow.AwaitSent());

    const HttpResponse late = Http::Send({.url = server.Url("/late"), .stallSeconds = 1});
    EXPECT_THAT(late.error, HasSubstr("was in use for 1 s"));
    EXPECT_FALSE(late.wasSent);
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
