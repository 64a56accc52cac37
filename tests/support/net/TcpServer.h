#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Testing {

// The far end of a connection, on loopback, played by the test itself. It serves one client at a time, which it
// accepts when it first needs it.
class TcpServer {
public:
    explicit TcpServer(bool isIPv6 = false);
    TcpServer(const TcpServer&) = delete;
    ~TcpServer();

    int Port() const { return mPort; }

    void Send(std::string_view bytes);
    // Waits for so many bytes; gives fewer when the client closes or they never come.
    std::string Receive(size_t count);
    // What has arrived, without waiting.
    std::string Drain();

    void Close();
    void Reset();
    // From now on a connect is refused. The port stays taken, so that nobody else answers on it.
    void Refuse();
    // From now on a connect gets no answer at all.
    void Ignore();

private:
    int Client();

    int mListener;
    int mPort = 0;
    int mClient = -1;
    int mQueueFiller = -1;
};

// "C0 07" as bytes.
std::string Hex(std::string_view digits);
// A framed packet, made without the code under test.
std::string Packet(uint32_t protocol, std::string_view body = {}, uint32_t corCode = 0, uint16_t retCode = 0);

}  // namespace Testing
