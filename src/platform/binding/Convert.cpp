/*
 * Carries values between C++ and the Lua stack where the conversion takes more than a line.
 * Matches functions only grade a value, while Read functions throw an ArgumentError with its index
 * when it does not suit. Reading a Value goes by the Lua type, and pushing one goes by what it
 * holds. Objects are looked up in the ObjectMap for both grading and reading.
 */
#include "platform/binding/Convert.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/binding/HitRecord.h"
#include "platform/binding/Records.h"

namespace Binding {
namespace {

// Tries the types in order and stops at the first Exact match, since || short-circuits; the comma
// turns each assignment into true. A table that matches only loosely is wrapped in a ScriptValue,
// so the script gets back that same table and not a copy.
template <class... Types>
Value ReadTable(Stack stack, int index) {
    Value value;
    const bool isRecord = ((Convert<Types>::Matches(stack, index) == Match::Exact &&
                            (value = Convert<Types>::Read(stack, index), true)) ||
                           ...);
    return isRecord ? value : Value(New<ScriptValue>(stack, index));
}

struct Pusher {
    void operator()(std::monostate) const { lua_pushnil(stack); }
    void operator()(const Held<Object>& object) const {
        if (const auto* own = As<ScriptValue>(object)) return own->Push(stack);
        if (const auto* record = As<RaycastHitObject>(object)) return Push(stack, record->hit);
        Push(stack, object);
    }
    void operator()(const auto& content) const { Push(stack, content); }

    Stack stack;
};

}  // namespace

void RejectArgument(Stack stack, int index, std::string_view expected) {
    throw ArgumentError(index, fmt::format("expected {}, got {}", expected, ObjectMap::TypeNameAt(stack, index)));
}

bool Convert<bool>::Read(Stack stack, int index) {
    if (!lua_isboolean(stack, index)) RejectArgument(stack, index, "boolean");
    return lua_toboolean(stack, index);
}

double ReadWhole(Stack stack, int index, double min, double max) {
    // Cut off before the range check, so 255.9 fits a maximum of 255 and -0.5 fits a minimum of 0.
    // NaN fails both comparisons and is refused.
    const double whole = std::trunc(Convert<double>::Read(stack, index));
    if (whole >= min && whole <= max) return whole;
    throw ArgumentError(index, fmt::format("expected an integer from {} to {}, got {}", min, max, ToText(whole)));
}

Match Convert<std::string_view>::Matches(Stack stack, int index) {
    const int type = lua_type(stack, index);
    // An absent argument is LUA_TNONE, not LUA_TNIL, so it does not match and Read rejects it.
    return type == LUA_TNUMBER || type == LUA_TNIL ? Match::Loose : ExactIf(type == LUA_TSTRING);
}

std::string_view Convert<std::string_view>::Read(Stack stack, int index) {
    if (Matches(stack, index) == Match::None) RejectArgument(stack, index, "string");
    return lua_isnil(stack, index) ? "" : TextAt(stack, index);
}

Bytes Convert<Bytes>::Read(Stack stack, int index) {
    const std::string_view text = Convert<std::string_view>::Read(stack, index);
    return {text.begin(), text.end()};
}

void Convert<Bytes>::Push(Stack stack, const Bytes& bytes) {
    lua_pushlstring(stack, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Value Convert<Value>::Read(Stack stack, int index) {
    switch (lua_type(stack, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(stack, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(stack, index);
        case LUA_TSTRING: return TextAt(stack, index);
        case LUA_TTABLE: return ReadTable<Vector2, Vector3, Vector4, Quaternion, Color, Rect>(stack, index);
        default:
            // A destroyed object matches loosely and so goes on to Read, which throws, instead of
            // being wrapped as if it were a plain script value.
            if (Convert<Object>::Matches(stack, index) == Match::None) return New<ScriptValue>(stack, index);
            return &Convert<Object>::Read(stack, index);
    }
}

void Convert<Value>::Push(Stack stack, const Value& value) {
    value.Visit(Pusher{stack});
}

Match MatchObject(Stack stack, int index, const Kind& kind, bool orNil) {
    Object* object = nullptr;
    const ObjectMap::Finding finding = ObjectMap::Find(stack, index, kind, object);
    // A destroyed object matches so that Read can say what is wrong with it.
    if (finding == ObjectMap::Finding::Destroyed || (orNil && lua_isnil(stack, index))) return Match::Loose;
    return ExactIf(finding == ObjectMap::Finding::Found);
}

Object* ReadObject(Stack stack, int index, const Kind& kind, bool orNil) {
    Object* object = nullptr;
    const ObjectMap::Finding finding = ObjectMap::Find(stack, index, kind, object);
    // For an accepted nil the object is still null, and that null is the result.
    if (object || (orNil && lua_isnil(stack, index))) return object;
    if (finding != ObjectMap::Finding::Destroyed) RejectArgument(stack, index, stack.state.Classes().NameOf(kind.type));
    throw ArgumentError(index, fmt::format("the {} has been destroyed", ObjectMap::TypeNameAt(stack, index)));
}

// Exact needs the metatable of the value type; a plain table that has the first field is Loose.
// With "x" as that field, {x = 1} is Loose and {y = 1} is None. Before LuaState::Start the value
// type is pushed as nil, which equals no metatable.
Match MatchRecord(Stack stack, int index, std::string_view name, std::string_view firstField) {
    if (!lua_istable(stack, index)) return Match::None;
    const StackGuard guard(stack);
    if (lua_getmetatable(stack, index)) {
        stack.state.PushValueType(stack, name);
        if (lua_rawequal(stack, -1, -2)) return Match::Exact;
    }
    PushRawField(stack, index, firstField);
    return lua_isnil(stack, -1) ? Match::None : Match::Loose;
}

}  // namespace Binding
