/*
 * Compares the program's own number with one fetched from a web service and stores whether its own
 * is greater. CheckAppNum first makes sure that there is an address and an id, then waits for a
 * network, then repeats the request until a reply reaches Decide. TellPlayer holds up either loop
 * until the player confirms an alert.
 */
#include "orvik/core/AppNumCheck.h"

#include <fmt/core.h>

#include "orvik/core/AppLanguages.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/Ports.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/WebFetch.h"
#include "platform/engine/math/Random.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr int kSilentTries = 10;
constexpr int kMostFailures = 20;

Routine TellPlayer() {
    // Shared with the alert's handler, so the flag lives as long as either side still needs it.
    const auto isConfirmed = std::make_shared<bool>(false);
    Ports::Get().showAlert(AppLanguages::LValue("LAN_WARNING"), AppLanguages::LValue("LAN_CONFIRM"),
                           AppLanguages::LValue("LAN_ERROR_REQUSET"),
                           [isConfirmed](const Value&) { *isConfirmed = true; });
    while (!*isConfirmed) co_await NextFrame();
}

Routine WaitForNetwork() {
    for (int waits = 0; DeviceInfo::Network() == Reachability::None; ++waits) {
        // Counts from 0 while the attempts below count from 1, hence >= here and > there: both let
        // ten rounds pass without an alert.
        if (waits >= kSilentTries) {
            Debugger::Error(fmt::format("Network Not Reachable to Check AppNum:{}", waits));
            co_await TellPlayer();
        }
        co_await Seconds(0.3f);
        Debugger::Error(fmt::format("Wait for Network to Check AppNum:{}", waits + 1));
    }
}

std::string TrimmedOrZero(const std::string& text) {
    const std::string trimmed = Text::Trim(text);
    return trimmed.empty() ? "0" : trimmed;
}

void Decide(const std::string& reply) {
    const std::string current = TrimmedOrZero(GlobalSettings::APPNumVersion()), web = TrimmedOrZero(reply);
    // Only a strictly greater number counts: 12 against 11 gives true, 12 against 12 false. Text
    // that is no number counts as 0 on either side.
    GlobalSettings::SetIsAppNumB(ParseInt(current).value_or(0) > ParseInt(web).value_or(0));
    Debugger::Log(fmt::format("Check AppNum-> Current:{}  |  Web:{}", current, web));
}

}  // namespace

Routine CheckAppNum() {
    const std::string url = GlobalSettings::GetGlobalValue("NETWORK", "URL_GET_APPNUM");
    const std::string id = GlobalSettings::GetGlobalValue("APP", "APP_ID");
    Debugger::Log(fmt::format("Check AppNum URL:{}   | AppID: {}", Http::WithoutSecrets(url), id));
    if (url.empty() || id.empty() || id == "0") co_return GlobalSettings::SetIsAppNumB(false);

    co_await WaitForNetwork();
    // When every attempt fails, the loop ends without touching the stored flag.
    for (int attempt = 1; attempt <= kMostFailures; ++attempt) {
        // "appId=" follows the address directly, so the setting has to end in "?" or "&". The
        // random number makes repeated addresses differ, so that a cached reply is unlikely to
        // match.
        const WebFetch fetch(fmt::format("{}appId={}&param={}", url, id, Random::Range(0, INT32_MAX)));
        while (!fetch.IsDone()) co_await NextFrame();
        if (fetch.ErrorText().empty()) co_return Decide(fetch.GetText());

        Debugger::Error("Check AppNum Error: " + fetch.ErrorText());
        if (attempt > kSilentTries) co_await TellPlayer();
        co_await Seconds(0.5f);
    }
}

}  // namespace Orvik
