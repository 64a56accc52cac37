/*
 * Owns one Lua interpreter and the calls into it. The constructor loads the prelude; the base
 * scripts must then run before Start, which collects their value types and the Update function.
 * Script code goes through ProtectedCall, which turns Lua errors into ScriptErrors. While the
 * state is lent to a worker, steps given to WhenAtHand wait in a list that AwaitReturn works off
 * once the job has ended.
 */
#include "platform/binding/LuaState.h"

#include <fmt/core.h>

#include "platform/binding/Module.h"
#include "platform/binding/Prelude.h"
#include "platform/binding/Print.h"
#include "platform/engine/Log.h"

namespace Binding {
namespace {

// Lua bounds its own stack but not the C stack, which calls back and forth between Lua and the host use up.
constexpr int kDeepestHostCall = 100;

constexpr const char* kValueTypes[] = {"Vector2", "Vector3", "Vector4",    "Quaternion", "Color",     "Rect",
                                       "Ray",     "Bounds",  "RaycastHit", "Touch",      "LayerMask", "Plane"};

lua_State* NewInterpreter() {
    lua_State* L = luaL_newstate();
    if (!L) throw Error("There is no memory for a Lua state");
    luaL_openlibs(L);
    return L;
}

int IsDestroyed(Stack stack) {
    Object* object = nullptr;
    lua_pushboolean(stack, ObjectMap::Find(stack, 1, kKind<Object>, object) == ObjectMap::Finding::Destroyed);
    return 1;
}

int ObjectToString(Stack stack) {
    Object* object = nullptr;
    ObjectMap::Find(stack, 1, kKind<Object>, object);
    Push(stack, object ? object->ToString() : "destroyed " + ObjectMap::TypeNameAt(stack, 1));
    return 1;
}

// Measured from the thread's first check, which a script makes near the bottom of the stack.
int RequireCStack(lua_State* L) {
    // The stack grows towards lower addresses, so the check trips once the thread is more than
    // 524288 bytes below its first call. The starting point is per thread, because a lent job runs
    // on another stack.
    constexpr uintptr_t kMostBytes = 512 << 10;
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    thread_local const uintptr_t first = here;
    return here + kMostBytes < first ? luaL_error(L, "stack overflow: the scripts nest too deeply") : 0;
}

void Interrupt(lua_State* L, lua_Debug*) {
    luaL_error(L, "the scripts are being closed");
}

}  // namespace

LuaState::LuaState() : mMain(NewInterpreter()), mValues(New<ScriptValues>(*this, mMain)) {
    lua_pushcfunction(mMain, AddTraceback);
    mTraceback = luaL_ref(mMain, LUA_REGISTRYINDEX);
    OpenPrelude();
}

LuaState::~LuaState() {
    // The hook raises an error at the job's next Lua instruction, and CallIn makes a wait for a
    // turn throw. Only after the worker is joined may this thread touch the state again.
    if (mLoan.IsOut()) {
        // The one call that Lua allows from another thread.
        lua_sethook(mMain, Interrupt, LUA_MASKCOUNT, 1);
        mLoan.CallIn();
        lua_sethook(mMain, nullptr, 0, 0);
    }
    // Script values held by the host can outlive the interpreter, so they are cut off from it
    // before it is closed.
    mValues->Close();
    lua_close(mMain);
}

void LuaState::OpenPrelude() {
    const StackGuard guard(mMain);
    Module(*this)
        .Table("Binding")
        .Static<&Print>("Print")
        .Static<&IsDestroyed>("IsDestroyed")
        .Static<&ObjectToString>("ToString");

    if (luaL_loadbuffer(mMain, kPrelude.data(), kPrelude.size(), "=binding") != 0) throw ScriptError::FromTop(mMain);
    // The prelude chunk gets three arguments: the Binding table, the hidden table that
    // PushPreludeFunction later reads from, and the stack check.
    PushRawField(mMain, LUA_GLOBALSINDEX, "Binding");
    mPrelude.Push(mMain);
    lua_pushcfunction(mMain, RequireCStack);
    ProtectedCall(mMain, 3, 0);
}

// Throws when a value type or Binding.Update is missing. Update must not be called before this, as
// mUpdate is set here.
void LuaState::Start() {
    const StackGuard guard(mMain);
    mValueTypes.Push(mMain);
    for (const char* name : kValueTypes) {
        PushRawField(mMain, LUA_GLOBALSINDEX, name);
        if (!lua_istable(mMain, -1)) throw Error(fmt::format("The base scripts do not define {}", name));
        SetRawField(mMain, -2, name);
    }
    PushSubTable(mMain, LUA_GLOBALSINDEX, "Binding");
    PushRawField(mMain, -1, "Update");
    if (!lua_isfunction(mMain, -1)) throw Error("The base scripts do not define Binding.Update");
    mUpdate = New<LuaFunction>(Top(), -1);
}

void LuaState::Update(float deltaTime, float unscaleDeltaTime) {
    mUpdate->Call(deltaTime, unscaleDeltaTime);
}

void LuaState::DoString(std::string_view code, const std::string& chunkName) {
    const StackGuard guard(mRunning);
    // The leading "=" makes Lua show the chunk name as given in its messages, without wrapping it
    // as [string "..."].
    if (luaL_loadbuffer(mRunning, code.data(), code.size(), ("=" + chunkName).c_str()) != 0) {
        throw ScriptError::FromTop(mRunning);
    }
    ProtectedCall(mRunning, 0, 0);
}

Ref<LuaFunction> LuaState::GetFunction(const std::string& name) {
    const StackGuard guard(mRunning);
    PushRawField(mRunning, LUA_GLOBALSINDEX, name);
    if (lua_isfunction(mRunning, -1)) return New<LuaFunction>(Top(), -1);
    Log::Warning("The scripts have no function " + name);
    return nullptr;
}

void LuaState::SetGlobal(const std::string& name, const Value& value) {
    Push(Top(), value);
    SetRawField(mRunning, LUA_GLOBALSINDEX, name);
}

void LuaState::Collect() {
    mObjects.Collect(mRunning);
    mValues->Collect(mRunning);
}

void LuaState::CollectGarbage() {
    // Protected, because Lua raises an error when it runs out of memory.
    lua_pushcfunction(mRunning, [](lua_State* L) { return lua_gc(L, LUA_GCCOLLECT, 0); });
    ProtectedCall(mRunning, 0, 0);
    Collect();
}

size_t LuaState::HeapBytes() const {
    // The first count is in whole KiB and the second is the remainder in bytes: 3 and 100 make
    // 3172.
    return static_cast<size_t>(lua_gc(mMain, LUA_GCCOUNT, 0)) * 1024 +
           static_cast<size_t>(lua_gc(mMain, LUA_GCCOUNTB, 0));
}

void LuaState::Lend(std::function<void()> job) {
    // Compiled code never looks at the hook that interrupts the job.
    luaJIT_setmode(mMain, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    mLoan.Begin(std::move(job));
}

bool LuaState::AwaitReturn(std::chrono::milliseconds longest) {
    // On a timeout nothing changes: compilation stays off and the held calls keep waiting.
    if (!mLoan.Await(longest)) return false;
    luaJIT_setmode(mMain, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_ON);
    // The list is emptied before the calls run, so one that lends the state again adds new steps
    // to a fresh list and not to the one being walked.
    for (const Action& call : std::exchange(mHeldCalls, {})) Log::Guard(call);
    return true;
}

void LuaState::WhenAtHand(Action step) {
    // Runs the step at once, on the caller's thread, unless the state is lent out.
    IsLentOut() ? mHeldCalls.push_back(std::move(step)) : step();
}

void LuaState::ProtectedCall(lua_State* L, int argumentCount, int resultCount) {
    // The place of the function, which the traceback handler takes over. With a top of 5 and 2
    // arguments the function is at 3; the handler goes in there and moves it to 4. Removing the
    // handler afterwards leaves the results from 3 on.
    const int handler = lua_gettop(L) - argumentCount;
    if (mHostCalls >= kDeepestHostCall) {
        // Nothing has consumed the function and its arguments yet, so they are dropped here. The
        // stack ends up as it does after a failed call.
        lua_settop(L, handler - 1);
        throw ScriptError("stack overflow: calls between the scripts and the host nest too deeply");
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, mTraceback);
    lua_insert(L, handler);
    if (lua_pcall(L, argumentCount, resultCount, handler) == 0) return lua_remove(L, handler);

    // Read before the stack is cut back, which removes the message along with the handler.
    const ScriptError error = ScriptError::FromTop(L);
    lua_settop(L, handler - 1);
    throw error;  // NOLINT(misc-throw-by-value-catch-by-reference)
}

void LuaState::PushPreludeFunction(lua_State* L, std::string_view name) const {
    mPrelude.Push(L);
    PushRawField(L, -1, name);
    // Moves the field over the table, so exactly one value is added to the stack.
    lua_replace(L, -2);
}

// Pushes nil for a name that Start has not stored.
void LuaState::PushValueType(lua_State* L, std::string_view name) const {
    mValueTypes.Push(L);
    PushRawField(L, -1, name);
    lua_replace(L, -2);
}

}  // namespace Binding
