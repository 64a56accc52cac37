#pragma once

#include <memory>
#include <string>

#include "orvik/core/Delegates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Socket.h"

namespace Orvik {

// Somewhere that log lines go besides the record. A writer reports its failures to the logger and throws nothing; one
// that could not open, or was closed, writes nothing.
class IWriter {
public:
    virtual ~IWriter() = default;

    virtual void Write(const Value& param) = 0;
    virtual void Close() = 0;
};

// Appends each value as a line.
class FileWriter final : public IWriter {
public:
    explicit FileWriter(const std::string& path);
    explicit FileWriter(std::unique_ptr<Files::Writer> stream) : mOutFileStream(std::move(stream)) {}

    void Write(const Value& param) override;
    void Close() override { mOutFileStream.reset(); }

private:
    std::unique_ptr<Files::Writer> mOutFileStream;
};

// Sends each value as a datagram.
class UdpNetWriter final : public IWriter {
public:
    // `ip` is a numeric address.
    UdpNetWriter(const std::string& ip, int port);
    // For a socket that is connected.
    explicit UdpNetWriter(std::unique_ptr<Socket> socket) : mUDPSocket(std::move(socket)) {}

    void Write(const Value& param) override;
    void Close() override { mUDPSocket.reset(); }

private:
    std::optional<IpAddress> mAddress;
    int mPort = 0;
    std::unique_ptr<Socket> mUDPSocket;
};

}  // namespace Orvik
