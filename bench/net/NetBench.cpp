#include "Bench.h"
#include "orvik/net/CBytesBufferConverter.h"
#include "support/net/NetTest.h"

namespace Orvik {
namespace {

using namespace Bench;

constexpr size_t kMegabyte = 1 << 20;

// How much longer 4 MB of `piece` take to empty than 1 MB.
double Growth(const std::string& piece, const std::function<void(CDataBuffer&)>& takeOne) {
    const auto secondsFor = [&](size_t size) {
        CDataBuffer buffer;
        const auto fill = [&] {
            while (buffer.getSize() < size) buffer.write(piece);
        };
        const auto empty = [&] {
            while (buffer.getSize() > 0) takeOne(buffer);
        };
        return Seconds(empty, 25, fill);
    };
    return secondsFor(4 * kMegabyte) / secondsFor(kMegabyte);
}

using Network = NetTest;

TEST_F(Network, ReadingNumbers) {
    const auto read = [](CDataBuffer& body) { Keep(CBytesBufferConverter::readnumber(&body)); };
    Report("reading a body number by number: 4 MB against 1 MB", Growth(Testing::Hex("05 7B0100 7C00010000"), read),
           AtMost(5));
}

TEST_F(Network, Unframing) {
    NetDataPacket packet;
    const auto unframe = [&](CDataBuffer& raw) {
        packet.Reset();
        packet.ReadPacketFormBuffer(raw);
    };
    Report("unframing small packets: 4 MB against 1 MB", Growth(Testing::Packet(1, "a small body"), unframe),
           AtMost(5));
}

TEST_F(Network, SteadyTraffic) {
    Testing::TcpServer server;
    const std::string host = kHost, reply = Testing::Packet(1, "a small body");
    const Bytes body(12);
    mNetwork.AddConnection(host, server.Port(), kPatient, true, nullptr);
    std::vector<NetworkMgr::Packet> packets;
    const auto exchange = [&] {
        for (int round = 0; round < 1000; ++round) {
            mNetwork.SendProtocolMessage(host, server.Port(), 1, 0, body);
            server.Send(reply);
            while (packets.empty()) {
                mNetwork.RunPass();
                mNetwork.TakeReceivedPackets(packets);
            }
            mNetwork.RecoverNetDataPacket(packets);
        }
    };
    exchange();
    Report("allocations for 1,000 packets out and 1,000 in", static_cast<double>(Allocations(exchange)), AtMost(0));
}

}  // namespace
}  // namespace Orvik
