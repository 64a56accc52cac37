#pragma once

#include <span>
#include <vector>

#include "platform/binding/Stack.h"

namespace Binding {

// How well a Lua value suits a parameter. A number suits a text loosely, as does nil.
enum class Match { None, Loose, Exact };

struct Parameter {
    Match (*match)(Stack stack, int index);
    // As scripts know the type.
    std::string (*typeName)(LuaState& state);
    // May be left out at the end of a call.
    bool optional;
};

// One host function that scripts can call, with its types erased.
struct Overload {
    using Function = void (*)();

    // Reads the arguments, calls `function`, pushes its results and returns their number.
    int (*thunk)(Stack stack, Function function);
    Function function;
    std::span<const Parameter> parameters;
    std::string (*resultName)(LuaState& state);
    int leastCount;
    int mostCount;
    // For the reference, of one that reads the stack itself.
    const char* signature = "(...)";
};

// What scripts reach under one name. Every call from Lua into the host passes through Dispatch, which chooses the
// overload and turns any error into a Lua error that names the class and the member.
struct Member {
    enum class Role { Method, Static, Getter, Setter, StaticGetter, StaticSetter };

    LuaState& state;
    std::string className;
    std::string name;
    Role role;
    std::vector<Overload> overloads;

    void PushClosure(lua_State* L);
    // "(number, string)", without the object of a method.
    std::string Signature(const Overload& overload) const;

private:
    static int Dispatch(lua_State* L);
    int Call(lua_State* L) const;
    const Overload& Choose(Stack stack) const;
    [[noreturn]] void RejectArguments(Stack stack) const;
    // The name that the script used: a stand-in's is the key that it was given.
    std::string ShownName(lua_State* L) const;
    std::string Explain(const std::exception& error, int argumentCount, const std::string& shownName) const;
    // ".gui" and ".sui" stand in for every name that the class does not have.
    bool IsStandIn() const { return name == ".gui" || name == ".sui"; }
    bool HasSelf() const { return role == Role::Method || role == Role::Getter || role == Role::Setter; }
};

}  // namespace Binding
