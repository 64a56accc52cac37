#pragma once

#include "platform/binding/Module.h"

// Decides which classes scripts see, in which modules and in which order. Their members are listed in exports/.
class LuaBinder {
public:
    static void Bind(Binding::LuaState& state);
};

namespace Orvik {

using namespace Engine;
using Binding::Module;
using Binding::Pick;
using Binding::ScriptClass;

struct ScriptModules {
    Module engine;
    Module ui;
    Module eventSystem;
    Module orvik;
};

// Each file of exports/ defines one of these, which adds the members of its area to every state that is bound.
struct Exports {
    explicit Exports(void (*area)(const ScriptModules& modules));
};

}  // namespace Orvik
