#pragma once

#include <memory>
#include <set>

#include "orvik/core/TStack.h"
#include "orvik/net/NetConnection.h"
#include "orvik/net/NetDataPacket.h"
#include "orvik/net/NetSpeedTracker.h"
#include "orvik/net/WebRequester.h"

namespace Orvik {

// Owns the connections to the game's servers and the thread that drives them and the HTTP requester. A connection is
// named by its host text and port. A refusal is logged, never thrown.
//
// Locks nest in this order: the connections, the received packets, the packet pool.
class NetworkMgr : public Object, public IManager {
public:
    using Packet = std::unique_ptr<NetDataPacket>;
    struct ReceivedList {
        std::unique_lock<std::mutex> lock;
        std::vector<Packet>& packets;
    };

    static NetworkMgr& GetInstance();

    void OnStart() override;
    // Ends the thread, the connections and the requests under way, promptly and without notifications.
    void OnApplicationQuit() override;

    // `CallOnThreadStart` runs on the new thread. Does nothing while one is running.
    void Start(DelegateMsgMethod CallOnThreadStart = {});
    void Stop();
    // What the thread does after each sleep. An error is logged, and ends only this pass.
    void RunPass();
    void HttpUpdateLoop() { mWebRequester.Run(1, 1); }

    // False when such a connection is already open or connecting. A connect that fails still gives true, and shows
    // as CLOSED. The handler runs under the connections' lock, on either thread, and must not call back here.
    bool AddConnection(const std::string& host, int port, int timeout, bool block,
                       DelegateMsgMethod dispatchStateChange);
    void CloseConnection(const std::string& host, int port);
    void CloseConnection(const NetConnection& connection);
    // The first of that name, in any state. While the thread runs, only its name may be read.
    std::shared_ptr<NetConnection> GetConnection(const std::string& host, int port);
    bool CheckNetConnected(const std::string& host, int port);

    // The packet leaves with the next pass.
    void SendProtocolMessage(const std::string& host, int port, int protocol, int corcode,
                             std::span<const uint8_t> body);
    // The packets that wait for the main thread, locked for as long as the result lives.
    ReceivedList ListReceiveNetDataPacket() { return {std::unique_lock(mReceivedLock), mListReceiveNetDataPacket}; }
    // Appends those that have arrived, in order. Give them back with RecoverNetDataPacket.
    void TakeReceivedPackets(std::vector<Packet>& packets);
    // Waiting packets of this id are dropped when the received list is full.
    void AddIgnorableProtocode(int value);

    Packet CreateNetDataPacket();
    void RecoverNetDataPacket(Packet value);
    // Leaves the list empty.
    void RecoverNetDataPacket(std::vector<Packet>& values);

    void HttpGetRequest(std::string url, std::string headinfo, int timeOut, DelegateMsgMethod callback);
    void HttpPostRequest(std::string url, std::string postData, std::string headinfo, int timeOut,
                         DelegateMsgMethod callback);
    void HttpDownloadRequest(std::string url, std::string headinfo, int timeOut, std::string filePath,
                             DelegateMsgMethod callback);
    void HttpUploadFile(const std::string& url, const std::string& filePath, const std::string& headinfo, int timeOut,
                        const DelegateMsgMethod& callback);

    // The last round trip in milliseconds.
    int NetSpeed() const { return mNetSpeedTracker.Speed(); }
    // The number of passes begun.
    int64_t TickCount() const { return mTickCount; }
    BaseListener& NetMessageListener() { return mNetMessageListener; }

    // Times are in milliseconds.
    std::atomic<int> HeartBeatInternal = 15'000;
    std::atomic<int> HeartBeatProtocode = 0x10006;
    std::atomic<int> TickRate = 100;
    // From so many waiting packets on, the received list counts as full.
    std::atomic<int> MaxNetPackageBufferCount = 200;

private:
    using Connections = std::vector<std::shared_ptr<NetConnection>>;

    static constexpr int kPoolCapacity = 1000;

    NetworkMgr() = default;

    void ThreadUpdateLoop(const std::stop_token& stop);
    void ServeConnections();
    void SendHeartBeat(NetConnection& connection);
    void ReadNetData(NetConnection& connection);
    void QueueReceived(Packet packet);
    void PackIgnorableNetDataPacket();
    void Frame(NetConnection& connection, int protocol, int corcode, std::span<const uint8_t> body);
    bool MakeRoomFor(const std::string& host, int port);
    Connections::iterator Find(const std::string& host, int port);
    void Close(Connections::iterator connection);

    std::mutex mConnectionsLock;
    Connections mListNetConnections;
    std::vector<NetConnection*> mListNetWrites;
    NetDataPacket mFramingPacket;
    NetSpeedTracker mNetSpeedTracker;
    bool mHeartBeatFlag = true;

    std::mutex mReceivedLock;
    std::vector<Packet> mListReceiveNetDataPacket;
    std::set<int> mListIgnorableProtocode;

    std::mutex mPoolLock;
    TStack<Packet> mNetDataPacketPool{kPoolCapacity};

    BaseListener mNetMessageListener;
    WebRequester mWebRequester;
    std::atomic<int64_t> mTickCount = 0;
    std::stop_source mStop;
    std::thread mNetThread;
};

}  // namespace Orvik
