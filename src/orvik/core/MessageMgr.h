#pragma once

#include <string>
#include <unordered_map>

#include "orvik/core/BaseListener.h"
#include "orvik/core/Lifecycle.h"

namespace Engine {
class SceneObject;
}

namespace Orvik {

// The receiver that hands its messages to the scripts.
inline constexpr const char* kLuaEventMsg = "LuaEventMsg";
// The receiver that hears when start-up has ended.
inline constexpr const char* kGameMainStartOver = "EVENT_GAME_MAIN_START_OVER";

// Carries messages between parts that do not know each other. A message goes at once to every handler of the named
// receiver, and to nobody when there is none. A handler's error goes to the sender. Main thread only.
class MessageMgr : public Object, public IManager {
public:
    static MessageMgr& GetInstance();

    void AddReceicer(const std::string& receiver, DelegateMsgMethod method);
    void RemoveReceicer(const std::string& receiver, const DelegateMsgMethod& method);
    void ClearReceiver(const std::string& receiver);

    void Send(const std::string& receiver, const Value& key, const Value& msg);
    void SendArgs(const std::string& receiver, const Value& key, const Value::Array& args) {
        Send(receiver, key, args);
    }
    // `delay` is in unscaled seconds. The receiver is looked up when it has passed.
    void SendDelay(const std::string& receiver, const Value& key, const Value& msg, float delay);

    // Calls the operation on those of the object's components that have it.
    static void SendMessage(SceneObject* go, const std::string& method);
    static void SendMessage(SceneObject* go, const std::string& method, const std::string& param);

    // Reads "key;payload" from the phone's application side.
    void ReceiveExternalMessage(const std::string& msg);

private:
    std::unordered_map<std::string, Ref<BaseListener>> mDicReceivers;
};

}  // namespace Orvik
