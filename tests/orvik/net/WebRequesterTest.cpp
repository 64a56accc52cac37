#include "platform/engine/Application.h"
#include "platform/runtime/Text.h"
#include "support/net/NetTest.h"

namespace Orvik {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;

struct Requests : NetTest {
    DelegateMsgMethod Note(const std::string& name = {}) {
        return [this, name](const Value& code, const Value& body) {
            const auto* bytes = body.If<Bytes>();
            results.push_back(name + code.ToString() + (bytes ? ":" + std::string(Text::AsText(*bytes)) : ""));
        };
    }
    void AwaitResults(size_t count) {
        PassUntil([&] { return results.size() >= count; });
    }
    // More than a minute's reading for the slow sink, with the room in both sockets.
    std::string LargeFile() const { return mFolder.Write("large", std::string(6 << 20, 'x')); }
    static double SecondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    HttpServer web;
    std::vector<std::string> results;
};

TEST_F(Requests, GoOutAsServersExpectThem) {
    web.Serve("/", "");
    mNetwork.HttpGetRequest(web.Url("/?a=1"), "", kPatient, Note());
    AwaitResults(1);
    mNetwork.HttpPostRequest(web.Url(), "name=中", "Bearer abc", kPatient, Note());
    AwaitResults(2);
    mNetwork.HttpUploadFile(web.Url(), mFolder.Write("log", {"a\0b", 3}), "", kPatient, Note());
    AwaitResults(3);
    EXPECT_THAT(results, ElementsAre("0:", "0:", "0:"));

    const auto seen = web.Requests();
    EXPECT_EQ(seen[0].method + seen[0].target, "GET/?a=1");
    EXPECT_THAT(seen[0].headers,
                IsSupersetOf({Pair("Content-Type", "text/html;charset=UTF-8"), Pair("Connection", "close")}));
    EXPECT_THAT(seen[0].headers, Not(Contains(Key("Authorization"))));
    EXPECT_EQ(seen[1].method + seen[1].body, "POSTname=中");
    EXPECT_THAT(seen[1].headers, IsSupersetOf({Pair("Content-Type", "application/x-www-form-urlencoded"),
                                               Pair("Content-Length", "8"), Pair("Authorization", "Bearer abc")}));
    EXPECT_EQ(seen[2].body, std::string("a\0b", 3));
}

TEST_F(Requests, APassStartsOneAndTimesOneOut) {
    web.Answer("/", {.body = "never", .stalls = true});
    mNetwork.HttpGetRequest(web.Url(), "", -1, Note("first "));
    mNetwork.HttpPostRequest(web.Url(), "", "", -1, Note("second "));
    mNetwork.RunPass();
    Step();
    EXPECT_THAT(results, ElementsAre("first -1"));
    mNetwork.RunPass();
    Step();
    EXPECT_THAT(results, ElementsAre("first -1", "second -1"));
    ExpectError("Request TimeOut: Current:");
}

TEST_F(Requests, OneThatIsRemovedByItsIdNeverReports) {
    web.Answer("/", {.body = "never", .stalls = true});
    WebRequester requester;
    const int first = WebRequester::GID() + 1;
    for (const char* name : {"first ", "second "}) {
        EXPECT_TRUE(requester.AsynRequest(WebRequester::TYPE_GET, web.Url(), "", "", -1, Note(name)));
    }
    requester.RemoveAsyncRequestStruct(first);
    requester.Run(1, 1);
    requester.Run(1, 1);
    Step();
    EXPECT_THAT(results, ElementsAre("second -1"));
    ExpectError("Request TimeOut: Current:");
}

TEST_F(Requests, ABodyThatCannotBeSentCountsAsNotStarted) {
    TcpServer closed;
    closed.Refuse();
    const std::string url = "http://127.0.0.1:" + std::to_string(closed.Port());
    mNetwork.HttpUploadFile(url, mFolder.Write("log", "text"), "", kPatient, Note("upload "));
    EXPECT_THAT(results, ElementsAre("upload -2"));
    ExpectError("Http error<UploadFile>:");

    mNetwork.HttpPostRequest(url, "a=1", "", kPatient, Note("post "));
    AwaitResults(2);
    mNetwork.HttpGetRequest(url, "", kPatient, Note("get "));
    AwaitResults(3);
    EXPECT_THAT(results, ElementsAre("upload -2", "post -2", "get -3"));
    ExpectError("Http error<AsynRequest>:");
    ExpectError("Http error<callbackAsynRequest>:");
}

TEST_F(Requests, AnUploadThatGoesOutTooSlowlyFailsAtTheSendingTimeOut) {
    WebRequester::uploadSendTimeOut = 500;
    mNetwork.HttpUploadFile(web.SlowSinkUrl(), mFolder.Write("small", std::string(20'000, 'x')), "", kPatient,
                            Note("small "));
    AwaitResults(1);

    const auto start = std::chrono::steady_clock::now();
    mNetwork.HttpUploadFile(web.SlowSinkUrl(), LargeFile(), "", kPatient, Note("large "));
    const double seconds = SecondsSince(start);
    EXPECT_THAT(results, ElementsAre("small 0:", "large -2"));
    EXPECT_GE(seconds, 0.5);
    EXPECT_LT(seconds, 1.5);
    ExpectError("Http error<UploadFile>:The request had not gone out whole after 500 ms");
}

TEST_F(Requests, AnUploadThatWaitsForAConnectionCountsTheWaitInItsSendingTimeOut) {
    constexpr int kConnections = 2;
    Http::SetConnectionLimit(kConnections);
    WebRequester::uploadSendTimeOut = 500;
    web.Answer("/", {.body = "never", .stalls = true});
    for (int request = 0; request < kConnections; ++request) mNetwork.HttpGetRequest(web.Url(), "", kPatient, Note());
    PassUntil([&] { return web.Requests().size() == kConnections; });

    const auto start = std::chrono::steady_clock::now();
    mNetwork.HttpUploadFile(web.SinkUrl(), mFolder.Write("small", "text"), "", 1000, Note("upload "));
    RecordProperty("HoldSeconds", std::to_string(SecondsSince(start)));
    EXPECT_THAT(results, ElementsAre("upload -2"));
    ExpectError("Http error<UploadFile>:The request had not gone out whole after 500 ms");
    mNetwork.OnApplicationQuit();
}

TEST_F(Requests, AQuitEndsAnUploadOnItsWayButNotOneThatStartsAfterIt) {
    Engine::Application::Quit();
    mNetwork.HttpUploadFile(web.SinkUrl(), mFolder.Write("log", "last words"), "", kPatient, Note("after "));
    AwaitResults(1);

    std::chrono::steady_clock::time_point quit;
    const size_t before = web.Requests().size();
    const std::jthread player([&] {
        if (WaitFor([&] { return web.Requests().size() > before; })) quit = std::chrono::steady_clock::now();
        Engine::Application::Quit();
    });
    mNetwork.HttpUploadFile(web.SlowSinkUrl(), LargeFile(), "", kPatient, Note());
    EXPECT_LT(SecondsSince(quit), 1.0);
    EXPECT_THAT(results, ElementsAre("after 0:", "-2"));
    ExpectError("Http error<UploadFile>:The request was aborted");
}

TEST_F(Requests, AHeadWithALineBreakIsNeitherSentNorLogged) {
    mNetwork.HttpGetRequest(web.Url(), "secret\r\nX-Evil: 1", kPatient, Note());
    AwaitResults(1);
    EXPECT_THAT(results, ElementsAre("-2"));
    EXPECT_THAT(web.Requests(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(Not(testing::HasSubstr("secret"))));
}

TEST_F(Requests, TheBlockingFormsGiveTheBodyOrNothing) {
    web.Handle("/echo",
               [](const HttpServer::Request& request) { return HttpServer::Reply{request.method + request.body}; });
    EXPECT_EQ(WebRequester::GetRequestMsg(web.Url("/echo"), kPatient), "GET");
    EXPECT_EQ(WebRequester::PostRequestMsg(web.Url("/echo"), " a=1", kPatient), "POST a=1");
    EXPECT_FALSE(WebRequester::GetRequest(web.Url("/missing"), kPatient));
    ExpectError("Http Request Error :");
}

}  // namespace
}  // namespace Orvik
