/*
 * Builds the tables through which scripts reach the host, and enters their classes and functions
 * in the binding's lists. A Module holds no Lua table, only the names that lead to one: PushTable
 * walks them from the globals at each use, and Path joins them to name the module in the class
 * list.
 */
#include "platform/binding/Module.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Binding {

Module Module::Open(const std::string& name) const {
    Module inner = *this;
    inner.mNames.push_back(name);
    const StackGuard guard(mState.Top());
    inner.PushTable();
    return inner;
}

void Module::Declare(std::initializer_list<const char*> names) const {
    for (const char* name : names) Publish(name);
}

void Module::Function(const char* name, const char* signature, int (*function)(Stack)) const {
    Overload overload = Wrap(function);
    // Only the pointer is stored, so the text must outlive the overload, as a literal does.
    overload.signature = signature;
    AddFunction(name, overload);
}

void Module::CallbackConstructors(std::initializer_list<const char*> names) const {
    const Stack stack = mState.Top();
    const StackGuard guard(stack);
    PushTable();
    for (const char* name : names) {
        // Listed among the classes, as one without a kind or members.
        mState.Classes().FindOrAdd(mState, Path(), name);
        mState.PushPreludeFunction(stack, "NewCallbackConstructor");
        lua_pushstring(stack, name);
        mState.ProtectedCall(stack, 1, 1);
        SetRawField(stack, -2, name);
    }
}

ScriptClass& Module::Publish(const std::string& name) const {
    ScriptClass& type = mState.Classes().FindOrAdd(mState, Path(), name);
    const Stack stack = mState.Top();
    const StackGuard guard(stack);
    PushTable();
    // Scripts get the class's own table of functions, not a copy, so functions added later need no
    // second Publish.
    type.PushShelf(stack, ScriptClass::kFunctions);
    SetRawField(stack, -2, name);
    return type;
}

void Module::AddFunction(const char* name, const Overload& overload) const {
    // A module's functions are the members of its one class without a name.
    ScriptClass& functions = mState.Classes().FindOrAdd(mState, Path(), "");
    functions.Add(Member::Role::Static, name, overload);
    const Stack stack = mState.Top();
    const StackGuard guard(stack);
    PushTable();
    functions.PushShelf(stack, ScriptClass::kFunctions);
    // Add must have run by now, as it puts the function on the shelf. The shelf then lies between
    // function and module table, hence the -3.
    PushRawField(stack, -1, name);
    SetRawField(stack, -3, name);
}

void Module::PushTable() const {
    const Stack stack = mState.Top();
    lua_pushvalue(stack, LUA_GLOBALSINDEX);
    for (const std::string& name : mNames) {
        PushSubTable(stack, -1, name);
        // Overwrites the parent, so one table is left at any depth: for "A.B" the slot holds the
        // globals, then A, then B.
        lua_replace(stack, -2);
    }
}

std::string Module::Path() const {
    return fmt::format("{}", fmt::join(mNames, "."));
}

void ExportOwnClasses(const Module& globals) {
    // The prelude reports a failing finalizer through Logger.LogError inside a pcall, so without
    // this name such reports vanish silently.
    globals.Table("Logger")
        .Static("Log", [](const Value& text) { Log::Info(text.ToString()); })
        .Static("LogWarning", [](const Value& text) { Log::Warning(text.ToString()); })
        .Static("LogError", [](const Value& text) { Log::Error(text.ToString()); });

    globals.HiddenClass<ScriptCurve>("Curve").Method<&ScriptCurve::Evaluate>("Evaluate");

    globals.HiddenClass<ScriptClass>("Type")
        .Property<&ScriptClass::Name>("Name")
        .Property<&ScriptClass::ToString>("FullName")
        .Method<&ScriptClass::IsInstance>("IsInstanceOfType");
}

}  // namespace Binding
