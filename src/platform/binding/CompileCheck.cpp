#include "platform/binding/CompileCheck.h"

#include <memory>

#include "platform/binding/Stack.h"

namespace Binding {

std::optional<std::string> CompileFault(std::span<const uint8_t> code, const std::string& name) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), lua_close);
    if (!L) throw Error("The interpreter has no memory for a script of " + name);
    // An empty chunk name, so that a long file name is never cut short in the message.
    if (luaL_loadbuffer(L.get(), reinterpret_cast<const char*>(code.data()), code.size(), "=") == 0) return {};
    return name + std::string(TextAt(L.get(), -1));
}

}  // namespace Binding
