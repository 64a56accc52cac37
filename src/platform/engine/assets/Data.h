#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Curve.h"
#include "platform/engine/math/Math.h"
#include "platform/runtime/Value.h"

namespace Engine {

// An enumeration gives its names by a function beside it:
//
//     inline EnumNames<Wrap> NamesOf(Wrap) { return {{"Once", Wrap::Once}, {"Loop", Wrap::Loop}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<std::string_view, Enum>>;

// A piece of a JSON file that knows where it came from, so that every complaint about it is a FormatError of the form
// "hero.object.json: children[2].rect.size: expected a list of 2 numbers".
class Data {
public:
    static Data Parse(std::string_view json, const std::string& file);

    bool IsNull() const { return mKind == Kind::Null; }
    bool IsNumber() const { return mKind == Kind::Number; }
    bool IsText() const { return mKind == Kind::Text; }
    bool IsList() const { return mKind == Kind::List; }
    bool IsTable() const { return mKind == Kind::Table; }

    const std::string& Text() const;
    std::span<const Data> Items() const;

    // A vector or Rect is a list of numbers; a Quaternion is three Euler angles; a Color is three or four numbers, or
    // "#RRGGBB" with an optional "AA"; a Curve is "linear", "easeInOut" or a list of [time, value] for straight
    // segments and [time, value, inTangent, outTangent] for others; a Value is null, a bool, a number or a text.
    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            return AsEnum<T>();
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            using Limits = std::numeric_limits<T>;
            return ToInt<T>(Whole(static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
        } else {
            T value{};
            ReadInto(value);
            return value;
        }
    }

    // These are for tables. A member that was asked for counts as read.
    const Data* Find(std::string_view key) const;
    const Data& operator[](std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Data* member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    // Empty when the member is left out.
    std::span<const Data> ItemsOf(std::string_view key) const;
    // All of them, in the file's order; each has its Key.
    std::span<const Data> Members() const;
    const std::string& Key() const { return mKey; }
    // Fails at the first member that nobody asked for: most likely a misspelling.
    void RejectUnread() const;

    [[noreturn]] void Fail(const std::string& complaint) const;
    // Runs `step`, and gives this place to an error that has none.
    template <class Step>
    decltype(auto) Blame(Step&& step) const {
        try {
            return step();
        } catch (const FormatError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

private:
    friend class DataBuilder;
    enum class Kind { Null, Bool, Number, Text, List, Table };

    template <class Enum>
    Enum AsEnum() const {
        std::string choices;
        for (const auto& [name, value] : NamesOf(Enum())) {
            if (IsNumber() ? mNumber == static_cast<double>(value) : mText == name) return value;
            choices.append(choices.empty() ? "" : ", ").append(name);
        }
        Fail("expected one of " + choices);
    }

    void Expect(Kind kind, const char* what) const;
    double Whole(double min, double max) const;
    void ReadFloats(std::initializer_list<float*> parts) const;

    void ReadInto(bool& value) const;
    void ReadInto(double& value) const;
    void ReadInto(float& value) const;
    void ReadInto(std::string& value) const { value = Text(); }
    void ReadInto(Vector2& value) const { ReadFloats({&value.x, &value.y}); }
    void ReadInto(Vector3& value) const { ReadFloats({&value.x, &value.y, &value.z}); }
    void ReadInto(Vector4& value) const { ReadFloats({&value.x, &value.y, &value.z, &value.w}); }
    void ReadInto(Rect& value) const { ReadFloats({&value.x, &value.y, &value.width, &value.height}); }
    void ReadInto(Quaternion& value) const { value = FromEuler(As<Vector3>()); }
    void ReadInto(Color& value) const;
    void ReadInto(Curve& value) const;
    void ReadInto(Value& value) const;

    Kind mKind = Kind::Null;
    double mNumber = 0;
    std::string mText;
    std::vector<Data> mItems;
    std::string mKey;
    std::string mPlace;
    mutable bool mRead = false;
};

}  // namespace Engine
