#pragma once

#include "platform/binding/Stack.h"

namespace Orvik {

// Registers print_tag, warn, error, DEBUG_MODE, HostGC and TRACK_EVNET. The logging ones record only while the console
// is open, and `error` takes the place of Lua's own: it logs, and the script goes on.
void OpenFrameworkLibs(Binding::LuaState& state);

}  // namespace Orvik
