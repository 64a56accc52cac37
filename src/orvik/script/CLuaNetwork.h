#pragma once

#include "platform/binding/LuaFunction.h"

namespace Orvik {

// The scripts' whole access to the network: the global table `Network`, which docs/protocol.md describes. Scripts
// hold byte buffers and blobs by number, until they delete them; no number is ever used twice.
class CLuaNetwork {
public:
    static void Register(Binding::LuaState& lua);
    // Once a frame: calls the function with each packet that has arrived. Without one they go on waiting.
    static void Loop(Binding::LuaFunction* luafunction);
};

}  // namespace Orvik
