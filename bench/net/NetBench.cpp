/*
 * Checks that parsing and traffic cost in proportion to their size, and that large transfers stay
 * within bounds of memory. Growth compares the emptying of a large and a small buffer. The
 * transfer cases reset the kernel's record of peak memory, run one request to its end and set the
 * new peak against the level before it.
 */
#include <filesystem>
#include <fstream>

#include "Bench.h"
#include "orvik/net/CBytesBufferConverter.h"
#include "support/net/NetTest.h"

namespace Orvik {
namespace {

using namespace Bench;

constexpr size_t kMegabyte = 1 << 20;

// How much longer 4 MB of `piece` take to empty than 1 MB.
double Growth(const std::string& piece, const std::function<void(CDataBuffer&)>& takeOne) {
    CDataBuffer large, small;
    const auto emptying = [&](CDataBuffer& buffer, size_t size) -> Side {
        // Ends only if each `takeOne` makes the buffer smaller.
        const auto empty = [&] {
            while (buffer.getSize() > 0) takeOne(buffer);
        };
        // Each run leaves the buffer empty, so it is filled again off the clock. Only whole pieces
        // are written, so it may end up to a piece above `size`.
        const auto fill = [&, size] {
            while (buffer.getSize() < size) buffer.write(piece);
        };
        return {empty, fill};
    };
    // Four times the data takes about 4 times as long when the cost is linear and about 16 times
    // when it is quadratic, which the callers' limit of 5 tells apart.
    return Seconds(emptying(large, 4 * kMegabyte), emptying(small, kMegabyte), 25).Ratio();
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
        // One packet serves for all reads, so it is cleared of the previous one first.
        packet.Reset();
        packet.ReadPacketFormBuffer(raw);
    };
    Report("unframing small packets: 4 MB against 1 MB", Growth(Testing::Packet(1, "a small body"), unframe),
           AtMost(5));
}

TEST_F(Network, SteadyTraffic) {
    Testing::TcpServer server;
    const std::string host = kHost, reply = Testing::Packet(1, "a small body");
    // As long as the text in the reply, which has 12 characters.
    const Bytes body(12);
    mNetwork.AddConnection(host, server.Port(), kPatient, true, nullptr);
    std::vector<NetworkMgr::Packet> packets;
    const auto exchange = [&] {
        for (int round = 0; round < 1000; ++round) {
            mNetwork.SendProtocolMessage(host, server.Port(), 1, 0, body);
            server.Send(reply);
            // Runs passes until the reply is in, so there is never more than one exchange under
            // way.
            while (packets.empty()) {
                mNetwork.RunPass();
                mNetwork.TakeReceivedPackets(packets);
            }
            // Hands the packets back for reuse. The next round waits for its reply only if
            // `packets` is empty again by then.
            mNetwork.RecoverNetDataPacket(packets);
        }
    };
    // The first thousand, uncounted, also cover connecting and the growth of buffers.
    exchange();
    Report("allocations for 1,000 packets out and 1,000 in", static_cast<double>(Allocations(exchange)), AtMost(0));
}

// The most that the process has held since the last call, in bytes.
int64_t PeakSinceLastTime() {
    std::ifstream status("/proc/self/status");
    int64_t kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    // Writing 5 resets the peak to what is resident now, so the next call sees only what came
    // after this one.
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes * 1024;
}

TEST_F(Network, AnEndlessAnswer) {
    Testing::HttpServer web;
    web.Answer("/endless", {.body = std::string(100'000, 'x'), .isEndless = true});
    const auto peakOf = [&](const std::function<void(DelegateMsgMethod)>& request) {
        int code = 0;
        // The order matters: the first call is made for its reset alone and its result dropped,
        // then the present level is taken as the base.
        const int64_t before = (PeakSinceLastTime(), ResidentBytes());
        // Zero stands for a request still under way, so a result without a number becomes 1 and
        // ends the wait.
        request([&](const Value& result, const Value&) { code = static_cast<int>(result.Number().value_or(1)); });
        PassUntil([&] { return code != 0; });
        EXPECT_EQ(code, WebRequestRetcode::EXCEPTION_ON_RESPONSE);
        ExpectError("more than");
        // The growth is given as a multiple of the default limit on a body, so the target holds
        // whatever that limit is.
        return static_cast<double>(PeakSinceLastTime() - before) / static_cast<double>(HttpRequest().largestBody);
    };
    Report("an endless answer held in memory: peak memory against the bound", peakOf([&](DelegateMsgMethod done) {
               mNetwork.HttpGetRequest(web.Url("/endless"), "", kPatient, std::move(done));
           }),
           AtMost(1.5));
    Report("an endless answer on its way to a file: peak memory against the bound in memory",
           peakOf([&](DelegateMsgMethod done) {
               // Here the body goes to a file, so memory should grow by far less than the limit:
               // at most a tenth of it.
               mNetwork.HttpDownloadRequest(web.Url("/endless"), "", kPatient, mFolder / "file", std::move(done));
           }),
           AtMost(0.1));
}

TEST_F(Network, AnUpload) {
    constexpr int64_t kSize = 200 * kMegabyte;
    const std::string file = mFolder / "upload";
    // Creates the file, as resize_file needs one that exists. Extending it then gives 200 MB of
    // zeros without writing them from here.
    std::ofstream{file};
    std::filesystem::resize_file(file, kSize);
    const Testing::HttpServer server;
    // Empty until the callback has run, so the wait doesn't depend on which number means success.
    std::optional<int> code;
    const int64_t before = (PeakSinceLastTime(), ResidentBytes());
    mNetwork.HttpUploadFile(server.SinkUrl(), file, "", kPatient,
                            [&](const Value& result, const Value&) { code = result.Number().value_or(1); });
    PassUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, WebRequestRetcode::SUCCESS);
    // Holding the file once in memory gives about 1 and passes; a second copy would give about 2.
    Report("an upload of 200 MB: peak memory against its size",
           static_cast<double>(PeakSinceLastTime() - before) / static_cast<double>(kSize), AtMost(1.3));
}

}  // namespace
}  // namespace Orvik
