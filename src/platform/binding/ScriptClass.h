#pragma once

#include <deque>

#include "platform/binding/Member.h"
#include "platform/binding/ObjectMap.h"

namespace Binding {

// A class, or a table of class-wide members, as scripts know it. It is also what `typeof` gives them.
class ScriptClass : public Object {
public:
    // Where the members are kept, by role; the first is the table that scripts see.
    enum Shelf { kFunctions = 1, kGetters, kSetters, kStaticGetters, kStaticSetters };

    ScriptClass(LuaState& state, std::string module, std::string name);

    // Both are null for a table of class-wide members; `base` is also null for a class without one.
    void Bind(const Kind* kind, const Kind* base);
    // A second function of the same name is an overload.
    void Add(Member::Role role, const char* name, const Overload& overload);

    const std::string& ModuleName() const { return mModule; }
    const std::string& Name() const { return mName; }
    const Kind* GetKind() const { return mKind; }
    const ScriptClass* Base() const;
    const std::deque<Member>& Members() const { return mMembers; }
    bool IsInstance(Object* object) const { return mKind && mKind->includes(object); }

    // The list of its shelves, with the fields `name` and, once linked, `base`.
    void PushRecord(lua_State* L) const { mRecord.Push(L); }
    void PushShelf(lua_State* L, Shelf shelf) const;

    std::string ToString() const override { return mModule.empty() ? mName : mModule + "." + mName; }

private:
    LuaState& mState;
    std::string mModule;
    std::string mName;
    const Kind* mKind = nullptr;
    const Kind* mBase = nullptr;
    HiddenTable mRecord;
    std::deque<Member> mMembers;
};

// All classes of a state, in the order of their registration.
class ScriptClasses {
public:
    ScriptClass& FindOrAdd(LuaState& state, const std::string& module, const std::string& name);
    const ScriptClass* Find(const std::type_info& type) const;
    // The exported name, or else the C++ one.
    std::string NameOf(const std::type_info& type) const;
    const std::deque<ScriptClass>& All() const { return mClasses; }

    // Ties every class to its base, which may have been registered after it.
    void Link(Stack stack);
    // A new metatable with the members of the object's most derived exported class.
    void PushMetatable(Stack stack, Object& object) const;

private:
    std::deque<ScriptClass> mClasses;
};

}  // namespace Binding
