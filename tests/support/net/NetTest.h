#pragma once

#include "orvik/net/NetworkMgr.h"
#include "support/core/CoreTest.h"
#include "support/net/TcpServer.h"
#include "support/runtime/HttpServer.h"
#include "support/runtime/WaitFor.h"

namespace Orvik {

// A CoreTest with the network manager, whose thread is not running: the test makes the passes, one by one.
class NetTest : public CoreTest {
protected:
    static constexpr const char* kHost = "127.0.0.1";
    // A time-out that never comes.
    static constexpr int kPatient = 600'000;

    NetTest() { GameMain::Instance()->Managers.Add(mNetwork); }

    // A pass and a frame, again and again.
    bool PassUntil(const std::function<bool()>& condition) {
        return StepUntil([&] {
            mNetwork.RunPass();
            return condition();
        });
    }

    NetworkMgr& mNetwork = NetworkMgr::GetInstance();
};

}  // namespace Orvik
