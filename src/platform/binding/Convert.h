/*
 * Maps C++ types to Lua at compile time by specializing Convert. Numbers build on the double
 * conversion, text types on the one for string_view, and optionals and lists on that of their
 * element. Object types share ConvertObject, where one flag decides whether nil is taken. Matches
 * and Read are separate, so a value graded as matching can still be refused by Read.
 */
#pragma once

// How each C++ type crosses to and from Lua. Convert<T> has
//
//   Matches(stack, index)   how well the value there suits; for choosing among overloads
//   Read(stack, index)      throws ArgumentError for a value that does not suit
//   Push(stack, value)
//   Name(state)             the type as scripts know it
//
// Indices are absolute. Nothing here runs a metamethod.

#include <array>
#include <optional>

#include "platform/binding/LuaState.h"

namespace Binding {

// Declared without a body, so using a type that has no conversion fails to compile.
template <class T>
struct Convert;

template <class T>
void Push(Stack stack, const T& value) {
    Convert<T>::Push(stack, value);
}

// Drops const and references, so a parameter of type const T& finds Convert<T>. The decltype(auto)
// keeps the reference that Read returns for objects, which would otherwise be copied.
template <class T>
decltype(auto) Read(Stack stack, int index) {
    return Convert<std::remove_cvref_t<T>>::Read(stack, index);
}

[[noreturn]] void RejectArgument(Stack stack, int index, std::string_view expected);

inline Match ExactIf(bool condition) {
    return condition ? Match::Exact : Match::None;
}

// Takes real booleans only, though Lua can treat any value as true or false.
template <>
struct Convert<bool> {
    static Match Matches(Stack stack, int index) { return ExactIf(lua_isboolean(stack, index)); }
    static bool Read(Stack stack, int index);
    static void Push(Stack stack, bool value) { lua_pushboolean(stack, value); }
    static std::string Name(LuaState&) { return "boolean"; }
};

template <std::floating_point T>
struct Convert<T> {
    // Checks the type itself, because lua_isnumber would also accept a string such as "5".
    static Match Matches(Stack stack, int index) { return ExactIf(lua_type(stack, index) == LUA_TNUMBER); }
    static T Read(Stack stack, int index) {
        if (lua_type(stack, index) != LUA_TNUMBER) RejectArgument(stack, index, "number");
        return static_cast<T>(lua_tonumber(stack, index));
    }
    static void Push(Stack stack, T value) { lua_pushnumber(stack, value); }
    static std::string Name(LuaState&) { return "number"; }
};

// A fraction is cut off; a number that does not fit is refused.
double ReadWhole(Stack stack, int index, double min, double max);

// Matches comes from double, so 2.5 is an Exact match here too, and is cut off to 2 only in Read.
// For uint8_t, 255.9 reads as 255 and 256 throws. bool has a full specialization, which takes
// precedence over this one.
template <std::integral T>
struct Convert<T> : Convert<double> {
    static T Read(Stack stack, int index) {
        using Limits = std::numeric_limits<T>;
        return ToInt<T>(
            ReadWhole(stack, index, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
    }
    // Lua numbers are doubles here, so a 64-bit value beyond 2^53 may be rounded.
    static void Push(Stack stack, T value) { lua_pushnumber(stack, static_cast<double>(value)); }
    static std::string Name(LuaState&) { return "integer"; }
};

// An enumeration that has NamesOf takes only its own numbers.
template <class T>
    requires std::is_enum_v<T>
struct Convert<T> : Convert<double> {
    static T Read(Stack stack, int index) {
        // Range and fraction are dealt with first, by the underlying type. With the named values
        // 0, 1 and 4, a script's 1.9 then gives 1, while 2 is refused below.
        const auto number = Convert<std::underlying_type_t<T>>::Read(stack, index);
        if constexpr (requires { NamesOf(T()); }) {
            for (const auto& [name, value] : NamesOf(T())) {
                if (static_cast<std::underlying_type_t<T>>(value) == number) return value;
            }
            throw ArgumentError(index, std::to_string(number) + " is no " + TypeName(typeid(T)));
        } else {
            // Without names, whatever fits the underlying type is let through, including
            // combinations of flags.
            return static_cast<T>(number);
        }
    }
    static void Push(Stack stack, T value) { lua_pushnumber(stack, static_cast<double>(value)); }
    static std::string Name(LuaState&) { return TypeName(typeid(T)); }
};

// A number is taken as its text, and nil as the empty text.
template <>
struct Convert<std::string_view> {
    static Match Matches(Stack stack, int index);
    static std::string_view Read(Stack stack, int index);
    static void Push(Stack stack, std::string_view text) { lua_pushlstring(stack, text.data(), text.size()); }
    static std::string Name(LuaState&) { return "string"; }
};
// Copies the text, for uses that must outlast the Lua value behind the view.
template <>
struct Convert<std::string> : Convert<std::string_view> {
    static std::string Read(Stack stack, int index) {
        return std::string(Convert<std::string_view>::Read(stack, index));
    }
};
template <>
struct Convert<const char*> : Convert<std::string_view> {};
// The type deduced for a string literal. It is pushed through a string_view, which ends at the
// first zero, so "abc" goes across as 3 characters and not 4.
template <size_t Length>
struct Convert<char[Length]> : Convert<std::string_view> {};
template <>
struct Convert<Bytes> : Convert<std::string_view> {
    static Bytes Read(Stack stack, int index);
    static void Push(Stack stack, const Bytes& bytes);
};

// A table that is no value type, and a function, are kept as they are, for the scripts to get back.
template <>
struct Convert<Value> {
    // Takes everything, but only loosely, so that a type which matches exactly can be preferred to
    // it.
    static Match Matches(Stack, int) { return Match::Loose; }
    static Value Read(Stack stack, int index);
    static void Push(Stack stack, const Value& value);
    static std::string Name(LuaState&) { return "any"; }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr bool kOptional = true;

    // Nil counts as Exact even where T would take it loosely. An optional string therefore reads
    // nil as no value, not as the empty text.
    static Match Matches(Stack stack, int index) {
        return lua_isnoneornil(stack, index) ? Match::Exact : Convert<T>::Matches(stack, index);
    }
    static std::optional<T> Read(Stack stack, int index) {
        if (lua_isnoneornil(stack, index)) return std::nullopt;
        return Convert<T>::Read(stack, index);
    }
    static void Push(Stack stack, const std::optional<T>& value) {
        value ? Convert<T>::Push(stack, *value) : lua_pushnil(stack);
    }
    static std::string Name(LuaState& state) { return Convert<T>::Name(state) + "?"; }
};

// Lists are 1-based tables, copied across; nil is an empty one.
template <class T>
struct ConvertList {
    // Does not look at the items. A table with items of the wrong kind still matches, and fails
    // only when Read reaches them.
    static Match Matches(Stack stack, int index) {
        return lua_isnil(stack, index) || lua_istable(stack, index) ? Match::Loose : Match::None;
    }
    static std::vector<T> Read(Stack stack, int index) {
        if (Matches(stack, index) == Match::None) RejectArgument(stack, index, Name(stack.state));
        std::vector<T> list;
        const size_t length = lua_istable(stack, index) ? lua_objlen(stack, index) : 0;
        for (size_t i = 1; i <= length; ++i) {
            lua_rawgeti(stack, index, static_cast<int>(i));
            // Each item is read at the top of the stack and popped before the next. A nil within
            // the length is left to the item's own conversion: text takes it as empty, a number
            // refuses it.
            list.push_back(Convert<T>::Read(stack, lua_gettop(stack)));
            lua_pop(stack, 1);
        }
        return list;
    }
    static void Push(Stack stack, const auto& list) {
        // A list of lists nests these calls, and each level keeps its table on the stack while its
        // items are pushed, so every level asks for its own room.
        luaL_checkstack(stack, LUA_MINSTACK, nullptr);
        lua_createtable(stack, static_cast<int>(list.size()), 0);
        for (int i = 0; const auto& item : list) {
            Convert<T>::Push(stack, item);
            // The increment comes before the store, so the first item lands at 1. The item is on
            // top and the table just below it, hence -2.
            lua_rawseti(stack, -2, ++i);
        }
    }
    static std::string Name(LuaState& state) { return Convert<T>::Name(state) + "[]"; }
};
template <class T>
struct Convert<std::vector<T>> : ConvertList<T> {};
// Read gives a vector here as well; it has to be kept for as long as a span over it is in use.
template <class T>
struct Convert<std::span<T>> : ConvertList<std::remove_const_t<T>> {};
template <class T, size_t Length>
struct Convert<std::array<T, Length>> : ConvertList<T> {};

// Objects. A reference parameter needs one; a pointer, Ref, Handle or Held also takes nil. None takes one that has been
// destroyed.
Match MatchObject(Stack stack, int index, const Kind& kind, bool orNil);
Object* ReadObject(Stack stack, int index, const Kind& kind, bool orNil);

template <class T, bool OrNil>
struct ConvertObject {
    static Match Matches(Stack stack, int index) { return MatchObject(stack, index, kKind<T>, OrNil); }
    static T* Read(Stack stack, int index) {
        Object* object = ReadObject(stack, index, kKind<T>, OrNil);
        // A class derived from Object can be cast directly, because ReadObject has already checked
        // the kind. Any other polymorphic type, such as an interface, has to be asked for with As.
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(object);
        } else {
            return As<T>(object);
        }
    }
    static void Push(Stack stack, const T* object) { stack.state.Objects().Push(stack, AsObject(object)); }
    static std::string Name(LuaState& state) { return state.Classes().NameOf(typeid(T)); }
};

template <class T>
    requires std::is_polymorphic_v<T>
struct Convert<T> : ConvertObject<T, false> {
    // With OrNil false, ReadObject returns an object or throws, so there is no null to
    // dereference.
    static T& Read(Stack stack, int index) { return *ConvertObject<T, false>::Read(stack, index); }
    static void Push(Stack stack, const T& object) { ConvertObject<T, false>::Push(stack, &object); }
};
template <class T>
    requires std::is_polymorphic_v<T>
struct Convert<T*> : ConvertObject<std::remove_const_t<T>, true> {};
// For the wrappers Read returns a plain pointer, possibly null, from which the receiver makes its
// own Ref, Handle or Held.
template <class T>
struct Convert<Ref<T>> : Convert<T*> {};
template <class T>
struct Convert<Handle<T>> : Convert<T*> {};
template <class T>
struct Convert<Held<T>> : Convert<T*> {};

}  // namespace Binding
