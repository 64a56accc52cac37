/*
 * Keeps Lua values alive for the host in a hidden table under number keys. A holder's destructor
 * only queues its key under the lock, without touching Lua; Collect later removes the queued
 * entries.
 */
#include "platform/binding/ScriptValue.h"

#include <fmt/core.h>

#include "platform/binding/LuaState.h"

namespace Binding {

void ScriptValues::Collect(lua_State* L) {
    std::vector<double> dropped;
    {
        // Only the swap is locked, so threads that drop values do not wait for the Lua work.
        const std::scoped_lock locked(mDroppedLock);
        dropped.swap(mDropped);
    }
    if (dropped.empty()) return;

    mTable.FitTo(L, mCount);
    mTable.Push(L);
    for (const double key : dropped) {
        lua_pushnumber(L, key);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
    mTable.FitTo(L, mCount -= dropped.size());
}

// Keys count up from 1 and are not reused, so a key still waiting in the queue cannot remove a
// newer value.
ScriptValue::ScriptValue(Stack stack, int index)
    : mOwner(&stack.state.Values()),
      mKey(++mOwner->mLastKey),
      mIdentity(lua_topointer(stack, index)),
      mTypeName(luaL_typename(stack, index)) {
    lua_pushvalue(stack, index);
    mOwner->mTable.Push(stack);
    lua_pushnumber(stack, mKey);
    lua_pushvalue(stack, -3);
    lua_rawset(stack, -3);
    lua_pop(stack, 2);
    ++mOwner->mCount;
}

ScriptValue::~ScriptValue() {
    ScriptValues& owner = *mOwner.Get();
    const std::scoped_lock locked(owner.mDroppedLock);
    owner.mDropped.push_back(mKey);
}

void ScriptValue::Push(Stack stack) const {
    // Covers both a closed state, where State() is null, and a value of another state.
    if (State() != &stack.state) return lua_pushnil(stack);
    mOwner->mTable.Push(stack);
    lua_pushnumber(stack, mKey);
    lua_rawget(stack, -2);
    lua_replace(stack, -2);
}

std::string ScriptValue::ToString() const {
    return fmt::format("{}: {}", mTypeName, mIdentity);
}

}  // namespace Binding
