#pragma once

// The Lua binding. It promises that no script can crash the process through it: every argument is checked, an object
// that has ended is noticed, and errors cross in both directions as errors. Scripts and the host may drop what they
// hold of each other at any time; Collect frees it. Main thread only, except as Lend says.

#include "platform/binding/Loan.h"
#include "platform/binding/ScriptClass.h"
#include "platform/binding/ScriptValue.h"

namespace Binding {

class LuaFunction;

class LuaState {
public:
    // With Lua's own libraries, less the ways to reach raw memory, and the global table `Binding`.
    LuaState();
    LuaState(const LuaState&) = delete;
    // Callbacks that the host still holds do nothing afterwards.
    ~LuaState();

    // Call once the classes are registered; until then they know nothing of their bases.
    void LinkClasses() { mClasses.Link(Top()); }
    // Call once the base scripts have defined the value types and the per-frame entry. Throws when one is missing.
    void Start();

    // These throw ScriptError.
    void Update(float deltaTime, float unscaleDeltaTime);
    void DoString(std::string_view code, const std::string& chunkName);

    // Null, with a warning in the engine's log, when the global is no function.
    Ref<LuaFunction> GetFunction(const std::string& name);
    void SetGlobal(const std::string& name, const Value& value);

    // Frees the cross-references that either side has dropped.
    void Collect();
    // A full collection of the Lua heap, then Collect.
    void CollectGarbage();
    size_t HeapBytes() const;

    // Runs `job` on a worker thread, which has the state to itself. What its scripts ask of the host is done while the
    // main thread waits in AwaitReturn. Calls into Lua that the main thread makes meanwhile are held, and delivered in
    // order by the AwaitReturn that finds the job ended and returns true.
    void Lend(std::function<void()> job);
    bool AwaitReturn(std::chrono::milliseconds longest);
    bool IsLentOut() const { return mLoan.IsOut() && !Loan::IsWorker(); }
    // At once, or in its order among the held calls while the state is lent out.
    void WhenAtHand(Action step);

    // The rest is for the binding's own classes, and for host code that works on the stack.

    Stack Top() { return {mRunning, *this}; }
    ObjectMap& Objects() { return mObjects; }
    ScriptClasses& Classes() { return mClasses; }
    ScriptValues& Values() const { return *mValues; }

    // As lua_call, but a Lua error is thrown as a ScriptError.
    void ProtectedCall(lua_State* L, int argumentCount, int resultCount);
    void PushPreludeFunction(lua_State* L, std::string_view name) const;
    // The metatable of a value type such as "Vector3".
    void PushValueType(lua_State* L, std::string_view name) const;

    // Spans one call from Lua into the host.
    class HostCall {
    public:
        HostCall(LuaState& state, lua_State* L) : mState(state), mCaller(state.mRunning) {
            if (state.mLoan.IsOut() && state.mHostCalls == 0) mTurn = state.mLoan.TakeTurn();
            ++state.mHostCalls;
            state.mRunning = L;
        }
        ~HostCall() {
            --mState.mHostCalls;
            mState.mRunning = mCaller;
        }

    private:
        LuaState& mState;
        lua_State* mCaller;
        std::unique_lock<std::mutex> mTurn;
    };

private:
    void OpenPrelude();

    lua_State* mMain;
    // A callback runs on the coroutine whose call set it off.
    lua_State* mRunning = mMain;
    int mHostCalls = 0;
    int mTraceback;
    HiddenTable mPrelude{mMain};
    HiddenTable mValueTypes{mMain};
    ObjectMap mObjects{mMain};
    ScriptClasses mClasses;
    Ref<ScriptValues> mValues;
    Ref<LuaFunction> mUpdate;

    Loan mLoan;
    std::deque<Action> mHeldCalls;
};

}  // namespace Binding
