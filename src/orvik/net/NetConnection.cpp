#include "orvik/net/NetConnection.h"

#include <fmt/core.h>

#include <algorithm>

#include "orvik/core/Debugger.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

using enum NETCONNECT_STATE;

constexpr size_t kReceiveSize = 1024;
constexpr int kStopCheckMilliseconds = 20;

struct Server {
    AddressFamily family;
    std::string name;
};

Server parseIPType(const std::string& host) {
    const std::vector<std::string> pieces = Text::Split(host, "&&");
    if (pieces.size() >= 2 && pieces[1] == "ipv6") return {AddressFamily::IPv6, pieces[0]};
    return {AddressFamily::IPv4, host};
}

}  // namespace

NetConnection::NetConnection(std::string host, int port)
    : mHost(std::move(host)),
      mPort(port),
      mHostPort(fmt::format("{}:{}", mHost, port)),
      mSocket(parseIPType(mHost).family, Socket::Kind::Tcp) {}

bool NetConnection::Connect() {
    const std::optional<IpAddress> address = LookUpServer();
    if (!address) return false;
    mIsBlocking = true;
    try {
        mSocket.Connect(*address, mPort);
    } catch (const SocketError& error) {
        FailConnect(error);
        return false;
    }
    changeConnectState(OPENED);
    return true;
}

bool NetConnection::ConnectNoneBlock(int timeout) {
    const std::optional<IpAddress> address = LookUpServer();
    if (!address) return false;
    mLastExecTime = Clock::RealTickCount();
    mConnectTimeOut = timeout;
    changeConnectState(WAITING);
    try {
        mSocket.StartConnect(*address, mPort);
    } catch (const SocketError& error) {
        FailConnect(error);
        return false;
    }
    return true;
}

std::optional<IpAddress> NetConnection::LookUpServer() {
    std::string error;
    const std::optional<IpAddress> address = getIPAddress(parseIPType(mHost).name, error, mSocket.Family());
    if (!address) Break(fmt::format("IPAddress Invalid:  IP <{}>  port<{}>  | error: {}", mHost, mPort, error));
    return address;
}

void NetConnection::FailConnect(const SocketError& error) {
    Break(fmt::format("Connect Failed : IP<{}>  Port<{}>", mHost, mPort));
    Debugger::Exception(error);
}

void NetConnection::Break(const std::string& complaint) {
    Debugger::Error(complaint);
    changeConnectState(CLOSED);
}

NETCONNECT_STATE NetConnection::CheckConnectState() {
    if (mState == WAITING) {
        changeConnectState(ProgressOfConnect());
    } else if (mState == OPENED && !mSocket.IsWritable() && mSocket.HasError()) {
        changeConnectState(CLOSED);
    }
    return mState;
}

NETCONNECT_STATE NetConnection::ProgressOfConnect() {
    if (Clock::TicksBetween(Clock::RealTickCount(), mLastExecTime) > mConnectTimeOut) return TIMEOUT;
    if (mSocket.HasError()) return CLOSED;
    if (!mSocket.IsWritable()) return WAITING;
    if (!mSocket.IsReadable()) return OPENED;
    // Either the server has spoken already or it has hung up, and only a receive tells which.
    try {
        uint8_t first = 0;
        if (mSocket.Receive({&first, 1}) == 0) return CLOSED;
        mReadBuffer.write(first);
        return OPENED;
    } catch (const SocketError& error) {
        Debugger::Exception(error);
        return CLOSED;
    }
}

void NetConnection::changeConnectState(NETCONNECT_STATE state) {
    if (std::exchange(mState, state) != state) mStateListener.Dispatch(mHostPort, state);
}

size_t NetConnection::Receive(CDataBuffer& readbuffer) {
    if (mState != OPENED || !mSocket.IsReadable()) return 0;
    try {
        std::array<uint8_t, kReceiveSize> bytes;
        if (const size_t count = mSocket.Receive(bytes)) return readbuffer.write(std::span(bytes).first(count));
        Break("Socket readable size is zero,check if socket is break| " + mHostPort);
    } catch (const SocketError& error) {
        Break("SocketException At HostPort:  " + mHostPort);
        Debugger::Exception(error);
    }
    return 0;
}

bool NetConnection::Send(CDataBuffer& writeBuffer, const std::stop_token& stop) {
    // A blocking connection waits for room, and a broken one shows in its state check.
    if (mState != OPENED || (!mIsBlocking && !mSocket.IsWritable())) {
        Break("Socket writable failed,check if socket is break| " + mHostPort);
        return false;
    }
    if (writeBuffer.getSize() == 0) return false;
    while (true) {
        writeBuffer.popBytes(static_cast<int64_t>(mSocket.Send(writeBuffer.Buffer())));
        if (!mIsBlocking || writeBuffer.getSize() == 0 || stop.stop_requested()) return true;
        // A peer that reads nothing would hold the pass, and with it every script's call to the network, for good.
        if (!mSocket.IsWritable(kStopCheckMilliseconds)) return true;
    }
}

void NetConnection::Close() {
    RawClose();
    changeConnectState(CLOSED);
}

void NetConnection::Dispose() {
    RawClose();
    mStateListener.Clear();
}

std::optional<IpAddress> NetConnection::getIPAddress(const std::string& strIP, std::string& error,
                                                     std::optional<AddressFamily> preferred) {
    error.clear();
    if (const std::optional<IpAddress> numeric = IpAddress::Parse(strIP)) return numeric;
    try {
        const std::vector<IpAddress> addresses = IpAddress::Resolve(strIP);
        const auto fitting = std::ranges::find_if(addresses, [&](const IpAddress& a) { return a.family == preferred; });
        return fitting != addresses.end() ? *fitting : addresses.front();
    } catch (const SocketError& failure) {
        error = fmt::format("getIPAddress error :{}", failure.what());
        Debugger::Error(error);
        return std::nullopt;
    }
}

AddressFamily NetConnection::getAddressFamily(const std::string& strIP) {
    std::string error;
    if (const std::optional<IpAddress> address = getIPAddress(strIP, error)) return address->family;
    Debugger::Error("getAddressFamily error :" + error);
    return AddressFamily::IPv4;
}

}  // namespace Orvik
