/*
 * Copies small value structs between C++ and Lua tables, driven by one field list per type.
 * Convert walks that list with three visitors: one notes the first field's name for matching, one
 * fills a struct from a table, and one fills a table from a struct. The order of a list therefore
 * matters: its first field is the one a table must have.
 */
#pragma once

// The value types. In Lua each is a table with the metatable that a base script defines under its name, and it is
// copied across. Any table that has the first field will do, and what it leaves out keeps its default: so a Vector2
// serves as a Vector3.

#include "platform/binding/Convert.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Geometry.h"

namespace Binding {

// A specialisation has the type's `kName`, and `Visit(value, field)`, which calls `field(name, member)` for each.
template <class T>
struct Record;

template <>
struct Record<Vector2> {
    static constexpr auto kName = "Vector2";
    // The calls are chained, so a visitor returns itself by reference; a copy would lose the
    // Reader's isFirst between fields.
    static void Visit(auto& v, auto& field) { field("x", v.x)("y", v.y); }
};
template <>
struct Record<Vector3> {
    static constexpr auto kName = "Vector3";
    static void Visit(auto& v, auto& field) { field("x", v.x)("y", v.y)("z", v.z); }
};
template <>
struct Record<Vector4> {
    static constexpr auto kName = "Vector4";
    static void Visit(auto& v, auto& field) { field("x", v.x)("y", v.y)("z", v.z)("w", v.w); }
};
// Reuses Vector4's walk over x, y, z and w; only the name, and with it the metatable, differs.
template <>
struct Record<Quaternion> : Record<Vector4> {
    static constexpr auto kName = "Quaternion";
};
template <>
struct Record<Color> {
    static constexpr auto kName = "Color";
    static void Visit(auto& v, auto& field) { field("r", v.r)("g", v.g)("b", v.b)("a", v.a); }
};
template <>
struct Record<Rect> {
    static constexpr auto kName = "Rect";
    // Width leads, so a table of x and y alone is refused as a Rect.
    static void Visit(auto& v, auto& field) { field("width", v.width)("height", v.height)("x", v.x)("y", v.y); }
};
template <>
struct Record<Ray> {
    static constexpr auto kName = "Ray";
    // The members are converted by their own Convert. A missing direction keeps its default, while
    // a missing origin is refused.
    static void Visit(auto& v, auto& field) { field("origin", v.origin)("direction", v.direction); }
};
template <>
struct Record<Bounds> {
    static constexpr auto kName = "Bounds";
    static void Visit(auto& v, auto& field) { field("center", v.center)("extents", v.extents); }
};
template <>
struct Record<Plane> {
    static constexpr auto kName = "Plane";
    static void Visit(auto& v, auto& field) { field("normal", v.normal)("distance", v.distance); }
};
template <>
struct Record<Touch> {
    static constexpr auto kName = "Touch";
    static void Visit(auto& v, auto& field) {
        field("fingerId", v.fingerId)("phase", v.phase)("position", v.position)("deltaPosition", v.deltaPosition);
    }
};

Match MatchRecord(Stack stack, int index, std::string_view name, std::string_view firstField);

// For a type without a Record, the template is incomplete, so the constraint fails quietly and
// this Convert is not considered.
template <class T>
    requires requires { Record<T>::kName; }
struct Convert<T> {
    static Match Matches(Stack stack, int index) {
        T sample{};
        FirstName first;
        Record<T>::Visit(sample, first);
        return MatchRecord(stack, index, Record<T>::kName, first.name);
    }
    static T Read(Stack stack, int index) {
        // Must come before the walk, whose raw gets demand a table. The metatable is not looked
        // at: a plain {x = 1, y = 2} reads as a Vector2.
        if (!lua_istable(stack, index)) RejectArgument(stack, index, Record<T>::kName);
        T value{};
        Reader reader{stack, index};
        Record<T>::Visit(value, reader);
        return value;
    }
    static void Push(Stack stack, const T& value) {
        // Room for four named fields, the most that a record here has; a longer one would still
        // fit, by growing the table.
        lua_createtable(stack, 0, 4);
        Writer writer{stack};
        Record<T>::Visit(value, writer);
        // The metatable goes on last, so that no __newindex of its can run while the fields are
        // set.
        stack.state.PushValueType(stack, Record<T>::kName);
        lua_setmetatable(stack, -2);
    }
    static std::string Name(LuaState&) { return Record<T>::kName; }

private:
    struct FirstName {
        FirstName& operator()(const char* field, const auto&) {
            if (!name) name = field;
            return *this;
        }
        const char* name = nullptr;
    };

    struct Reader {
        template <class Field>
        Reader& operator()(const char* name, Field& field) {
            // The table's index may be negative: it holds for each field because the value is
            // popped before the next one.
            PushRawField(stack, table, name);
            if (!lua_isnil(stack, -1)) {
                // An absolute index still points at the value while a nested Read pushes its own.
                field = Convert<Field>::Read(stack, lua_gettop(stack));
            } else if (isFirst) {
                // For a Vector2, {y = 2} ends here for want of x, while {x = 1} passes and leaves
                // y alone.
                RejectArgument(stack, table, Record<T>::kName);
            }
            isFirst = false;
            lua_pop(stack, 1);
            return *this;
        }
        Stack stack;
        int table;
        bool isFirst = true;
    };

    struct Writer {
        // Expects the table on top. The pushed value moves it to -2, and lua_setfield pops the
        // value again.
        Writer& operator()(const char* name, const auto& field) {
            Binding::Push(stack, field);
            lua_setfield(stack, -2, name);
            return *this;
        }
        Stack stack;
    };
};

}  // namespace Binding
