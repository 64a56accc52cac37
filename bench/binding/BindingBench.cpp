/*
 * Times calls from Lua into C++ and from C++ into Lua, as ratios against the least code that does
 * the same through the plain Lua API. In the first case both sides run the same statements on the
 * same Meter, published once through the binding and once by ByHand, so only the route to it
 * differs.
 */
#include <fmt/core.h>

#include "Bench.h"
#include "support/binding/BindingTest.h"

namespace Binding {
namespace {

constexpr int kCalls = 2'000'000;

struct Counter : Object {
    void Add(float amount) { total += amount; }
    float total = 0;
};

struct Meter : Counter {
    void Tick(float amount) { total += amount; }
};

// The least that a binding written by hand for this one class would do, checks included.
namespace ByHand {

Meter& Self(lua_State* L) {
    // The userdata holds the Meter's address, not the Meter, hence two dereferences. An argument
    // with another metatable raises a Lua error here.
    return **static_cast<Meter**>(luaL_checkudata(L, 1, "ByHand"));
}

int Tick(lua_State* L) {
    Self(L).Tick(static_cast<float>(luaL_checknumber(L, 2)));
    return 0;
}

int Index(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    // Methods are looked up first, so only a miss costs the comparison. For "total" the nil stays
    // below the number, and returning 1 hands over just the top value.
    if (lua_isnil(L, -1) && TextAt(L, 2) == "total") lua_pushnumber(L, Self(L).total);
    return 1;
}

int NewIndex(lua_State* L) {
    if (TextAt(L, 2) == "total") Self(L).total = static_cast<float>(luaL_checknumber(L, 3));
    return 0;
}

// Scripts get only the address, so `meter` must outlive their use of byHand.
void Publish(lua_State* L, Meter& meter) {
    *static_cast<Meter**>(lua_newuserdata(L, sizeof(Meter*))) = &meter;
    luaL_newmetatable(L, "ByHand");
    lua_newtable(L);
    for (const char* name : {"Tick", "Add"}) {
        // Both names lead to Tick, as Add and Tick do the same sum. By hand, an inherited method
        // thus costs no more than an own one.
        lua_pushcfunction(L, Tick);
        lua_setfield(L, -2, name);
    }
    // Takes the method table off the stack as upvalue 1, where Index looks for it, and leaves the
    // metatable just below the closure for lua_setfield.
    lua_pushcclosure(L, Index, 1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, NewIndex);
    lua_setfield(L, -2, "__newindex");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "byHand");
}

}  // namespace ByHand

using BindingBench = BindingTest;

TEST_F(BindingBench, CallsFromScripts) {
    Globals().Class<Counter>("Counter").Method<&Counter::Add>("Add").Field<&Counter::total>("total");
    Globals().Class<Meter, Counter>("Meter").Method<&Meter::Tick>("Tick");
    StartScripts();
    Meter meter;
    mState->SetGlobal("bound", &meter);
    ByHand::Publish(mState->Top(), meter);

    const auto compare = [&](const char* what, const char* statement) {
        const auto loop = [&](const char* object) -> Bench::Side {
            // Copies `object`, since the Side outlives this call. Formatting and compiling the
            // chunk are on the clock, but weigh little beside two million rounds.
            return {[=, this] { Lua(fmt::format("local o = {} for i = 1, {} do {} end", object, kCalls, statement)); }};
        };
        Bench::Report(fmt::format("{}, against a binding by hand", what),
                      Bench::Seconds(loop("bound"), loop("byHand")).Ratio(), Bench::AtMost(1.5));
    };
    compare("a method call", "o:Tick(1)");
    compare("an inherited method call", "o:Add(1)");
    compare("a property read and write", "o.total = o.total");
}

TEST_F(BindingBench, EventsIntoScripts) {
    StartScripts();
    Lua("function OnEvent(key, a) end");
    const Ref<LuaFunction> handler = mState->GetFunction("OnEvent");
    const Value key = "E_TICK";
    const Value::Array arguments{1.5};
    const auto bound = [&] {
        for (int i = 0; i < kCalls; ++i) handler->Call(key, Spread{arguments});
    };

    lua_State* L = mState->Top();
    lua_getglobal(L, "OnEvent");
    // Pops the function and keeps it in the registry, so that each round fetches it by number
    // instead of by global name.
    const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
    const auto bare = [&] {
        for (int i = 0; i < kCalls; ++i) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
            lua_pushstring(L, "E_TICK");
            lua_pushnumber(L, 1.5);
            // Takes the function and both arguments off the stack and asks for no results, so the
            // stack doesn't grow over the rounds.
            lua_pcall(L, 2, 0, 0);
        }
    };
    Bench::Report("an event into Lua, against a bare protected call", Bench::Seconds({bound}, {bare}).Ratio(),
                  Bench::AtMost(3));
}

}  // namespace
}  // namespace Binding
