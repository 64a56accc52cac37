/*
 * Plays the server's side of a TCP connection with calls made on the test's own thread. The
 * listener is ready from construction, so a client can connect before the test accepts it;
 * sending, receiving and closing all go through Client, which accepts on first need. Refuse and
 * Ignore instead change what later connects meet. Hex and Packet build bytes to send or to compare
 * with.
 */
#include "support/net/TcpServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"

namespace Testing {
namespace {

// The port lies at the same offset in v4 and v6, which lets the constructor read it through v4 for
// both families.
union Address {
    sockaddr any;
    sockaddr_in v4;
    sockaddr_in6 v6;
};

template <class Result>
Result Checked(Result result) {
    if (result < 0) throw Runtime::IoError("The test's server failed: " + std::generic_category().message(errno));
    return result;
}

template <class T>
void SetOption(int socket, int level, int option, T value) {
    Checked(setsockopt(socket, level, option, &value, sizeof(value)));
}

Address AddressOf(int socket) {
    Address address{};
    socklen_t size = sizeof(address);
    Checked(getsockname(socket, &address.any, &size));
    return address;
}

// Port 0 lets the system pick one; Refuse passes the port it already had. The socket does not
// listen yet.
int BindToLoopback(bool isIPv6, int port) {
    const int bound = Checked(socket(isIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const Address address = isIPv6 ? Address{.v6 = {AF_INET6, htons(port), 0, in6addr_loopback}}
                                   : Address{.v4 = {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}};
    Checked(bind(bound, &address.any, sizeof(address)));
    return bound;
}

}  // namespace

TcpServer::TcpServer(bool isIPv6)
    : mListener(BindToLoopback(isIPv6, 0)), mPort(ntohs(AddressOf(mListener).v4.sin_port)) {
    // Accepted sockets inherit both.
    SetOption(mListener, SOL_SOCKET, SO_RCVTIMEO, timeval{.tv_sec = 60});
    // Small sends go out at once instead of being gathered.
    SetOption(mListener, IPPROTO_TCP, TCP_NODELAY, 1);
    Checked(listen(mListener, 8));
}

TcpServer::~TcpServer() {
    for (const int descriptor : {mClient, mQueueFiller, mListener}) {
        if (descriptor >= 0) close(descriptor);
    }
}

int TcpServer::Client() {
    // The listener's time-out holds for accept too, so a client that does not connect within 60
    // seconds leads to an IoError.
    if (mClient < 0) mClient = Checked(accept(mListener, nullptr, nullptr));
    return mClient;
}

void TcpServer::Send(std::string_view bytes) {
    Checked(send(Client(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

std::string TcpServer::Receive(size_t count) {
    std::string bytes(count, 0);
    // An error or a time-out with nothing received counts as 0 and gives an empty string. If 8
    // bytes are wanted and 3 come before the client closes, erase(3) keeps those 3.
    return bytes.erase(std::max<ssize_t>(recv(Client(), bytes.data(), count, MSG_WAITALL), 0));
}

std::string TcpServer::Drain() {
    std::string bytes;
    char block[1 << 16];
    // Ends when nothing more is waiting, and equally at the client's end or an error; the caller
    // cannot tell these apart.
    for (ssize_t count = 0; (count = recv(Client(), block, sizeof(block), MSG_DONTWAIT)) > 0;)
        bytes.append(block, count);
    return bytes;
}

void TcpServer::Close() {
    // Accepts a waiting client first if there is none yet, so that it sees its connection close.
    // After this the next use accepts another client.
    close(Client());
    mClient = -1;
}

void TcpServer::Reset() {
    // With a linger time of zero, the close that follows sends a reset.
    SetOption(Client(), SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    Close();
}

void TcpServer::Refuse() {
    // The family has to be read while the listener is still open.
    const bool isIPv6 = AddressOf(mListener).any.sa_family == AF_INET6;
    close(mListener);
    // Bound without listening, which makes the system refuse connects to this port.
    mListener = BindToLoopback(isIPv6, mPort);
}

void TcpServer::Ignore() {
    // The system drops a connect in silence while the queue of those not yet accepted is full.
    const Address address = AddressOf(mListener);
    // Linux still queues one connection at a backlog of 0. mQueueFiller takes that place and must
    // stay there unaccepted, so Client may be used afterwards only if a client was already
    // accepted.
    Checked(listen(mListener, 0));
    mQueueFiller = Checked(socket(address.any.sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    Checked(connect(mQueueFiller, &address.any, sizeof(address)));
}

std::string Hex(std::string_view digits) {
    const std::string packed = Runtime::Text::Replace(digits, " ", "");
    std::string bytes;
    // Takes two digits a byte, so their number must be even once the spaces are gone: "C0 07"
    // becomes "C007" and then the bytes 0xC0 and 0x07.
    for (size_t at = 0; at < packed.size(); at += 2)
        bytes += static_cast<char>(std::stoi(packed.substr(at, 2), nullptr, 16));
    return bytes;
}

// The fixed widths give big-endian fields, and the body's size comes last in a header of 18 bytes.
// Protocol 258 becomes 00 00 01 02. Note that retCode precedes corCode in the packet, unlike in
// the parameters.
std::string Packet(uint32_t protocol, std::string_view body, uint32_t corCode, uint16_t retCode) {
    return Hex(fmt::format("C0074345 {:08X} {:04X} {:08X} {:08X}", protocol, retCode, corCode, body.size()))
        .append(body);
}

}  // namespace Testing
