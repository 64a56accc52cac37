#pragma once

#include <mutex>
#include <vector>

#include "platform/binding/HiddenTable.h"

namespace Binding {

// The Lua values that the host holds. It outlives its state, so that the holders can learn that the state has closed.
class ScriptValues : public Object {
public:
    ScriptValues(LuaState& state, lua_State* L) : mState(&state), mTable(L) {}

    size_t Count() const { return mCount; }
    // Lets go, in Lua, of what the host has dropped since the last time.
    void Collect(lua_State* L);
    void Close() { mState = nullptr; }

private:
    friend class ScriptValue;

    LuaState* mState;
    HiddenTable mTable;
    size_t mCount = 0;
    double mLastKey = 0;
    std::mutex mDroppedLock;
    std::vector<double> mDropped;
};

// A script's table or function in the host's hands. It goes back to the scripts as itself. Any thread may drop it.
class ScriptValue : public Object {
public:
    ScriptValue(Stack stack, int index);
    ~ScriptValue() override;

    // Null once the state has closed.
    LuaState* State() const { return mOwner->mState; }
    bool IsSame(const ScriptValue& other) const { return mOwner == other.mOwner && mIdentity == other.mIdentity; }
    void Push(Stack stack) const;

    std::string ToString() const override;

private:
    Ref<ScriptValues> mOwner;
    double mKey;
    const void* mIdentity;
    std::string mTypeName;
};

}  // namespace Binding
