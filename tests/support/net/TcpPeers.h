#pragma once

#include <memory>

namespace Testing {

// Servers on loopback for a client that connects as often as it likes, each port with a manner of its own, on a
// thread of their own until they end.
class TcpPeers {
public:
    enum class Manner {
        // Sends back whatever comes.
        Echo,
        // Hangs up on each connection, by turns at once with a reset and after its first bytes in order.
        Drop,
        // Accepts, and then neither reads nor writes.
        Stall,
    };

    TcpPeers();
    TcpPeers(const TcpPeers&) = delete;
    ~TcpPeers();

    int Port(Manner manner) const;
    // Nobody listens there, and nobody else can take it while this lives.
    int RefusingPort() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace Testing
