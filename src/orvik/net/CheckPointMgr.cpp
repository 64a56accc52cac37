#include "orvik/net/CheckPointMgr.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/net/NetworkMgr.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr int kTimeOutMilliseconds = 10'000;

}  // namespace

CheckPointMgr& CheckPointMgr::GetInstance() {
    static auto& instance = *new CheckPointMgr;
    return instance;
}

void CheckPointMgr::OnStart() {
    mCheckPointURL = GlobalSettings::GetGlobalValue("NETWORK", "URL_LOG_CHECK_POINT");
    SendCreateDot("1001");
}

void CheckPointMgr::SendCreateDot(const std::string& operaId) {
    const std::string record =
        serialDictionary({{"logName", "createdot"},
                          {"imei", GlobalSettings::SystemDeviceIMEI()},
                          {"model", Text::Replace(GlobalSettings::SystemDeviceModel(), ",", " ")},
                          {"version", GlobalSettings::SystemOS()},
                          {"screen", GlobalSettings::ScreenInfo()}});
    Send(record + "opera=" + operaId);
}

std::string CheckPointMgr::serialDictionary(const std::vector<std::pair<std::string, std::string>>& map) {
    std::string text;
    for (const auto& [key, value] : map) text += fmt::format("{}={},", key, value);
    return text;
}

void CheckPointMgr::Send(const std::string& pointData) {
    Debugger::Log("Check Point URL: " + Http::WithoutSecrets(mCheckPointURL));
    if (mCheckPointURL.empty() || mCheckPointURL == " " || mCheckPointURL == "0") {
        return Debugger::Warn("CheckPoint URL is Null,Send failed");
    }
    if (pointData.empty()) return Debugger::Warn("CheckPoint Data is Null,Send failed");
    Debugger::Log("Check Point: " + pointData);
    NetworkMgr::GetInstance().HttpPostRequest(mCheckPointURL, pointData, "", kTimeOutMilliseconds, nullptr);
}

}  // namespace Orvik
