#include "orvik/net/NetworkMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>

#include "orvik/core/Debugger.h"
#include "platform/engine/Log.h"
#include "platform/runtime/Clock.h"

namespace Orvik {
namespace {

using enum NETCONNECT_STATE;

constexpr int kConnectionsPerWebServer = 64;
constexpr int kTrackSent = 0, kTrackReceived = 1;

// False when it was cut short.
bool Sleep(int milliseconds, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(milliseconds), [] { return false; });
    return !stop.stop_requested();
}

bool DisposeIfOver(const std::shared_ptr<NetConnection>& connection) {
    const bool isOver = connection->ConnectState() == NONE || connection->ConnectState() == CLOSED;
    if (isOver) connection->Dispose();
    return isOver;
}

}  // namespace

NetworkMgr& NetworkMgr::GetInstance() {
    static auto& instance = *new NetworkMgr;
    return instance;
}

void NetworkMgr::OnStart() {
    Http::SetConnectionLimit(kConnectionsPerWebServer);
    Start();
}

void NetworkMgr::OnApplicationQuit() {
    Stop();
    mWebRequester.AbortAll();
    const std::lock_guard lock(mConnectionsLock);
    for (const auto& connection : std::exchange(mListNetConnections, {})) connection->Dispose();
}

void NetworkMgr::Start(DelegateMsgMethod CallOnThreadStart) {
    if (mNetThread.joinable()) return;
    mNetThread = std::thread([this, onStart = std::move(CallOnThreadStart)] {
        onStart.CallIfSet(Value(), Value());
        ThreadUpdateLoop(mStop.get_token());
    });
}

void NetworkMgr::Stop() {
    if (!mNetThread.joinable()) return;
    mStop.request_stop();
    mNetThread.join();
    mStop = {};
}

void NetworkMgr::ThreadUpdateLoop(const std::stop_token& stop) {
    while (Sleep(TickRate, stop)) RunPass();
}

void NetworkMgr::RunPass() {
    ++mTickCount;
    Debugger::Guard([this] {
        ServeConnections();
        HttpUpdateLoop();
    });
}

void NetworkMgr::ServeConnections() {
    const std::lock_guard lock(mConnectionsLock);
    // Fixed before the heart-beats are framed, so one that finds the buffer empty leaves a pass later.
    mListNetWrites.clear();
    for (const auto& connection : mListNetConnections) {
        if (connection->CheckConnectState() == OPENED && connection->WriteBuffer().getSize() > 0) {
            mListNetWrites.push_back(connection.get());
        }
    }
    std::erase_if(mListNetConnections, DisposeIfOver);
    for (const auto& connection : mListNetConnections) {
        if (connection->ConnectState() != OPENED) continue;
        SendHeartBeat(*connection);
        ReadNetData(*connection);
    }
    for (NetConnection* connection : mListNetWrites) connection->SendWriteBuffer(mStop.get_token());
}

void NetworkMgr::SendHeartBeat(NetConnection& connection) {
    const int32_t now = Clock::RealTickCount();
    if (!mHeartBeatFlag || Clock::TicksBetween(now, connection.HeartTick) <= HeartBeatInternal) return;
    connection.HeartTick = now;
    Frame(connection, HeartBeatProtocode, 0, {});
}

void NetworkMgr::ReadNetData(NetConnection& connection) {
    connection.ReceiveToReadBuffer();
    while (connection.ReadBuffer().getSize() >= NetDataPacket::HEAD_SIZE) {
        Packet packet = CreateNetDataPacket();
        if (!packet->ReadPacketFormBuffer(connection.ReadBuffer())) return RecoverNetDataPacket(std::move(packet));
        mNetSpeedTracker.Stop(packet->CorCode());
        QueueReceived(std::move(packet));
    }
}

void NetworkMgr::QueueReceived(Packet packet) {
    const std::lock_guard lock(mReceivedLock);
    // Heart-beats tell the server that the game keeps up.
    mHeartBeatFlag = std::ssize(mListReceiveNetDataPacket) < MaxNetPackageBufferCount;
    if (!mHeartBeatFlag) PackIgnorableNetDataPacket();
    Debugger::AddNetTrack(packet->ProtocolID(), packet->Size(), packet->CorCode(), kTrackReceived);
    mListReceiveNetDataPacket.push_back(std::move(packet));
}

void NetworkMgr::PackIgnorableNetDataPacket() {
    for (Packet& packet : mListReceiveNetDataPacket) {
        if (!mListIgnorableProtocode.contains(packet->ProtocolID())) continue;
        Debugger::Warn(fmt::format("NetDataPacket Buffer List is Full,current data has been Ingore:{:x}",
                                   static_cast<uint32_t>(packet->ProtocolID())));
        RecoverNetDataPacket(std::move(packet));
    }
    std::erase(mListReceiveNetDataPacket, nullptr);
}

bool NetworkMgr::AddConnection(const std::string& host, int port, int timeout, bool block,
                               DelegateMsgMethod dispatchStateChange) {
    const std::lock_guard lock(mConnectionsLock);
    if (!MakeRoomFor(host, port)) return false;
    NetConnection& connection = *mListNetConnections.emplace_back(std::make_shared<NetConnection>(host, port));
    connection.HeartTick = Clock::RealTickCount();
    connection.StateListener().Add(std::move(dispatchStateChange));
    if (block) {
        connection.Connect();
    } else {
        connection.ConnectNoneBlock(timeout);
    }
    return true;
}

bool NetworkMgr::MakeRoomFor(const std::string& host, int port) {
    std::erase_if(mListNetConnections,
                  [&](const auto& other) { return other->Is(host, port) && DisposeIfOver(other); });
    for (const auto& other : mListNetConnections) {
        if (!other->Is(host, port) || other->ConnectState() == TIMEOUT) continue;
        const char* state =
            other->ConnectState() == WAITING ? "is already waiting for connection!" : "has already connected!";
        Log::Error(fmt::format("Connection<{}:{}> {}", host, port, state));
        return false;
    }
    return true;
}

void NetworkMgr::CloseConnection(const std::string& host, int port) {
    const std::lock_guard lock(mConnectionsLock);
    Close(Find(host, port));
}

void NetworkMgr::CloseConnection(const NetConnection& connection) {
    const std::lock_guard lock(mConnectionsLock);
    Close(std::ranges::find_if(mListNetConnections, [&](const auto& listed) { return listed.get() == &connection; }));
}

void NetworkMgr::Close(Connections::iterator connection) {
    if (connection == mListNetConnections.end()) return;
    (*connection)->Close();
    (*connection)->Dispose();
    mListNetConnections.erase(connection);
}

NetworkMgr::Connections::iterator NetworkMgr::Find(const std::string& host, int port) {
    return std::ranges::find_if(mListNetConnections, [&](const auto& listed) { return listed->Is(host, port); });
}

std::shared_ptr<NetConnection> NetworkMgr::GetConnection(const std::string& host, int port) {
    const std::lock_guard lock(mConnectionsLock);
    const auto found = Find(host, port);
    return found != mListNetConnections.end() ? *found : nullptr;
}

bool NetworkMgr::CheckNetConnected(const std::string& host, int port) {
    const std::lock_guard lock(mConnectionsLock);
    const auto found = Find(host, port);
    return found != mListNetConnections.end() && (*found)->ConnectState() == OPENED;
}

void NetworkMgr::SendProtocolMessage(const std::string& host, int port, int protocol, int corcode,
                                     std::span<const uint8_t> body) {
    const std::lock_guard lock(mConnectionsLock);
    const auto found = Find(host, port);
    if (found == mListNetConnections.end() || (*found)->ConnectState() != OPENED) {
        const char* state = found == mListNetConnections.end() ? "is not Exist" : "is not connected";
        return Debugger::Error(fmt::format("Send Net Message Error: connection<{}:{}> {} | protocol<{:x}>", host, port,
                                           state, static_cast<uint32_t>(protocol)));
    }
    Frame(**found, protocol, corcode, body);
    Debugger::AddNetTrack(protocol, mFramingPacket.Size(), corcode, kTrackSent);
    mNetSpeedTracker.Start(corcode);
}

void NetworkMgr::Frame(NetConnection& connection, int protocol, int corcode, std::span<const uint8_t> body) {
    mFramingPacket.SetProtocolID(protocol);
    mFramingPacket.SetCorCode(corcode);
    mFramingPacket.SetBodyBuffer(body);
    mFramingPacket.WritePacketToBuffer(connection.WriteBuffer());
}

void NetworkMgr::TakeReceivedPackets(std::vector<Packet>& packets) {
    const ReceivedList received = ListReceiveNetDataPacket();
    std::ranges::move(received.packets, std::back_inserter(packets));
    received.packets.clear();
}

void NetworkMgr::AddIgnorableProtocode(int value) {
    const std::lock_guard lock(mReceivedLock);
    mListIgnorableProtocode.insert(value);
}

NetworkMgr::Packet NetworkMgr::CreateNetDataPacket() {
    const std::lock_guard lock(mPoolLock);
    return mNetDataPacketPool.Count() > 0 ? mNetDataPacketPool.Pop() : std::make_unique<NetDataPacket>();
}

void NetworkMgr::RecoverNetDataPacket(Packet value) {
    if (!value) return;
    value->Reset();
    const std::lock_guard lock(mPoolLock);
    mNetDataPacketPool.Push(std::move(value));
}

void NetworkMgr::RecoverNetDataPacket(std::vector<Packet>& values) {
    for (Packet& value : values) RecoverNetDataPacket(std::move(value));
    values.clear();
}

void NetworkMgr::HttpGetRequest(std::string url, std::string headinfo, int timeOut, DelegateMsgMethod callback) {
    mWebRequester.AsynGetRequest(std::move(url), std::move(headinfo), timeOut, std::move(callback));
}

void NetworkMgr::HttpPostRequest(std::string url, std::string postData, std::string headinfo, int timeOut,
                                 DelegateMsgMethod callback) {
    mWebRequester.AsynPostRequest(std::move(url), std::move(postData), std::move(headinfo), timeOut,
                                  std::move(callback));
}

void NetworkMgr::HttpDownloadRequest(std::string url, std::string headinfo, int timeOut, std::string filePath,
                                     DelegateMsgMethod callback) {
    mWebRequester.AsynDownloadRequest(std::move(url), std::move(headinfo), timeOut, std::move(filePath),
                                      std::move(callback));
}

void NetworkMgr::HttpUploadFile(const std::string& url, const std::string& filePath, const std::string& headinfo,
                                int timeOut, const DelegateMsgMethod& callback) {
    mWebRequester.UploadFile(url, filePath, headinfo, timeOut, callback);
}

}  // namespace Orvik
