#pragma once

#include "platform/binding/Stack.h"

namespace Binding {

// A Lua table that only the host can reach. It lives as long as its state.
class HiddenTable {
public:
    // `mode` is "v" for weak values.
    explicit HiddenTable(lua_State* L, const char* mode = nullptr);

    void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, mReference); }

    // Lua keeps a table at the largest size that it ever had. Tell this how many entries there are, before and after
    // they drop, and it gives the room back.
    void FitTo(lua_State* L, size_t count);

private:
    int mReference;
    size_t mLargestCount = 0;
};

}  // namespace Binding
