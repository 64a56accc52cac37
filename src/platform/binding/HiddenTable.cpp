/*
 * Keeps a table in the registry under a number from luaL_ref, and swaps in a smaller copy under
 * that same number once it has become mostly empty.
 */
#include "platform/binding/HiddenTable.h"

namespace Binding {

HiddenTable::HiddenTable(lua_State* L, const char* mode) {
    lua_newtable(L);
    if (mode) {
        lua_newtable(L);
        lua_pushstring(L, mode);
        SetRawField(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    mReference = luaL_ref(L, LUA_REGISTRYINDEX);
}

void HiddenTable::FitTo(lua_State* L, size_t count) {
    mLargestCount = std::max(mLargestCount, count);
    // For a peak of 5000, 900 entries rebuild the table, as 4 * 900 + 1024 is 4624; 1000 do not.
    if (mLargestCount < 4 * count + 1024) return;
    mLargestCount = count;

    const StackGuard guard(L);
    Push(L);
    const int old = lua_gettop(L), fresh = old + 1;
    lua_newtable(L);
    if (lua_getmetatable(L, old)) lua_setmetatable(L, fresh);
    for (lua_pushnil(L); lua_next(L, old);) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, fresh);
    }
    lua_rawseti(L, LUA_REGISTRYINDEX, mReference);
}

}  // namespace Binding
