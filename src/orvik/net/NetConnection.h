#pragma once

#include <stop_token>
#include <string>

#include "orvik/core/BaseListener.h"
#include "orvik/net/CDataBuffer.h"
#include "platform/runtime/Socket.h"

namespace Orvik {

// Scripts see these numbers.
enum class NETCONNECT_STATE { NONE = 0, CLOSED = -1, TIMEOUT = -2, WAITING = 2, OPENED = 3 };

// One TCP connection with the bytes that have come in and those that wait to go out. A failure is logged and shows as
// the state CLOSED; that and TIMEOUT are final. It has no lock of its own: the network manager's guards it.
class NetConnection {
public:
    // A host that ends in "&&ipv6" is reached over IPv6, any other over IPv4. Does not connect yet.
    NetConnection(std::string host, int port);

    const std::string& Host() const { return mHost; }
    int Port() const { return mPort; }
    const std::string& HostPort() const { return mHostPort; }
    bool Is(const std::string& host, int port) const { return mPort == port && mHost == host; }
    NETCONNECT_STATE ConnectState() const { return mState; }
    Socket& NetSocket() { return mSocket; }
    CDataBuffer& ReadBuffer() { return mReadBuffer; }
    CDataBuffer& WriteBuffer() { return mWriteBuffer; }
    // Told of every change, with HostPort() and the new state, on the thread that made it.
    BaseListener& StateListener() { return mStateListener; }

    // Both look the name up on the calling thread. `timeout` is in milliseconds.
    bool Connect();
    bool ConnectNoneBlock(int timeout);
    NETCONNECT_STATE CheckConnectState();
    void changeConnectState(NETCONNECT_STATE state);

    // One receive of at most 1024 bytes. Gives their count.
    size_t Receive(CDataBuffer& readbuffer);
    size_t ReceiveToReadBuffer() { return Receive(mReadBuffer); }
    // Removes from the buffer what the socket takes. After a blocking connect it goes on until that is everything,
    // until `stop`, or until the socket has taken nothing for 20 ms; the rest waits for a later send, which a full
    // socket does not break. An error of the socket goes to the caller.
    bool Send(CDataBuffer& writeBuffer, const std::stop_token& stop = {});
    void SendWriteBuffer(const std::stop_token& stop = {}) { Send(mWriteBuffer, stop); }

    void RawClose() { mSocket.Close(); }
    void Close();
    // Closes the socket and forgets the handlers, without a change of state.
    void Dispose();

    // The numeric address, else the name's first address of the `preferred` family, else its first of any.
    static std::optional<IpAddress> getIPAddress(const std::string& strIP, std::string& error,
                                                 std::optional<AddressFamily> preferred = {});
    static AddressFamily getAddressFamily(const std::string& strIP);

    // The real tick count of the last heart-beat.
    int32_t HeartTick = 0;

private:
    static constexpr int kBufferCapacity = 256;

    std::optional<IpAddress> LookUpServer();
    void FailConnect(const SocketError& error);
    NETCONNECT_STATE ProgressOfConnect();
    void Break(const std::string& complaint);

    std::string mHost;
    int mPort;
    std::string mHostPort;
    Socket mSocket;
    CDataBuffer mReadBuffer{kBufferCapacity};
    CDataBuffer mWriteBuffer{kBufferCapacity};
    NETCONNECT_STATE mState = NETCONNECT_STATE::NONE;
    BaseListener mStateListener;
    bool mIsBlocking = false;
    int32_t mLastExecTime = 0;
    int32_t mConnectTimeOut = 0;
};

}  // namespace Orvik
