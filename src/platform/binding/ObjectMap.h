#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/binding/HiddenTable.h"

namespace Binding {

class ScriptClass;

// A class or interface that an object can be asked to be.
struct Kind {
    const std::type_info& type;
    bool (*includes)(Object* object);
    size_t number = NextNumber();

private:
    static size_t NextNumber();
};

template <class T>
inline const Kind kKind{typeid(T), [](Object* object) { return As<T>(object) != nullptr; }};

// The objects that scripts hold. One object is one userdata, which holds it as a Held does: it cannot dangle, whatever
// a script or the host destroys.
class ObjectMap {
public:
    enum class Finding { Other, WrongKind, Destroyed, Found };

    explicit ObjectMap(lua_State* L) : mUserdata(L, "v") {}

    // Pushes nil for an object that is missing or has ended.
    void Push(Stack stack, Object* object);
    // Sets `object` only when it is Found.
    static Finding Find(lua_State* L, int index, const Kind& kind, Object*& object);
    // The class's name for one of these userdata, also a destroyed one; Lua's own name for any other value.
    static std::string TypeNameAt(lua_State* L, int index);

    size_t Count() const { return mCount; }
    // What scripts still hold; an entry is empty for an object that has ended.
    std::vector<Held<Object>> Objects(lua_State* L) const;

    // Lets go of the objects whose userdata Lua has collected. Their destructors thus never run inside Lua's collector.
    void Collect(lua_State* L);

private:
    struct Box;
    // What is known about one C++ class whose objects have crossed.
    struct Type {
        std::string name;
        int metatable;
        // By Kind::number.
        std::vector<Finding> findings;
    };

    static Box* BoxAt(lua_State* L, int index);
    static void Weigh(lua_State* L, const Object& object);
    static int Finalize(lua_State* L);
    Type& TypeOf(Stack stack, Object& object);

    HiddenTable mUserdata;
    std::unordered_map<std::type_index, Type> mTypes;
    std::vector<Held<Object>> mDropped;
    size_t mCount = 0;
};

}  // namespace Binding
