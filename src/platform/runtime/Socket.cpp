/*
 * Wraps a non-blocking TCP or UDP descriptor and makes the addresses that it connects or sends to.
 * The wait for a connection takes place in Poll, which Connect reaches through IsWritable, and the
 * other state queries ask Poll without waiting. Failed calls on the descriptor end in Fail, which
 * turns an error code into a SocketError.
 */
#include "platform/runtime/Socket.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <utility>

namespace Runtime {
namespace {

constexpr int kForever = -1;

// The default argument is evaluated at each call, so a bare Fail() reads errno as the failed call
// left it. Nothing that may change errno belongs between the two.
[[noreturn]] void Fail(int code = errno) {
    throw SocketError(std::generic_category().message(code));
}

// An address and a port as the system wants them.
union Endpoint {
    Endpoint(const IpAddress& address, int port) : v6() {
        // Checked before htons, which would cut the number to 16 bits: 65537 would become port 1.
        if (!std::in_range<uint16_t>(port)) throw SocketError(fmt::format("{} is not a port", port));
        if (address.family == AddressFamily::IPv6) {
            v6 = {.sin6_family = AF_INET6, .sin6_port = htons(port)};
            std::memcpy(&v6.sin6_addr, address.bytes.data(), sizeof(v6.sin6_addr));
        } else {
            v4 = {.sin_family = AF_INET, .sin_port = htons(port)};
            std::memcpy(&v4.sin_addr, address.bytes.data(), sizeof(v4.sin_addr));
        }
    }

    sockaddr any;
    sockaddr_in v4;
    sockaddr_in6 v6;
};

// The bytes that an IPv4 address does not use stay zero, so the defaulted == can compare the whole
// array.
IpAddress AddressOf(const addrinfo& entry) {
    IpAddress address{entry.ai_family == AF_INET6 ? AddressFamily::IPv6 : AddressFamily::IPv4};
    if (address.family == AddressFamily::IPv6) {
        std::memcpy(address.bytes.data(), &reinterpret_cast<sockaddr_in6*>(entry.ai_addr)->sin6_addr, sizeof(in6_addr));
    } else {
        std::memcpy(address.bytes.data(), &reinterpret_cast<sockaddr_in*>(entry.ai_addr)->sin_addr, sizeof(in_addr));
    }
    return address;
}

}  // namespace

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
    IpAddress address;
    if (inet_pton(AF_INET, text.c_str(), address.bytes.data()) == 1) return address;
    address.family = AddressFamily::IPv6;
    if (inet_pton(AF_INET6, text.c_str(), address.bytes.data()) == 1) return address;
    return std::nullopt;
}

std::vector<IpAddress> IpAddress::Resolve(const std::string& name) {
    // Without a socket type, getaddrinfo would list the same address once for each type.
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(name.c_str(), nullptr, &wanted, &found)) throw SocketError(gai_strerror(code));
    // Holds the head of the list, since the loop moves `found` along to null. The list is freed
    // even if the loop throws.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, freeaddrinfo);
    std::vector<IpAddress> addresses;
    for (; found; found = found->ai_next) addresses.push_back(AddressOf(*found));
    return addresses;
}

Socket::Socket(AddressFamily family, Kind kind)
    : mFamily(family),
      mDescriptor(socket(family == AddressFamily::IPv6 ? AF_INET6 : AF_INET,
                         (kind == Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (mDescriptor < 0) Fail();
}

void Socket::Connect(const IpAddress& address, int port) {
    StartConnect(address, port);
    // The result is not needed: a failed connection ends the wait too, and SO_ERROR then tells
    // failure from success.
    IsWritable(kForever);
    int code = 0;
    socklen_t size = sizeof(code);
    if (getsockopt(mDescriptor, SOL_SOCKET, SO_ERROR, &code, &size) != 0) Fail();
    if (code != 0) Fail(code);
}

void Socket::StartConnect(const IpAddress& address, int port) {
    if (address.family != mFamily) Fail(EAFNOSUPPORT);
    const Endpoint endpoint(address, port);
    // EINPROGRESS is how a non-blocking connect says that it has begun.
    if (connect(mDescriptor, &endpoint.any, sizeof(endpoint)) != 0 && errno != EINPROGRESS) Fail();
}

bool Socket::IsReadable() const {
    return Poll(POLLIN, POLLIN | POLLHUP | POLLERR, 0);
}

bool Socket::IsWritable(int waitMilliseconds) const {
    return Poll(POLLOUT, POLLOUT, waitMilliseconds);
}

bool Socket::HasError() const {
    // poll reports POLLERR even when no event is asked for.
    return Poll(0, POLLERR, 0);
}

bool Socket::Poll(short wanted, short accepted, int waitMilliseconds) const {
    // poll skips a negative descriptor, so a wait without limit on a closed socket would never
    // end.
    if (mDescriptor < 0) Fail(EBADF);
    pollfd entry{mDescriptor, wanted};
    // A signal may interrupt poll, which is then called again. When the time runs out, `revents`
    // is 0 and the answer is false.
    if (TEMP_FAILURE_RETRY(poll(&entry, 1, waitMilliseconds)) < 0) Fail();
    return (entry.revents & accepted) != 0;
}

size_t Socket::Receive(std::span<uint8_t> into) {
    const ssize_t count = recv(mDescriptor, into.data(), into.size(), 0);
    // Here EAGAIN is a failure too, unlike in Send, so the caller asks IsReadable first.
    if (count < 0) Fail();
    return static_cast<size_t>(count);
}

size_t Socket::Send(std::span<const uint8_t> bytes) {
    const ssize_t count = send(mDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // A full send buffer counts as 0 bytes taken, and the caller offers the rest again later.
    // MSG_NOSIGNAL turns the signal for a closed peer into an error code.
    if (count < 0 && errno != EAGAIN) Fail();
    return count < 0 ? 0 : static_cast<size_t>(count);
}

void Socket::SendTo(std::span<const uint8_t> bytes, const IpAddress& address, int port) {
    const Endpoint endpoint(address, port);
    if (sendto(mDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, &endpoint.any, sizeof(endpoint)) < 0) Fail();
}

void Socket::Close() {
    // The member is set to -1 first, so a second Close, or the destructor after it, does nothing
    // and cannot close a descriptor that has since been given to someone else.
    if (mDescriptor >= 0) close(std::exchange(mDescriptor, -1));
}

}  // namespace Runtime
