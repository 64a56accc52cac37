/*
 * Gives scripts their logging and event timing functions as globals. The three logging functions
 * meet in LuaLog, which turns each argument into text with LogText and joins the pieces into one
 * entry. Each function returns no values to the script.
 */
#include "orvik/script/LuaGlobals.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/binding/Module.h"

namespace Orvik {
namespace {

using Binding::Stack;
using Binding::TextAt;

std::string LogText(lua_State* L, int index) {
    // Lua counts numbers as strings here, so 5 gives "5". Nil has no address and falls through to
    // "nil", while a table gives its type and address.
    if (lua_isstring(L, index)) return std::string(TextAt(L, index));
    if (lua_isboolean(L, index)) return lua_toboolean(L, index) ? "true" : "false";
    const auto address = reinterpret_cast<uintptr_t>(lua_topointer(L, index));
    return address == 0 ? "nil" : fmt::format("{}:0x{:X}", luaL_typename(L, index), address);
}

int LuaLog(lua_State* L, const std::string& tag, int start) {
    if (!Debugger::Active) return 0;
    std::string text;
    // The gap depends on the position in the call, not on `start`: warn("a", "b") gives "a    b",
    // and the text of print_tag, which starts at 2, begins with the gap.
    for (int index = start; index <= lua_gettop(L); ++index) text += (index > 1 ? "    " : "") + LogText(L, index);
    Debugger::LogTag(tag, text);
    return 0;
}

int PrintTag(Stack stack) {
    if (!Debugger::Active) return 0;
    const bool hasTag = lua_isstring(stack, 1);
    return LuaLog(stack, hasTag ? fmt::format("<color=green>{}</color>", TextAt(stack, 1)) : Debugger::TAG_LOG, 2);
}

int TrackEvent(Stack stack) {
    // Seconds become thousandths: 1.5 is stored as 1500, and a missing number counts as 0.
    if (Debugger::Active)
        Debugger::AddLuaEventTrack(std::string(TextAt(stack, 1)), ToInt(lua_tonumber(stack, 2) * 1000));
    return 0;
}

}  // namespace

void OpenFrameworkLibs(Binding::LuaState& state) {
    const Binding::Module globals(state);
    globals.Function("print_tag", "(tag: string, ...)", &PrintTag);
    globals.Function("warn", [](Stack stack) { return LuaLog(stack, Debugger::TAG_WARN, 1); });
    globals.Function("error", [](Stack stack) { return LuaLog(stack, Debugger::TAG_ERROR, 1); });
    state.SetGlobal("DEBUG_MODE", GlobalSettings::DEBUG_MODE());
    globals.Function("HostGC", &GameMain::CollectGarbage);
    globals.Function("TRACK_EVNET", "(string, seconds: number)", &TrackEvent);
}

}  // namespace Orvik
