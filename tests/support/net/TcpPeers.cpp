/*
 * A single thread polls three listening sockets, one for each manner, together with the
 * connections it has kept and an eventfd by which the destructor stops it. Once started, that
 * thread alone touches the list of peers until it is joined; the port queries read only
 * descriptors that stay the same meanwhile. A peer that is closed keeps its place, with -1 as its
 * socket, until the end of the pass, so that the positions in the poll list still match.
 */
#include "support/net/TcpPeers.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/runtime/Error.h"

namespace Testing {
namespace {

// Must equal the number of values in Manner, since these index the listeners and their places in
// the poll list.
constexpr int kMannerCount = 3;
// Beyond these the oldest stalled connection is let go, and an echo reads no more until its answer has gone.
constexpr ptrdiff_t kMostStalled = 64;
// 4 MiB. It is checked before a read, so one more block of up to 64 KiB can go beyond it.
constexpr size_t kMostPending = 1 << 22;

int Checked(int result) {
    if (result < 0) throw Runtime::IoError("The test's peers failed: " + std::generic_category().message(errno));
    return result;
}

// Bound to a port that the system picks, and listening unless told otherwise.
int Bound(bool listens) {
    const int bound = Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Checked(bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
    if (listens) Checked(listen(bound, 64));
    return bound;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    Checked(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size));
    return ntohs(address.sin_port);
}

void Reset(int socket) {
    // Lingering for zero seconds makes close send a reset instead of an orderly end.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
    close(socket);
}

}  // namespace

struct TcpPeers::State {
    struct Peer {
        int socket;
        Manner manner;
        std::string pending;

        short Wanted() const {
            // Without POLLIN, as bytes that are never read would wake poll again and again.
            // POLLRDHUP still tells when the client hangs up.
            if (manner == Manner::Stall) return POLLRDHUP;
            // POLLOUT is asked for only while something is pending; an idle socket is nearly
            // always writable and would keep the thread spinning.
            return static_cast<short>((pending.size() < kMostPending ? POLLIN : 0) | (pending.empty() ? 0 : POLLOUT));
        }

        void Close() { close(std::exchange(socket, -1)); }

        void Serve(short events) {
            // A stalled peer asks for nothing but the hang-up, so whatever event it gets means its
            // end.
            if (manner == Manner::Stall || (events & (POLLERR | POLLHUP))) return Close();
            if (events & POLLIN) Read();
            // Read may just have closed the socket.
            if (socket >= 0 && (events & POLLOUT)) Write();
        }

        void Read() {
            char block[1 << 16];
            const ssize_t count = recv(socket, block, sizeof(block), 0);
            // Zero is the client's orderly end. A Drop peer closes here after its first bytes,
            // without answering.
            if (count <= 0 || manner == Manner::Drop) return Close();
            pending.append(block, count);
        }

        void Write() {
            const ssize_t count = send(socket, pending.data(), pending.size(), MSG_NOSIGNAL);
            if (count < 0) return Close();
            // A non-blocking send may take only a part; the rest waits for the next POLLOUT.
            pending.erase(0, count);
        }
    };

    State() {
        for (int at = 0; at < kMannerCount; ++at) listeners[at] = Bound(true);
        // Started last, because Run polls the listeners at once.
        thread = std::thread([this] { Run(); });
    }

    ~State() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof(one));
        // The descriptors and peers may be closed only after this, since the thread uses them
        // until it has seen the wake-up.
        thread.join();
        for (Peer& peer : peers) peer.Close();
        for (const int descriptor : listeners) close(descriptor);
        close(refusing);
        close(wake);
    }

    void Run() {
        while (true) {
            std::vector<pollfd> entries{{wake, POLLIN, 0}};
            for (const int listener : listeners) entries.push_back({listener, POLLIN, 0});
            for (const Peer& peer : peers) entries.push_back({peer.socket, peer.Wanted(), 0});
            if (poll(entries.data(), entries.size(), -1) < 0) continue;
            if (entries[0].revents) return;
            // Accept appends peers that have no entry in this poll, so only the earlier ones are
            // served. With two of them the list has six entries: the wake-up at 0, the listeners
            // at 1 to 3 and the peers at 4 and 5.
            const size_t first = peers.size();
            for (int at = 0; at < kMannerCount; ++at) {
                if (entries[at + 1].revents) Accept(static_cast<Manner>(at));
            }
            for (size_t at = 0; at < first; ++at) {
                if (const short events = entries[at + 1 + kMannerCount].revents) peers[at].Serve(events);
            }
            std::erase_if(peers, [](const Peer& peer) { return peer.socket < 0; });
        }
    }

    void Accept(Manner manner) {
        const int socket = accept4(listeners[static_cast<int>(manner)], nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) return;
        // The first, third and fifth connections are reset here; the second and fourth become
        // peers and are closed after their first bytes.
        if (manner == Manner::Drop && ++dropped % 2 == 1) return Reset(socket);
        if (manner == Manner::Stall && std::ranges::count(peers, Manner::Stall, &Peer::manner) >= kMostStalled) {
            LetGoOfOldestStalled();
        }
        peers.push_back({socket, manner, {}});
    }

    void LetGoOfOldestStalled() {
        // Peers are appended as they are accepted and erasing keeps their order, so the first
        // match is the oldest.
        const auto oldest = std::ranges::find_if(
            peers, [](const Peer& peer) { return peer.manner == Manner::Stall && peer.socket >= 0; });
        if (oldest != peers.end()) oldest->Close();
    }

    std::array<int, kMannerCount> listeners{};
    const int refusing = Bound(false);
    const int wake = Checked(eventfd(0, EFD_CLOEXEC));
    std::vector<Peer> peers;
    int dropped = 0;
    std::thread thread;
};

TcpPeers::TcpPeers() : mState(std::make_unique<State>()) {}

TcpPeers::~TcpPeers() = default;

int TcpPeers::Port(Manner manner) const {
    return PortOf(mState->listeners[static_cast<int>(manner)]);
}

int TcpPeers::RefusingPort() const {
    return PortOf(mState->refusing);
}

}  // namespace Testing
