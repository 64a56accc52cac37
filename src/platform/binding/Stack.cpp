/*
 * Helpers for raw table access, reading text and shaping errors on a Lua stack. Table indices are
 * made absolute first, because the pushes that follow would shift negative ones.
 */
#include "platform/binding/Stack.h"

namespace Binding {
namespace {

int Absolute(lua_State* L, int index) {
    // With five values on the stack, -1 becomes 5. Pseudo-indices such as the registry's pass
    // unchanged.
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

}  // namespace

ScriptError ScriptError::FromTop(lua_State* L) {
    const std::string_view text = TextAt(L, -1);
    // Without a traceback, rfind gives npos, which is cut to the size: all the text is message and
    // the trace is empty.
    const size_t traceback = std::min(text.rfind("\nstack traceback:"), text.size());
    return {std::string(text.substr(0, traceback)), std::string(text.substr(std::min(traceback + 1, text.size())))};
}

std::string_view TextAt(lua_State* L, int index) {
    size_t length = 0;
    // Turns a number on the stack into a string in place.
    const char* text = lua_tolstring(L, index, &length);
    return {text, length};
}

void PushRawField(lua_State* L, int table, std::string_view key) {
    table = Absolute(L, table);
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, table);
}

void SetRawField(lua_State* L, int table, std::string_view key) {
    table = Absolute(L, table);
    lua_pushlstring(L, key.data(), key.size());
    lua_insert(L, -2);
    lua_rawset(L, table);
}

void PushSubTable(lua_State* L, int table, std::string_view key) {
    table = Absolute(L, table);
    PushRawField(L, table, key);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    SetRawField(L, table, key);
}

int AddTraceback(lua_State* L) {
    // Level 1 below leaves this handler itself out of the trace.
    if (!lua_isstring(L, 1)) lua_pushfstring(L, "a %s was raised as an error", luaL_typename(L, 1));
    luaL_traceback(L, L, lua_tostring(L, -1), 1);
    return 1;
}

}  // namespace Binding
