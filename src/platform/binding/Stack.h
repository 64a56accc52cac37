#pragma once

#include <lua.hpp>
#include <string>
#include <string_view>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Binding {

using namespace Engine;

class LuaState;

// The stack of the Lua thread that is running, with the state that it belongs to. Stands in for the lua_State*.
struct Stack {
    lua_State* L;
    LuaState& state;

    operator lua_State*() const { return L; }  // NOLINT(*-explicit-*)
};

// Puts the stack's top back when it goes out of scope.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) : mL(L), mTop(lua_gettop(L)) {}
    StackGuard(const StackGuard&) = delete;
    ~StackGuard() { lua_settop(mL, mTop); }

    int Top() const { return mTop; }

private:
    lua_State* mL;
    int mTop;
};

// An error raised in Lua. Its trace is the Lua traceback.
class ScriptError : public Error {
public:
    using Error::Error;

    // From what a failed protected call left on top of the stack, which stays there.
    static ScriptError FromTop(lua_State* L);
};

// The value at a stack index is not what the host asked for.
class ArgumentError : public Error {
public:
    ArgumentError(int index, const std::string& complaint) : Error(complaint, std::string()), index(index) {}

    int index;
};

// The string or number at the index; empty for anything else.
std::string_view TextAt(lua_State* L, int index);

// These never run a metamethod, so they are safe outside a protected call. The second pops the value.
void PushRawField(lua_State* L, int table, std::string_view key);
void SetRawField(lua_State* L, int table, std::string_view key);
// Pushes the table under the key, which is made when there is none.
void PushSubTable(lua_State* L, int table, std::string_view key);

// The message handler of every protected call: adds the traceback to the error.
int AddTraceback(lua_State* L);

}  // namespace Binding
