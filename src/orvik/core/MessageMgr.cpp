#include "orvik/core/MessageMgr.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MsgDataStruct.h"
#include "orvik/core/Ports.h"
#include "platform/engine/scene/SceneObject.h"

namespace Orvik {
namespace {

std::optional<std::pair<std::string, std::string>> SplitAtSemicolon(const std::string& text) {
    const size_t at = text.find(';');
    if (at == std::string::npos) return std::nullopt;
    return std::pair(text.substr(0, at), text.substr(at + 1));
}

void OnGameStart(const std::string& payload) {
    MsgDataStruct data;
    data.SetTable(payload);
    GlobalSettings::SystemVersion = data.GetValue("SYSTEM_VERSION", "0");
    GlobalSettings::Emulator = ParseInt(data.GetValue("EMULATOR", "0")).value_or(0);
    GlobalSettings::SafeOffset = ParseFloat(data.GetValue("SAFE_OFFSET", "0")).value_or(0);
    Ports::Get().setSafeOffset(GlobalSettings::SafeOffset);
    Debugger::Log("Log ON_GAME_START Response:");
    Debugger::Log(payload);
}

}  // namespace

MessageMgr& MessageMgr::GetInstance() {
    static auto& instance = *new MessageMgr;
    return instance;
}

void MessageMgr::AddReceicer(const std::string& receiver, DelegateMsgMethod method) {
    Ref<BaseListener>& listener = mDicReceivers[receiver];
    if (!listener) listener = New<BaseListener>();
    listener->Add(std::move(method));
}

void MessageMgr::RemoveReceicer(const std::string& receiver, const DelegateMsgMethod& method) {
    if (const auto found = mDicReceivers.find(receiver); found != mDicReceivers.end()) found->second->Remove(method);
}

void MessageMgr::ClearReceiver(const std::string& receiver) {
    if (const auto entry = mDicReceivers.extract(receiver)) entry.mapped()->Dispose();
}

void MessageMgr::Send(const std::string& receiver, const Value& key, const Value& msg) {
    const auto found = mDicReceivers.find(receiver);
    if (!receiver.empty() && found != mDicReceivers.end()) found->second->Dispatch(key, msg);
}

void MessageMgr::SendDelay(const std::string& receiver, const Value& key, const Value& msg, float delay) {
    if (receiver.empty()) return;
    if (!(delay > 0)) return Send(receiver, key, msg);
    const auto send = [bus = Held(this), receiver, key, msg](const Value&) {
        if (bus) bus->Send(receiver, key, msg);
    };
    GameTimeMgr::GetInstance().Timers().Add(delay, send, true);
}

void MessageMgr::SendMessage(SceneObject* go, const std::string& method) {
    if (go) go->SendMessage(method);
}

void MessageMgr::SendMessage(SceneObject* go, const std::string& method, const std::string& param) {
    if (go) go->SendMessage(method, param);
}

void MessageMgr::ReceiveExternalMessage(const std::string& msg) {
    const auto message = SplitAtSemicolon(msg);
    if (!message) return;
    const auto& [key, payload] = *message;
    if (key.starts_with("E_")) {
        Ports::Get().sendLuaEventMsg(key, {payload});
    } else if (key == "LOG") {
        if (const auto line = SplitAtSemicolon(payload)) Debugger::LogTag(line->first, line->second);
    } else if (key == "ON_GAME_START") {
        OnGameStart(payload);
    } else {
        Debugger::Warn("Unknow External Message:" + key);
    }
}

}  // namespace Orvik
