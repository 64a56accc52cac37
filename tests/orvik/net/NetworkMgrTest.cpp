/*
 * Runs the network manager against a real local server: connecting, reading, writing, heart-beats,
 * timing and quitting. Most tests call RunPass themselves, which moves states, bytes and packets
 * along one step at a time. State changes reach the fixture through the callback given to
 * AddConnection and are kept in order. Where the outcome depends on the peer, a test first waits
 * for the socket to be ready.
 */
#include <future>

#include "platform/engine/Application.h"
#include "platform/runtime/Clock.h"
#include "support/net/NetTest.h"

namespace Orvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// These are the state numbers the callback receives.
constexpr int kWaiting = 2, kOpened = 3, kClosed = -1, kTimeOut = -2;

struct Connections : NetTest {
    // Connections and sends without a host go to the fixture's own server, so they share one name
    // and Listed() finds them.
    bool Add(bool block, int timeout = kPatient) { return Add(kHost, server.Port(), block, timeout); }
    bool Add(const std::string& host, int port, bool block, int timeout = kPatient) {
        return mNetwork.AddConnection(host, port, timeout, block, [this](const Value& name, const Value& state) {
            lastName = name.ToString();
            states.push_back(ToInt(*state.Number()));
        });
    }
    void Send(int protocol, const std::string& body = {}, int corCode = 0) {
        mNetwork.SendProtocolMessage(kHost, server.Port(), protocol, corCode, Bytes(body.begin(), body.end()));
    }
    std::shared_ptr<NetConnection> Listed() { return mNetwork.GetConnection(kHost, server.Port()); }
    // Bytes sent by the server take time to arrive. Without this wait, a pass could run before
    // them and find nothing.
    void AwaitReadable() {
        ASSERT_TRUE(WaitFor([&] { return Listed()->NetSocket().IsReadable(); }));
    }
    // Makes exactly one pass once data is there, which lets a test count what a single pass does.
    void Deliver(const std::string& bytes) {
        server.Send(bytes);
        AwaitReadable();
        mNetwork.RunPass();
    }
    std::vector<int> TakeProtocols() {
        std::vector<NetworkMgr::Packet> packets;
        mNetwork.TakeReceivedPackets(packets);
        std::vector<int> ids;
        for (const auto& packet : packets) ids.push_back(packet->ProtocolID());
        // The ids are copied first, because the packets go back to the manager here.
        mNetwork.RecoverNetDataPacket(packets);
        return ids;
    }
    // Passes while the socket can take more, until the server has had so many bytes.
    std::string Arrivals(size_t count) {
        std::string arrived;
        EXPECT_TRUE(WaitFor([&] {
            arrived += server.Drain();
            if (Listed()->NetSocket().IsWritable()) mNetwork.RunPass();
            return arrived.size() >= count;
        }));
        return arrived;
    }
    // Waits until strictly more than the given time has passed on the clock, so 0 still means at
    // least one tick.
    static void LetRealTimePass(int milliseconds) {
        const int32_t start = Clock::RealTickCount();
        ASSERT_TRUE(WaitFor([&] { return Clock::TicksBetween(start, Clock::RealTickCount()) > milliseconds; }));
    }

    TcpServer server;
    std::vector<int> states;
    std::string lastName;
};

TEST_F(Connections, AServerThatSpeaksFirstLosesNoByte) {
    Add(false);
    // The packet is there before the connection has been confirmed. The same pass has to open it
    // and read the packet.
    Deliver(Packet(5));
    EXPECT_THAT(states, ElementsAre(kWaiting, kOpened));
    EXPECT_THAT(TakeProtocols(), ElementsAre(5));
}

TEST_F(Connections, APeerThatHangsUpBeforeItIsConfirmedNeverOpens) {
    Add(false);
    server.Close();
    AwaitReadable();
    // The hang-up makes the socket ready as well, and must not be taken for a successful connect:
    // the state goes from waiting to closed.
    mNetwork.RunPass();
    EXPECT_THAT(states, ElementsAre(kWaiting, kClosed));
    EXPECT_FALSE(Listed());
}

TEST_F(Connections, TheHostTextChoosesTheFamily) {
    const TcpServer modern(true);
    // The suffix asks for IPv6 and remains part of the connection's name. Without it the address
    // is taken as IPv4, so the bare ::1 fails.
    Add("::1&&ipv6", modern.Port(), true);
    EXPECT_EQ(lastName, "::1&&ipv6:" + std::to_string(modern.Port()));
    Add("localhost", server.Port(), true);
    Add("::1", modern.Port(), true);
    ExpectError("Connect Failed : IP<::1>");
    ExpectError("Address family not supported");
    EXPECT_THAT(states, ElementsAre(kOpened, kOpened, kClosed));
}

TEST_F(Connections, AFailedConnectIsAddedAndThenReplaced) {
    server.Refuse();
    // The result says that the connection was added, not that it was opened; the failure arrives
    // as a state. A failed one does not keep its name from being used again.
    EXPECT_TRUE(Add(true));
    ExpectError("Connect Failed : IP<127.0.0.1>  Port<");
    ExpectError("Connection refused");
    EXPECT_TRUE(Add(false));
    PassUntil([&] { return !Listed(); });
    EXPECT_THAT(states, ElementsAre(kClosed, kWaiting, kClosed));

    // Unlike the IPv6 suffix this one is not understood, so the address is invalid and the state
    // is closed straight away.
    EXPECT_TRUE(Add("127.0.0.1&&ipv4", 80, false));
    ExpectError("IPAddress Invalid:  IP <127.0.0.1&&ipv4>  port<80>  | error: getIPAddress error :");
    ExpectError("getIPAddress error :");
    EXPECT_EQ(states.back(), kClosed);
}

TEST_F(Connections, ASecondOfTheSameNameIsRefused) {
    Add(false);
    // The name is taken both while the first connection waits and once it is open; only the
    // message differs.
    EXPECT_FALSE(Add(false));
    ExpectError("> is already waiting for connection!");
    PassUntil([&] { return mNetwork.CheckNetConnected(kHost, server.Port()); });
    EXPECT_FALSE(Add(true));
    ExpectError("> has already connected!");
}

TEST_F(Connections, OneThatTimedOutStaysInTheWayUntilItIsClosed) {
    Add(false, 0);
    // With a timeout of 0, one tick is enough for the next pass to give up.
    LetRealTimePass(0);
    mNetwork.RunPass();
    // The new connection opens, but lookups by name still find the one that timed out, so the send
    // is refused. Closing by name removes that one first, and the open one behind it is found.
    EXPECT_TRUE(Add(true));
    Send(0xAB);
    ExpectError("> is not connected | protocol<ab>");

    mNetwork.CloseConnection(kHost, server.Port());
    EXPECT_TRUE(mNetwork.CheckNetConnected(kHost, server.Port()));
    EXPECT_THAT(states, ElementsAre(kWaiting, kTimeOut, kOpened, kClosed));

    mNetwork.CloseConnection(*Listed());
    Send(-1);
    // With both gone, the message changes from not connected to not existing. The protocol is
    // shown in hex, so -1 is ffffffff.
    ExpectError("> is not Exist | protocol<ffffffff>");
}

TEST_F(Connections, APassReadsAtMost1024Bytes) {
    Add(true);
    // The first packet is 18 + 988 = 1006 bytes, and 18 more make exactly 1024. The third has to
    // wait for the next pass.
    Deliver(Packet(1, std::string(988, 'x')) + Packet(2) + Packet(3));
    EXPECT_THAT(TakeProtocols(), ElementsAre(1, 2));
    mNetwork.RunPass();
    EXPECT_THAT(TakeProtocols(), ElementsAre(3));
}

TEST_F(Connections, WhatTheSocketDoesNotTakeLeavesLater) {
    Add(false);
    PassUntil([&] { return mNetwork.CheckNetConnected(kHost, server.Port()); });
    // However long this takes, nothing may follow the packet.
    mNetwork.HeartBeatInternal = INT32_MAX;
    // 32 MiB is meant to be more than the socket takes at once, so that part of it stays in the
    // write buffer.
    const std::string body(32 << 20, 'x');
    Send(1, body);
    mNetwork.RunPass();
    EXPECT_GT(Listed()->WriteBuffer().getSize(), 0);
    // The comparison is made inside EXPECT_TRUE, so a mismatch does not print megabytes.
    EXPECT_TRUE(Arrivals(NetDataPacket::HEAD_SIZE + body.size()) == Packet(1, body));
}

TEST_F(Connections, APeerThatReadsNothingHoldsABlockingSendOnlyBriefly) {
    Add(true);
    mNetwork.HeartBeatInternal = INT32_MAX;
    const std::string body(32 << 20, 'x');
    Send(1, body);
    // The pass runs on another thread, so a send that blocks for good can be noticed and ended.
    // The future's destructor waits for that thread, so a stuck send has to be broken off before
    // the assertion may leave the test.
    auto pass = std::async(std::launch::async, [&] { mNetwork.RunPass(); });
    const bool isBack = WaitFor([&] { return pass.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Which ends the send that never would.
    if (!isBack) server.Reset();
    ASSERT_TRUE(isBack);
    mNetwork.RunPass();
    EXPECT_TRUE(mNetwork.CheckNetConnected(kHost, server.Port())) << "a full socket broke the connection";
    EXPECT_TRUE(Arrivals(NetDataPacket::HEAD_SIZE + body.size()) == Packet(1, body));
}

TEST_F(Connections, WritingToAPeerThatIsGoneIsAnErrorNotASignal) {
    Add(true);
    server.Close();
    Socket& socket = Listed()->NetSocket();
    // One byte sent can't give a count above 1, so this keeps writing until Send throws. The first
    // writes may still succeed, because the system learns of the closed peer only from its answer.
    const auto writeOn = [&] { return WaitFor([&] { return socket.Send(Bytes{1}) > 1; }); };
    EXPECT_THROW(writeOn(), SocketError);

    // The manager must come to the same conclusion on its own and take the connection off its
    // list.
    Send(1);
    PassUntil([&] { return !Listed(); });
    ExpectError("Socket readable size is zero,check if socket is break| 127.0.0.1:");
    ExpectError("Socket writable failed,check if socket is break| 127.0.0.1:");
}

TEST_F(Connections, AFullListDropsIgnorablePacketsAndHoldsHeartBeatsBack) {
    Debugger::Active = true;
    mNetwork.MaxNetPackageBufferCount = 3;
    mNetwork.AddIgnorableProtocode(0x500);
    Add(true);
    Deliver(Packet(0x500) + Packet(0x500) + Packet(1) + Packet(0x500));
    // Four packets meet a limit of three. The two ignorable ones ahead of packet 1 are dropped and
    // the one behind it stays; packet 1 itself is not ignorable.
    EXPECT_THAT(TakeProtocols(), ElementsAre(1, 0x500));
    EXPECT_THAT(Debugger::GetTagMessage("WARN"), HasSubstr("has been Ingore:500"));

    // With an interval of -1 a heart-beat is due at any time. The pass that reads packet 2 queues
    // none, the next one does, and the one after that sends it.
    mNetwork.HeartBeatInternal = -1;
    Deliver(Packet(2));
    EXPECT_EQ(Listed()->WriteBuffer().getSize(), 0);
    mNetwork.RunPass();
    EXPECT_EQ(Listed()->WriteBuffer().getSize(), NetDataPacket::HEAD_SIZE) << "a heart-beat leaves a pass later";
    mNetwork.RunPass();
    EXPECT_EQ(server.Receive(NetDataPacket::HEAD_SIZE), Hex("C0074345 00010006 0000 00000000 00000000"));
}

TEST_F(Connections, TheRoundTripCountsFromTheFirstSendOfItsCode) {
    Add(true);
    // Code 0 is not timed, and an answer with code 8 matches no send, so the speed stays 0 after
    // both answers.
    Send(1, "", 0);
    Send(1, "", 9);
    LetRealTimePass(20);
    // Sending code 9 again must not restart its clock, or the result could fall below the 20
    // milliseconds waited.
    Send(1, "", 9);
    Deliver(Packet(1, "", 0) + Packet(1, "", 8));
    EXPECT_EQ(mNetwork.NetSpeed(), 0);
    Deliver(Packet(1, "", 9));
    EXPECT_GT(mNetwork.NetSpeed(), 20);
}

// Each of these would hold the quit for longer than a test may run.
TEST_F(Connections, QuittingWaitsForNoPeer) {
    // One request hangs on a web server that does not finish its answer, and one connection has 32
    // MiB to send to a peer that stops reading. The quit has to give up both.
    HttpServer web;
    web.Answer("/", {.body = "never", .stalls = true});
    mNetwork.TickRate = 1;
    mNetwork.OnStart();
    // The callback fails the test, so a request that is abandoned must not be reported.
    mNetwork.HttpGetRequest(web.Url(), "", kPatient, [](const Value&, const Value&) { ADD_FAILURE(); });
    ASSERT_TRUE(WaitFor([&] { return !web.Requests().empty(); }));
    Add(true);
    Send(1, std::string(32 << 20, 'x'));
    // Waits until the large send has begun, so the shutdown meets it halfway.
    server.Receive(1);

    Application::Shutdown();
    Step();
    // Connections closed by the quit report no closed state, though they are gone from the list.
    EXPECT_THAT(states, ElementsAre(kOpened));
    EXPECT_FALSE(Listed());

    // The loop now rests for a very long tick, and Stop must not wait for it to end.
    mNetwork.TickRate = kPatient;
    mNetwork.Start();
    mNetwork.Stop();
}

}  // namespace
}  // namespace Orvik
