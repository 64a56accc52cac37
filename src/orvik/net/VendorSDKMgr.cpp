/*
 * Gathers calls for the application side in a list that mLock guards, and passes them to the host
 * from Run, which OnStart arranges by adding the object to GameMain's runables.
 */
#include "orvik/net/VendorSDKMgr.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "platform/engine/Application.h"

namespace Orvik {

VendorSDKMgr& VendorSDKMgr::GetInstance() {
    static auto& instance = *new VendorSDKMgr;
    return instance;
}

void VendorSDKMgr::Call(std::string methodName, std::string arg) {
    const std::lock_guard lock(mLock);
    mListSDKCallMsgs.push_back({std::move(methodName), std::move(arg)});
}

void VendorSDKMgr::SendCheckPoint(const std::string& pointID) {
    GetInstance().Call("sdkCheckPoint", "do local ret={point=" + pointID + "} return ret end");
}

void VendorSDKMgr::OnStart() {
    GameMain::Runables().Add(this);
    Call("onGameStart", "");
}

void VendorSDKMgr::Run(float, float) {
    Debugger::Guard([this] {
        for (const auto& [method, arg] : TakeCalls()) {
            Debugger::Log("Call SDK Method: " + method);
            Application::CallHost(method, arg);
        }
    });
}

// Swapping the list out keeps the lock off the host calls: a Call made during one does not wait
// for it, and goes out with the next Run.
std::vector<VendorSDKMgr::SDKCallMsg> VendorSDKMgr::TakeCalls() {
    const std::lock_guard lock(mLock);
    return std::exchange(mListSDKCallMsgs, {});
}

}  // namespace Orvik
