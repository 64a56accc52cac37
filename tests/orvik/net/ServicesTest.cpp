#include "orvik/net/CheckPointMgr.h"
#include "orvik/net/VendorSDKMgr.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Text.h"
#include "support/net/NetTest.h"

namespace Orvik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using CheckPoints = NetTest;

TEST_F(CheckPoints, TheFirstIsPostedWhenTheManagerStarts) {
    Testing::HttpServer web;
    web.Serve("/dot", "");
    LoadSettings("[NETWORK]\nURL_LOG_CHECK_POINT=" + web.Url("/dot"));
    CheckPointMgr::GetInstance().Send("too early");
    AddManager(CheckPointMgr::GetInstance());
    PassUntil([&] { return !web.Requests().empty(); });
    EXPECT_THAT(web.Requests()[0].body,
                testing::MatchesRegex("logName=createdot,imei=[^,]+,model=[^,]*,version=.+,screen=1280720,opera=1001"));
}

TEST_F(CheckPoints, TheLogShowsTheirAddressWithoutItsPassword) {
    Testing::HttpServer web;
    web.Serve("/dot", "");
    LoadSettings("[NETWORK]\nURL_LOG_CHECK_POINT=" + Text::Replace(web.Url("/dot"), "http://", "http://u:PASS@"));
    Debugger::Active = true;
    AddManager(CheckPointMgr::GetInstance());
    PassUntil([&] { return !web.Requests().empty(); });
    EXPECT_THAT(Debugger::GetTagMessage("LOG"),
                AllOf(HasSubstr("Check Point URL: " + web.Url("/dot")), Not(HasSubstr("PASS"))));
}

TEST_F(CheckPoints, TheAddress0SwitchesThemOff) {
    LoadSettings("[NETWORK]\nURL_LOG_CHECK_POINT=0");
    Debugger::Active = true;
    AddManager(CheckPointMgr::GetInstance());
    mNetwork.RunPass();
    EXPECT_THAT(Debugger::GetTagMessage("WARN"), HasSubstr("CheckPoint URL is Null,Send failed"));
}

using Bridge = CoreTest;

TEST_F(Bridge, CallsGoOverInOrderAndAFailureDropsThoseBehindIt) {
    VendorSDKMgr& bridge = VendorSDKMgr::GetInstance();
    std::vector<std::string> calls;
    Application::SetHost([&](const std::string& method, const std::string& argument) {
        if (method == "fail") {
            std::jthread([&] { bridge.Call("meanwhile", ""); });
            throw Error("the phone refused");
        }
        calls.push_back(method + "(" + argument + ")");
    });
    bridge.SendCheckPoint("102");
    Step();
    AddManager(bridge);
    bridge.Call("fail", "");
    bridge.Call("dropped", "");
    Step();
    EXPECT_THAT(calls, ElementsAre("sdkCheckPoint(do local ret={point=102} return ret end)", "onGameStart()"));
    ExpectError("the phone refused");

    calls.clear();
    Step(2);
    EXPECT_THAT(calls, ElementsAre("meanwhile()"));
}

}  // namespace
}  // namespace Orvik
