#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/Error.h"

namespace Runtime {

// The network refused.
class SocketError : public IoError {
public:
    using IoError::IoError;
};

enum class AddressFamily { IPv4, IPv6 };

struct IpAddress {
    AddressFamily family = AddressFamily::IPv4;
    // IPv4 uses the first four.
    std::array<uint8_t, 16> bytes{};

    // A numeric address of either family.
    static std::optional<IpAddress> Parse(const std::string& text);
    // Blocks. Gives at least one address, or throws SocketError.
    static std::vector<IpAddress> Resolve(const std::string& name);

    bool operator==(const IpAddress&) const = default;
};

// A TCP or UDP socket, for one thread at a time. Every failure is a SocketError, never a signal.
class Socket {
public:
    enum class Kind { Tcp, Udp };

    Socket(AddressFamily family, Kind kind);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { Close(); }

    AddressFamily Family() const { return mFamily; }

    // Blocks until the connection stands.
    void Connect(const IpAddress& address, int port);
    // Returns at once. The socket turns writable when the connection stands, and has an error when it has failed.
    void StartConnect(const IpAddress& address, int port);

    // The end of the stream and a failure count as readable, since Receive then has something to say.
    bool IsReadable() const;
    bool IsWritable(int waitMilliseconds = 0) const;
    bool HasError() const;

    // For a socket that is readable. Gives the count, which is 0 when the peer has closed.
    size_t Receive(std::span<uint8_t> into);
    // Never waits. Gives how many bytes were taken.
    size_t Send(std::span<const uint8_t> bytes);
    // One datagram.
    void SendTo(std::span<const uint8_t> bytes, const IpAddress& address, int port);

    void Close();

private:
    bool Poll(short wanted, short accepted, int waitMilliseconds) const;

    AddressFamily mFamily;
    int mDescriptor;
};

}  // namespace Runtime
