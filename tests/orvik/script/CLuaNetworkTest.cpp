/*
 * Drives the network library from Lua scripts against a TCP and an HTTP server on the same
 * machine. The network thread works on its own; its results reach the scripts, which print them,
 * while a test steps the game, and AwaitLines collects the printed lines. Because two threads are
 * involved, the tests wait for a condition rather than for a fixed time. Downloads into a file are
 * written to a draft beside it, which is moved over the file on success.
 */
#include <fmt/core.h>

#include <filesystem>

#include "orvik/net/CheckPointMgr.h"
#include "orvik/net/VendorSDKMgr.h"
#include "orvik/net/WebRequester.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Files.h"
#include "support/net/NetTest.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;

// The fixture sets port afterwards, from the server's own, and the handler reads it when it runs.
// Protocol 13 fails on purpose, and lastBody is kept so that a test can try a buffer after its
// handler has returned.
constexpr auto kMain = R"(
    N, host, patient = Network, "127.0.0.1", 600000
    function OnHandleEventMsg(key, name, state)
        assert(key == "E_CONNECTION_STATE_CHANGE" and name == host .. ":" .. port)
        print("state " .. state)
    end
    function OnHandleNetMsg(protocol, code, correlation, body)
        lastBody = body
        assert(protocol ~= 13, "unlucky packet")
        print(protocol, code, correlation, N.readstring(body))
    end
)";

// The network thread runs as in a game, only faster.
struct NetworkTable : WithScripts<NetTest> {
    NetworkTable() {
        mNetwork.TickRate = 1;
        mNetwork.OnStart();
        StartScripts(kMain);
        SetGlobal("port", server.Port());
        SetGlobal("web", web.Url(""));
        SetGlobal("home", mFolder.Path());
    }
    // The body of a destructor runs before the members are destroyed, so the shutdown comes while
    // both servers still exist.
    ~NetworkTable() override { Application::Shutdown(); }

    // TakePrinted hands over each line once, so the lines are gathered over the steps. More than
    // count may come back, and a test that lists its lines exactly then fails.
    std::vector<std::string> AwaitLines(size_t count) {
        std::vector<std::string> lines;
        StepUntil([&] {
            for (const std::string& line : TakePrinted()) lines.push_back(line);
            return lines.size() >= count;
        });
        return lines;
    }
    // Until a whole pass has begun and ended.
    void AwaitPass() {
        // One more tick could be the end of a pass that was already running. From a count of 10
        // this waits for 12, so that the pass in between is a whole one.
        ASSERT_TRUE(WaitFor([&, before = mNetwork.TickCount()] { return mNetwork.TickCount() > before + 1; }));
    }
    void Connect() {
        Lua("assert(N.addConnection(host, port, patient, false))");
        ASSERT_THAT(AwaitLines(2), ElementsAre("state 2", "state 3"));
    }

    TcpServer server;
    HttpServer web;
};

TEST_F(NetworkTable, ConnectsSendsReceivesBeatsAndCloses) {
    // The connection's own callback hears of each state before the global handler does.
    Lua("assert(N.addConnection(host, port, patient, false, function(_, state) print('own ' .. state) end))");
    EXPECT_THAT(AwaitLines(4), ElementsAre("own 2", "state 2", "own 3", "state 3"));

    // 300 is 0x012C and takes three bytes, 7B 01 2C; the string takes a length byte and its three
    // letters. That makes a body of 7, and with 18 bytes around it a packet of 25.
    Lua(R"(local body = N.createCBytesBuffer()
           N.writenumber(body, 300)
           N.writestring(body, "abc")
           assert(N.checkConnected(host, port))
           N.sendTo(host, port, 0x1234, 7, body)
           assert(N.getCBytesBufferSize(body) == 7))");
    EXPECT_EQ(server.Receive(25), Packet(0x1234, Hex("7B012C 03616263"), 7));
    // The code is read as a signed 16-bit number: 0x8001 is 32769, less 65536 gives -32767. The
    // protocol 0x1235 is 4661.
    server.Send(Packet(0x1235, "\2ok", 7, 0x8001));
    EXPECT_THAT(AwaitLines(1), ElementsAre("4661\t-32767\t7\tok"));
    // The body is valid during the handler call and dead once that has returned.
    EXPECT_THAT([] { Lua("N.readnumber(lastBody)"); }, FailsWith("CDataBuffer is Null"));

    Lua("N.setHeartBeatProtocode(99) N.setHeartBeatInternal(5)");
    EXPECT_EQ(server.Receive(36), Packet(99) + Packet(99));

    Lua("N.closeConnection(host, port) assert(not N.checkConnectionExist(host, port))");
    EXPECT_THAT(AwaitLines(2), ElementsAre("own -1", "state -1"));
}

TEST_F(NetworkTable, PacketsArriveWholeAndInOrderHoweverTheyAreCut) {
    Connect();
    for (const char byte : Packet(1, "\4slow")) {
        server.Send({&byte, 1});
        // Without the wait TCP could deliver several bytes together, and the packet would not be
        // read in pieces.
        AwaitPass();
    }
    EXPECT_THAT(AwaitLines(1), ElementsAre("1\t0\t0\tslow"));

    std::string burst;
    std::vector<std::string> expected;
    for (int protocol = 1; protocol <= 150; ++protocol) {
        burst += Packet(protocol, "\1x");
        if (protocol != 13) expected.push_back(fmt::format("{}\t0\t0\tx", protocol));
    }
    server.Send(burst);
    EXPECT_THAT(AwaitLines(expected.size()), ElementsAreArray(expected));
    ExpectError("unlucky packet");
}

TEST_F(NetworkTable, TheConnectionOutlivesABadMarkButNotAReset) {
    Connect();
    server.Send(std::string(20, '?') + Packet(1));
    // Packet 1 is thrown away together with the bad bytes before it. Packet 2 must not be sent
    // until the error is logged, or it could land among the same bytes and be lost too.
    ASSERT_TRUE(WaitFor([] { return !Debugger::GetTagMessage("ERROR").empty(); }));
    server.Send(Packet(2));
    EXPECT_THAT(AwaitLines(1), ElementsAre("2\t0\t0\t"));
    ExpectError("discard package");

    server.Reset();
    EXPECT_THAT(AwaitLines(1), ElementsAre("state -1"));
    // The state may be reported before the connection is removed, so the removal has to be waited
    // for.
    StepUntil([] { return Eval("N.checkConnectionExist(host, port)") == false; });
    ExpectError("SocketException At HostPort:  127.0.0.1:");
    ExpectError("Connection reset by peer");
}

TEST_F(NetworkTable, APeerThatAcceptsAndStaysSilentStaysOpen) {
    Lua("N.addConnection(host, port, 0, true)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("state 3"));
    AwaitPass();
    EXPECT_EQ(Eval("N.checkConnected(host, port)"), true);
}

TEST_F(NetworkTable, AConnectThatGetsNoAnswerTimesOut) {
    server.Ignore();
    Lua("N.addConnection(host, port, 30, false)");
    EXPECT_THAT(AwaitLines(2), ElementsAre("state 2", "state -2"));
    // After a timeout the connection stays listed, unlike after a reset.
    Lua("assert(N.checkConnectionExist(host, port) and not N.checkConnected(host, port))");
}

// Handles count up and are not used again after a deletion, and deleting twice does no harm.
// Numbers that do not fit are changed, not refused: -5 becomes 0, 3.9 loses its fraction, infinity
// becomes -1. Values come out in the order they went in; 18446744073709551615 is 2^64 - 1, which
// readnumber gives as -1.
TEST_F(NetworkTable, BuffersAndBlobsTakeWhatScriptsGiveThem) {
    // readbytes takes a length and then that many bytes. The length is cut to 32 bits: 4294967298
    // is 2^32 + 2, so two bytes are taken, the length byte 3 of xyz and the x. Read back as a
    // string, they ask for 3 letters, find one and give x. 2147483648 is 2^31, negative in 32
    // bits, and gives nil.
    Lua(R"(local first, b = N.createCBytesBuffer(), N.createCBytesBuffer()
           N.deleteCBytesBuffer(first)
           N.deleteCBytesBuffer(first)
           assert(first == 1 and b == 2 and N.createCBytesBuffer() == 3)

           for given, read in pairs({[-5] = "0", [3.9] = "3", [2^53] = "9007199254740992", [1/0] = "-1", [{}] = "0"}) do
               N.writenumber(b, given)
               assert(N.readnumber64(b) == read, read)
           end
           N.writenumber(b, 0/0)
           N.writenumber64(b, nil)
           N.writenumber64(b, "18446744073709551615")
           N.writestring(b, 12)
           assert(N.readnumber(b) == 0 and N.readnumber(b) == 0 and N.readnumber(b) == -1 and N.readstring(b) == "12")
           assert(not pcall(N.writenumber64, b, "-1") and not pcall(N.writestring, b, nil))

           N.writestring(b, "a\0b")
           local blob = N.readbytes(b)
           assert(N.readbytes(b) == nil)
           N.writebytes_tofile(blob, home .. "/blob")
           N.deletebytes(blob)
           N.writebytes(b, blob)
           N.writebytes(b, N.readbytes_fromfile(home .. "/blob"))
           assert(N.getCBytesBufferSize(b) == 3 and N.readbytes_fromfile(home .. "/missing") == nil)
           N.clearCBytesBuffer(b)
           assert(N.getCBytesBufferSize(b) == 0)

           N.writenumber64(b, "4294967298")
           N.writestring(b, "xyz")
           local cut = N.readbytes(b)
           N.clearCBytesBuffer(b)
           N.writebytes(b, cut)
           assert(N.readstring(b) == "x")
           N.writenumber64(b, "2147483648")
           N.writestring(b, "k")
           assert(N.readbytes(b) == nil))");
    EXPECT_EQ(mFolder.Read("blob"), std::string("a\0b", 3));
}

TEST_F(NetworkTable, EveryHttpResultIsReportedOnce) {
    web.Serve("/ok", "fine");
    web.Answer("/odd", {"choose", 300});
    web.Answer("/silent", {.body = "never", .stalls = true});
    web.Answer("/cut", {.body = "half of it", .cutAfter = 4});
    web.Answer("/endless", {.body = std::string(100'000, 'x'), .isEndless = true});
    mFolder.Write("log", "text");
    // A case without an error leaves that pointer null. A failed httpDownload passes its code
    // alone, so its line has no tab.
    const struct {
        const char *call, *result, *error;
    } cases[] = {
        {"httpRequest(web .. '/ok', '', patient, print)", "0\tfine"},
        {"httpRequestPost(web .. '/ok', 'a=1', nil, patient, print)", "0\tfine"},
        {"httpUploadFile(web .. '/ok', home .. '/log', '', patient, print)", "0\tfine"},
        {"httpDownload(web .. '/ok', '', patient, print)", "0\t1"},
        {"httpRequest(web .. '/odd', '', patient, print)", "1\tchoose", "Http Response Abnormal: 300"},
        {"httpRequest(web .. '/silent', '', 30, print)", "-1\t", "Request TimeOut"},
        {"httpRequest('file:///etc/hostname', '', patient, print)", "-2\t", "Http error<AsynRequest>:"},
        {"httpRequest(web .. '/cut', '', patient, print)", "-3\t", "Http error<callbackAsynRequest>:"},
        {"httpDownload(web .. '/missing', '', patient, print)", "-3", "status 404"},
        {"httpDownload(web .. '/endless', '', patient, print)", "-3", "more than 67108864 bytes"},
        {"httpUploadFile(web .. '/ok', home .. '/missing', '', patient, print)", "-301\t", "UploadFile Not Exist: "},
    };
    for (const auto& [call, result, error] : cases) {
        Lua(std::string("N.") + call);
        // A result that was reported twice would leave an extra line for the next case and fail
        // it.
        EXPECT_THAT(AwaitLines(1), ElementsAre(result)) << call;
        if (error) ExpectError(error);
    }
}

TEST_F(NetworkTable, ADownloadReplacesItsFileOnlyWhenItHasSucceeded) {
    web.Serve("/ok", "new");
    web.Answer("/cut", {.body = "half of it", .cutAfter = 4});
    mFolder.Write("file", "old");
    Lua("N.httpDownloadTo(web .. '/cut', '', patient, home .. '/file', print)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("-3"));
    ExpectError("Http error<callbackAsynRequest>:");
    EXPECT_EQ(mFolder.Read("file"), "old");

    Lua("N.httpDownloadTo(web .. '/ok', '', patient, home .. '/file', print)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("0"));
    EXPECT_EQ(mFolder.Read("file"), "new");

    Lua("N.httpDownloadTo(web .. '/ok', '', patient, home .. '/a/b/unasked')");
    // No callback was given, so the file itself is the sign of success; its folders are made on
    // the way.
    StepUntil([&] { return Files::Exists(mFolder / "a/b/unasked"); });

    // home/a has become a folder, which a file cannot replace.
    Lua("N.httpDownloadTo(web .. '/ok', '', patient, home .. '/a', print)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("-3"));
    ExpectError("Cannot move");

    // One that never ends stops at the length that a file may have, and leaves nothing.
    WebRequester::largestFile = 1'000'000;
    web.Answer("/endless", {.body = std::string(100'000, 'x'), .isEndless = true});
    Lua("N.httpDownloadTo(web .. '/endless', '', patient, home .. '/file', print)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("-3"));
    ExpectError("more than 1000000 bytes");
    EXPECT_EQ(mFolder.Read("file"), "new");
    EXPECT_THAT(Files::ListFiles(mFolder.Path()), ElementsAre("file"));

    Lua("N.httpDownloadTo(web .. '/ok', '', patient, nil, print)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("-3"));
    ExpectError("There is no file to download into");
}

TEST_F(NetworkTable, TwoDownloadsIntoOneFileAtOnceKeepApart) {
    web.Answer("/slow", {.body = "half of it", .cutAfter = 4, .stalls = true});
    web.Serve("/ok", "whole");
    Lua("N.httpDownloadTo(web .. '/slow', '', patient, home .. '/file', print)");
    // The server sends 4 bytes and stalls, which leaves a live draft that holds half.
    StepUntil([&] { return Files::Exists(mFolder / "file.download~") && mFolder.Read("file.download~") == "half"; });

    // The path names the same file, spelled differently. This download must neither write into the
    // live draft nor clear it away as a leftover.
    Lua("N.httpDownloadTo(web .. '/ok', '', patient, home .. '/./file', print)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("0"));
    EXPECT_EQ(mFolder.Read("file"), "whole");
    EXPECT_EQ(mFolder.Read("file.download~"), "half");

    mNetwork.OnApplicationQuit();
    StepUntil([&] { return !Files::Exists(mFolder / "file.download~"); });
    EXPECT_THAT(Files::ListFiles(mFolder.Path()), ElementsAre("file"));
    EXPECT_EQ(mFolder.Read("file"), "whole");
}

TEST_F(NetworkTable, TwoDownloadsIntoOneFileByTwoNamesEachReplaceItWhole) {
    web.Answer("/first", {.body = std::string(2'000'000, 'A'), .cutAfter = 1000, .pauses = true});
    web.Serve("/second", std::string(1'000'000, 'B'));
    // Through the link the file has a second name, which a comparison of the paths' text would not
    // match.
    std::filesystem::create_directory_symlink(mFolder.Path(), mFolder / "alias");
    const auto drafts = [&] {
        std::vector<std::string> names = Files::ListFiles(mFolder.Path());
        std::erase(names, "file");
        return names;
    };
    // "2000000 A", or what a mixture is made of.
    const auto runs = [&] {
        std::string made, content = mFolder.Read("file");
        for (size_t at = 0, end = 0; at < content.size(); at = end) {
            // On the last run find_first_not_of gives npos, which min turns into the length of the
            // content. AAB gives "2 A, 1 B".
            end = std::min(content.find_first_not_of(content[at], at), content.size());
            made += fmt::format("{}{} {}", made.empty() ? "" : ", ", end - at, content[at]);
        }
        return made;
    };
    Lua("N.httpDownloadTo(web .. '/first', '', patient, home .. '/file', function(code) print('first', code) end)");
    StepUntil([&] { return drafts().size() == 1 && mFolder.Read(drafts()[0]).size() == 1000; });

    Lua("N.httpDownloadTo(web .. '/second', '', patient, home .. '/alias/file', function(code) print('second', code) "
        "end)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("second\t0"));
    EXPECT_EQ(runs(), "1000000 B");
    web.Resume();
    EXPECT_THAT(AwaitLines(1), ElementsAre("first\t0"));
    EXPECT_EQ(runs(), "2000000 A");
    EXPECT_THAT(drafts(), ElementsAre());
}

TEST_F(NetworkTable, ADownloadClearsTheDraftsOfItsFileThatKilledOnesLeft) {
    web.Serve("/ok", "whole");
    for (const char* draft : {"file.download~", "file.download~1", "file.download~2", "other.download~1"}) {
        // Each leftover is longer than the answer, so bytes kept from one would show in the file.
        // The draft of other belongs to another target and must stay.
        mFolder.Write(draft, std::string(1000, '?'));
    }
    Lua("N.httpDownloadTo(web .. '/ok', '', patient, home .. '/file', print)");
    EXPECT_THAT(AwaitLines(1), ElementsAre("0"));
    EXPECT_THAT(Files::ListFiles(mFolder.Path()), ElementsAre("file", "other.download~1"));
    EXPECT_EQ(mFolder.Read("file"), "whole");
}

TEST_F(NetworkTable, WhatIsInFlightWhenTheInterpreterClosesGoesNowhere) {
    web.Serve("/ok", "fine");
    Lua(R"(N.addConnection(host, port, patient, false, print)
           N.httpDownloadTo(web .. '/ok', '', patient, home .. '/file', print))");
    // No step comes before the reset, so nothing has been reported yet. The download still
    // completes its file, but neither callback prints.
    LuaFramework::GetInstance().Reset();
    StepUntil([&] { return Files::Exists(mFolder / "file"); });
    EXPECT_THAT(TakePrinted(), ElementsAre());
}

using ScriptedServices = WithScripts<NetTest>;

TEST_F(ScriptedServices, ScriptsReachTheCheckPointsAndThePhone) {
    HttpServer web;
    web.Serve("/", "");
    LoadSettings("[NETWORK]\nURL_LOG_CHECK_POINT=" + web.Url());
    Application::SetHost(
        [](const std::string& method, const std::string& argument) { SetGlobal("called", method + argument); });
    AddManager(CheckPointMgr::GetInstance());
    AddManager(VendorSDKMgr::GetInstance());
    StartScripts(R"(function OnMainStart()
        Orvik.CheckPointMgr.GetInstance():Send("own=1")
        Orvik.VendorSDKMgr.GetInstance():Call("pay", "42")
        Orvik.VoiceMgr.GetInstance():Login("me")
        assert(Orvik.VoiceMgr.GetInstance():CheckIsLogin() == false)
    end)");
    PassUntil([&] { return web.Requests().size() == 3; });
    std::vector<std::string> records;
    for (const auto& request : web.Requests()) records.push_back(request.body);
    // The script itself writes own=1, and the other two records come from the services. They
    // travel as separate requests, so their order is left open.
    EXPECT_THAT(records, testing::UnorderedElementsAre(EndsWith("opera=1001"), EndsWith("opera=1007"), "own=1"));
    EXPECT_EQ(Eval("called"), "pay42");
}

}  // namespace
}  // namespace Orvik
