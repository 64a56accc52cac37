/*
 * Builds the Lua record of each exported class and ties the records into chains of inheritance.
 * Add puts a closure for each member on the shelf of its role, and folds further functions of that
 * name into the member's overloads. Bases are looked up by C++ type, so Link has to wait until the
 * classes are registered and bound. PushMetatable then picks the most derived class for an object.
 */
#include "platform/binding/ScriptClass.h"

#include <algorithm>

#include "platform/binding/LuaState.h"

namespace Binding {
namespace {

ScriptClass::Shelf ShelfFor(Member::Role role) {
    switch (role) {
        case Member::Role::Getter: return ScriptClass::kGetters;
        case Member::Role::Setter: return ScriptClass::kSetters;
        case Member::Role::StaticGetter: return ScriptClass::kStaticGetters;
        case Member::Role::StaticSetter: return ScriptClass::kStaticSetters;
        // Roles that are not accessors share one shelf, so a method and a class-wide function of
        // the same name meet there, and Add can refuse the pair.
        default: return ScriptClass::kFunctions;
    }
}

// Counts the class and its exported bases: 0 for null, 1 for a class without a base, 2 for its
// child.
int Depth(const ScriptClass* type) {
    return type ? 1 + Depth(type->Base()) : 0;
}

}  // namespace

ScriptClass::ScriptClass(LuaState& state, std::string module, std::string name)
    : mState(state), mModule(std::move(module)), mName(std::move(name)), mRecord(state.Top()) {
    const Stack stack = state.Top();
    const StackGuard guard(stack);
    mRecord.Push(stack);
    // Shelves are the list items 1 to 5, so the bounds must stay the first and last values of the
    // enum.
    for (int shelf = kFunctions; shelf <= kStaticSetters; ++shelf) {
        lua_newtable(stack);
        lua_rawseti(stack, -2, shelf);
    }
    lua_pushstring(stack, mName.c_str());
    SetRawField(stack, -2, "name");
}

void ScriptClass::Bind(const Kind* kind, const Kind* base) {
    mKind = kind;
    mBase = base;
}

void ScriptClass::Add(Member::Role role, const char* name, const Overload& overload) {
    const auto isSame = [&](const Member& member) {
        return member.name == name && ShelfFor(member.role) == ShelfFor(role);
    };
    if (const auto known = std::ranges::find_if(mMembers, isSame); known != mMembers.end()) {
        if (known->role != role) throw Error(mName + "." + name + " cannot be both a method and class-wide");
        // A later overload joins the known member and needs no second closure.
        return known->overloads.push_back(overload);
    }
    const Stack stack = mState.Top();
    const StackGuard guard(stack);
    PushShelf(stack, ShelfFor(role));
    mMembers.emplace_back(Member{mState, mName, name, role, {overload}}).PushClosure(stack);
    SetRawField(stack, -2, name);
}

const ScriptClass* ScriptClass::Base() const {
    // Looked up on each call, since the base may be registered later. A base that is not exported
    // gives null, as if there were none.
    return mBase ? mState.Classes().Find(mBase->type) : nullptr;
}

void ScriptClass::PushShelf(lua_State* L, Shelf shelf) const {
    mRecord.Push(L);
    lua_rawgeti(L, -1, shelf);
    // Writes the shelf over the record, so that the caller finds just one new value.
    lua_replace(L, -2);
}

ScriptClass& ScriptClasses::FindOrAdd(LuaState& state, const std::string& module, const std::string& name) {
    for (ScriptClass& type : mClasses) {
        if (type.Name() == name && type.ModuleName() == module) return type;
    }
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid.
    return mClasses.emplace_back(state, module, name);
}

const ScriptClass* ScriptClasses::Find(const std::type_info& type) const {
    for (const ScriptClass& candidate : mClasses) {
        if (candidate.GetKind() && candidate.GetKind()->type == type) return &candidate;
    }
    return nullptr;
}

std::string ScriptClasses::NameOf(const std::type_info& type) const {
    const ScriptClass* exported = Find(type);
    return exported ? exported->Name() : TypeName(type);
}

void ScriptClasses::Link(Stack stack) {
    for (ScriptClass& type : mClasses) {
        const StackGuard guard(stack);
        stack.state.PushPreludeFunction(stack, "Link");
        type.PushRecord(stack);
        // The nil keeps the count at the three arguments that the call below announces.
        type.Base() ? type.Base()->PushRecord(stack) : lua_pushnil(stack);
        stack.state.Objects().Push(stack, type.GetKind() ? &type : nullptr);
        stack.state.ProtectedCall(stack, 3, 0);
    }
}

void ScriptClasses::PushMetatable(Stack stack, Object& object) const {
    const ScriptClass* nearest = nullptr;
    for (const ScriptClass& type : mClasses) {
        // Null has depth 0, so any match beats it. Of two matches at the same depth, the one
        // registered first stays.
        if (type.IsInstance(&object) && Depth(&type) > Depth(nearest)) nearest = &type;
    }
    stack.state.PushPreludeFunction(stack, "NewMetatable");
    lua_pushstring(stack, object.TypeName().c_str());
    nearest ? nearest->PushRecord(stack) : lua_pushnil(stack);
    stack.state.ProtectedCall(stack, 2, 1);
}

}  // namespace Binding
