#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/ValueTypes.h"

namespace Runtime {

// The one "any object" type: what messages, callbacks and scripts pass when the receiver decides what it means.
// A script's numbers arrive as doubles. An object is Held, so a Value reads as nothing once its object has ended.
class Value {
public:
    using Array = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Value(Bool flag) : mData(flag) {}
    template <class Int>
        requires(std::integral<Int> && !std::same_as<Int, bool>) || std::is_enum_v<Int>
    Value(Int integer) : mData(static_cast<int64_t>(integer)) {}
    Value(double number) : mData(number) {}
    Value(std::string text) : mData(std::move(text)) {}
    Value(std::string_view text) : mData(std::string(text)) {}
    Value(const char* text) : mData(std::string(text)) {}
    Value(Vector2 vector) : mData(vector) {}
    Value(Vector3 vector) : mData(vector) {}
    Value(Vector4 vector) : mData(vector) {}
    Value(Quaternion rotation) : mData(rotation) {}
    Value(Color color) : mData(color) {}
    Value(Rect rect) : mData(rect) {}
    Value(Bytes bytes) : mData(std::move(bytes)) {}
    Value(Array values) : mData(std::move(values)) {}
    Value(Object* object);
    template <class Pointer, class T>
    Value(const PointerLike<Pointer, T>& pointer) : Value(Runtime::AsObject(static_cast<T*>(pointer))) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const;

    // The content when it is exactly a T (bool, int64_t, double, std::string, Vector3, Bytes, Array...), else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&mData);
    }
    // The object when there is one and it is a T, else null. T may be an interface.
    template <class T = Object>
    T* As() const {
        const auto* held = If<Held<Object>>();
        return held ? dynamic_cast<T*>(held->Get()) : nullptr;
    }
    // An integer or a double.
    std::optional<double> Number() const;

    // The text form; empty for nothing.
    std::string ToString() const;

    // Texts compare by content, objects by identity, and 1 equals 1.0.
    bool operator==(const Value& other) const;
    size_t Hash() const;

    // Calls `visitor` with the content: std::monostate for nothing, a Held<Object> for an object.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), mData);
    }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Vector3, Vector4, Quaternion, Color, Rect,
                 Bytes, Held<Object>, Array>
        mData;
};

}  // namespace Runtime

template <>
struct std::hash<Runtime::Value> {
    size_t operator()(const Runtime::Value& value) const { return value.Hash(); }
};
