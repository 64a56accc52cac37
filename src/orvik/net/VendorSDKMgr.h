#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "orvik/core/Lifecycle.h"

namespace Orvik {

// The bridge to the phone's application side: calls wait here, and go over once a frame, in order. One that fails is
// logged, and takes those behind it along. The way back is GameMain::SDKEventMsgReceiver.
class VendorSDKMgr : public Object, public IManager, public IRunable {
public:
    static VendorSDKMgr& GetInstance();

    // Any thread may call these.
    void Call(std::string methodName, std::string arg);
    void SendCheckPoint(const std::string& pointID);

    void OnStart() override;
    void Run(float deltaTime, float unscaleDeltaTime) override;

private:
    struct SDKCallMsg {
        std::string method;
        std::string arg;
    };

    std::vector<SDKCallMsg> TakeCalls();

    std::mutex mLock;
    std::vector<SDKCallMsg> mListSDKCallMsgs;
};

}  // namespace Orvik
