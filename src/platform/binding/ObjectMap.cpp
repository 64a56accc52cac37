#include "platform/binding/ObjectMap.h"

#include <algorithm>
#include <climits>

#include "platform/binding/LuaState.h"

namespace Binding {

struct ObjectMap::Box {
    static constexpr uint64_t kMark = 0x4f7276696b426f78;

    uint64_t mark = kMark;
    Type* type;
    Held<Object> object;
};

size_t Kind::NextNumber() {
    static size_t count = 0;
    return count++;
}

void ObjectMap::Push(Stack stack, Object* object) {
    if (!IsAlive(object)) return lua_pushnil(stack);
    mUserdata.Push(stack);
    lua_pushlightuserdata(stack, object);
    lua_rawget(stack, -2);
    // The address may have belonged to an object that has ended since.
    if (const Box* known = BoxAt(stack, -1); !known || known->object != object) {
        lua_pop(stack, 1);
        Type& type = TypeOf(stack, *object);
        new (lua_newuserdata(stack, sizeof(Box))) Box{.type = &type, .object = object};
        lua_rawgeti(stack, LUA_REGISTRYINDEX, type.metatable);
        lua_setmetatable(stack, -2);
        ++mCount;

        lua_pushlightuserdata(stack, object);
        lua_pushvalue(stack, -2);
        lua_rawset(stack, -4);
        Weigh(stack, *object);
    }
    lua_replace(stack, -2);
}

ObjectMap::Finding ObjectMap::Find(lua_State* L, int index, const Kind& kind, Object*& object) {
    const Box* box = BoxAt(L, index);
    if (!box) return Finding::Other;
    Object* held = box->object;
    if (!held) return Finding::Destroyed;

    auto& findings = box->type->findings;
    if (kind.number >= findings.size()) findings.resize(kind.number + 1, Finding::Other);
    Finding& finding = findings[kind.number];
    if (finding == Finding::Other) finding = kind.includes(held) ? Finding::Found : Finding::WrongKind;
    if (finding == Finding::Found) object = held;
    return finding;
}

std::string ObjectMap::TypeNameAt(lua_State* L, int index) {
    const Box* box = BoxAt(L, index);
    return box ? box->type->name : luaL_typename(L, index);
}

std::vector<Held<Object>> ObjectMap::Objects(lua_State* L) const {
    const StackGuard guard(L);
    std::vector<Held<Object>> objects;
    mUserdata.Push(L);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
        if (const Box* box = BoxAt(L, -1)) objects.push_back(box->object);
    }
    return objects;
}

void ObjectMap::Collect(lua_State* L) {
    if (mDropped.empty()) return;
    const std::vector<Held<Object>> dropped = std::exchange(mDropped, {});
    mUserdata.FitTo(L, mCount);
    mUserdata.FitTo(L, mCount -= dropped.size());
}

void ObjectMap::Weigh(lua_State* L, const Object& object) {
    // Lua 5.1 keeps no account of memory outside its heap. Pacing the collector as though the userdata held it gets
    // what scripts drop collected about as soon as if Lua held the pixels itself. A step would restart a collector
    // that the scripts have stopped.
    const size_t kilobytes = object.HeldBytes() / 1024;
    if (kilobytes > 0 && lua_gc(L, LUA_GCISRUNNING, 0)) {
        lua_gc(L, LUA_GCSTEP, static_cast<int>(std::min<size_t>(kilobytes, INT_MAX)));
    }
}

ObjectMap::Box* ObjectMap::BoxAt(lua_State* L, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    return box && lua_objlen(L, index) == sizeof(Box) && box->mark == Box::kMark ? box : nullptr;
}

int ObjectMap::Finalize(lua_State* L) {
    auto& map = *static_cast<ObjectMap*>(lua_touserdata(L, lua_upvalueindex(1)));
    // The box stays usable, and empty: another finalizer may still bring the userdata back.
    if (Box* box = BoxAt(L, 1)) map.mDropped.push_back(std::exchange(box->object, {}));
    return 0;
}

ObjectMap::Type& ObjectMap::TypeOf(Stack stack, Object& object) {
    if (const auto known = mTypes.find(typeid(object)); known != mTypes.end()) return known->second;

    stack.state.Classes().PushMetatable(stack, object);
    lua_pushlightuserdata(stack, this);
    lua_pushcclosure(stack, Finalize, 1);
    SetRawField(stack, -2, "__gc");
    return mTypes[typeid(object)] = {object.TypeName(), luaL_ref(stack, LUA_REGISTRYINDEX)};
}

}  // namespace Binding
