/*
 * Gives a Value its text form, equality and hash according to the kind of content it holds.
 * ToString visits the content with TextForm, which calls ToString again for the elements of an
 * array. Equality and Hash both go through Number, so that values which are equal across kinds
 * also hash alike, as hashed containers need. A change to one of the two must be matched in the
 * other.
 */
#include "platform/runtime/Value.h"

#include <fmt/format.h>

#include "platform/runtime/Numbers.h"

namespace Runtime {
namespace {

template <class... Floats>
std::string Tuple(Floats... parts) {
    // A braced list is evaluated from left to right, so the parts keep their order.
    const std::vector<std::string> texts{ToText(parts)...};
    return fmt::format("({})", fmt::join(texts, ", "));
}

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return ToText(flag); }
    std::string operator()(int64_t integer) const { return std::to_string(integer); }
    std::string operator()(double number) const { return ToText(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(Vector2 v) const { return Tuple(v.x, v.y); }
    std::string operator()(Vector3 v) const { return Tuple(v.x, v.y, v.z); }
    std::string operator()(Vector4 v) const { return Tuple(v.x, v.y, v.z, v.w); }
    std::string operator()(Quaternion q) const { return Tuple(q.x, q.y, q.z, q.w); }
    std::string operator()(Color c) const { return "RGBA" + Tuple(c.r, c.g, c.b, c.a); }
    std::string operator()(Rect r) const { return Tuple(r.x, r.y, r.width, r.height); }
    std::string operator()(const Bytes& bytes) const { return fmt::format("<{} bytes>", bytes.size()); }
    std::string operator()(const Held<Object>& object) const { return object ? object->ToString() : std::string(); }
    std::string operator()(const Value::Array& values) const {
        std::vector<std::string> texts;
        texts.reserve(values.size());
        for (const Value& value : values) texts.push_back(value.ToString());
        return fmt::format("[{}]", fmt::join(texts, ", "));
    }
};

}  // namespace

Value::Value(Object* object) {
    // A null pointer leaves std::monostate, the same as an empty Value.
    if (object) mData = Held<Object>(object);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNull() const {
    // A held object that has ended counts as null as well.
    return If<std::monostate>() || (If<Held<Object>>() && !As());
}

std::optional<double> Value::Number() const {
    if (const auto* integer = If<int64_t>()) return static_cast<double>(*integer);
    if (const auto* number = If<double>()) return *number;
    return std::nullopt;
}

std::string Value::ToString() const {
    return Visit(TextForm());
}

bool Value::operator==(const Value& other) const {
    // Content of one kind is compared directly, so large integers are not rounded. Across kinds,
    // an integer meets a double as doubles, and nothing equals an ended object. A bool has no
    // Number, so true does not equal 1.
    if (mData.index() == other.mData.index()) return mData == other.mData;
    return (IsNull() && other.IsNull()) || (Number() && Number() == other.Number());
}

// Nothing hashes to 0, the index of std::monostate, and objects do too, because an ended one
// equals nothing. Kinds without a hash of their own, such as vectors and arrays, give their index,
// so == has to tell their values apart.
size_t Value::Hash() const {
    if (const auto* text = If<std::string>()) return std::hash<std::string>()(*text);
    if (const auto number = Number()) return std::hash<double>()(*number);
    // Not by address: a key's hash must not change when its object ends.
    return If<Held<Object>>() ? 0 : mData.index();
}

}  // namespace Runtime
