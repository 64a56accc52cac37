/*
 * Turns JSON text into a tree of values and reads these out with checks on kind and range. Each
 * node carries the place it came from, so a complaint names the file and the path to the value.
 * Looking a member up by key marks it as read, and once the lookups are done the unread ones can
 * be rejected as unknown.
 */
#include "platform/engine/assets/Data.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine {

class DataBuilder {
public:
    using Json = nlohmann::ordered_json;

    // In the file "a.json", {"parts": [{"size": 1}]} gives the places "a.json", "a.json: parts",
    // "a.json: parts[0]" and "a.json: parts[0].size".
    static Data Build(const Json& json, std::string place, bool isRoot) {
        Data data;
        data.mPlace = std::move(place);
        if (json.is_boolean()) {
            data.mKind = Data::Kind::Bool;
            // A bool is kept as 0 or 1 in the number.
            data.mNumber = json.get<bool>();
        } else if (json.is_number()) {
            data.mKind = Data::Kind::Number;
            data.mNumber = json.get<double>();
        } else if (json.is_string()) {
            data.mKind = Data::Kind::Text;
            data.mText = json.get<std::string>();
        } else if (json.is_structured()) {
            data.mKind = json.is_array() ? Data::Kind::List : Data::Kind::Table;
            for (const auto& [key, item] : json.items()) {
                const std::string step = json.is_array() ? "[" + key + "]" : isRoot ? key : "." + key;
                data.mItems.push_back(Build(item, data.mPlace + (isRoot ? ": " : "") + step, false));
                data.mItems.back().mKey = key;
            }
        }
        return data;
    }
};

Data Data::Parse(std::string_view json, const std::string& file) {
    using Json = DataBuilder::Json;
    constexpr int deepest = 200;
    // Build calls itself for each level, so a limit on nesting during the parse also bounds its
    // stack. The error thrown here is not a Json::exception, so the catch below lets it pass
    // unchanged.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest) throw FormatError(fmt::format("{}: nested more than {} deep", file, deepest));
        return true;
    };
    try {
        return DataBuilder::Build(Json::parse(json, limitDepth), file, true);
    } catch (const Json::exception& error) {
        const std::string_view complaint = error.what();
        // The library's messages start with an identifier in square brackets, which is cut off.
        throw FormatError(fmt::format("{}: {}", file, complaint.substr(complaint.find("] ") + 2)));
    }
}

const std::string& Data::Text() const {
    Expect(Kind::Text, "a text");
    return mText;
}

std::span<const Data> Data::Items() const {
    Expect(Kind::List, "a list");
    return mItems;
}

const Data* Data::Find(std::string_view key) const {
    Expect(Kind::Table, "a table in braces");
    for (const Data& member : mItems) {
        if (member.mKey != key) continue;
        member.mRead = true;
        return &member;
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::span<const Data> Data::ItemsOf(std::string_view key) const {
    const Data* member = Find(key);
    return member ? member->Items() : std::span<const Data>();
}

std::span<const Data> Data::Members() const {
    Expect(Kind::Table, "a table in braces");
    return mItems;
}

// Call it after all lookups by key; walking Members marks nothing. It checks this table alone, so
// a nested table needs a call of its own.
void Data::RejectUnread() const {
    for (const Data& member : Members()) {
        if (!member.mRead) member.Fail("unknown field");
    }
}

void Data::Fail(const std::string& complaint) const {
    throw FormatError(mPlace + ": " + complaint);
}

void Data::Expect(Kind kind, const char* what) const {
    if (mKind != kind) Fail(fmt::format("expected {}", what));
}

double Data::Whole(double min, double max) const {
    Expect(Kind::Number, "a whole number");
    // So 3.0 passes and 3.5 does not.
    if (mNumber != std::trunc(mNumber)) Fail("expected a whole number");
    if (mNumber < min || mNumber > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return mNumber;
}

void Data::ReadFloats(std::initializer_list<float*> parts) const {
    if (!IsList() || mItems.size() != parts.size()) Fail(fmt::format("expected a list of {} numbers", parts.size()));
    // Parts are set one by one, so a bad item leaves those before it already changed.
    for (size_t i = 0; float* part : parts) mItems[i++].ReadInto(*part);
}

void Data::ReadInto(bool& value) const {
    Expect(Kind::Bool, "true or false");
    value = mNumber != 0;
}

void Data::ReadInto(double& value) const {
    Expect(Kind::Number, "a number");
    value = mNumber;
}

void Data::ReadInto(float& value) const {
    // Checked before the cast, because converting a double beyond a float's range is undefined.
    if (std::abs(As<double>()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = static_cast<float>(mNumber);
}

void Data::ReadInto(Color& value) const {
    // Three numbers leave the alpha that `value` already has.
    if (IsList() && mItems.size() == 3) return ReadFloats({&value.r, &value.g, &value.b});
    if (!IsText()) return ReadFloats({&value.r, &value.g, &value.b, &value.a});

    // "#FF8000" becomes "#FF8000FF", which gives the channels 1, 128/255, 0 and 1. The length is
    // tested before digits[0] is read, and the parse must reach the end of the text, which rules
    // out anything but hex digits.
    const std::string digits = mText.size() == 7 ? mText + "FF" : mText;
    const char* end = digits.data() + digits.size();
    uint32_t rgba = 0;
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        Fail(R"(expected "#RRGGBB" or "#RRGGBBAA")");
    }
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void Data::ReadInto(Curve& value) const {
    if (mText == "linear" || mText == "easeInOut") {
        value = mText == "linear" ? Curve::Linear(0, 0, 1, 1) : Curve::EaseInOut(0, 0, 1, 1);
        return;
    }
    Expect(Kind::List, R"("linear", "easeInOut" or a list of keys)");
    // A key of three numbers counts as one with tangents, and then fails for want of the fourth.
    const auto hasTangents = [&](size_t i) { return mItems[i].Items().size() > 2; };
    std::vector<Curve::Key> keys(mItems.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        Curve::Key& key = keys[i];
        if (hasTangents(i)) {
            mItems[i].ReadFloats({&key.time, &key.value, &key.inTangent, &key.outTangent});
        } else {
            mItems[i].ReadFloats({&key.time, &key.value});
        }
        if (i == 0) continue;

        Curve::Key& before = keys[i - 1];
        if (key.time <= before.time) mItems[i].Fail("the keys' times must rise");
        // Keys at (0, 0) and (2, 1) give 0.5, which becomes the tangent out of the first and into
        // the second, a straight line between them. Tangents given in the file are kept. The times
        // rise strictly, so the divisor is not zero.
        const float slope = (key.value - before.value) / (key.time - before.time);
        if (!hasTangents(i - 1)) before.outTangent = slope;
        if (!hasTangents(i)) key.inTangent = slope;
    }
    value = Curve(std::move(keys));
}

void Data::ReadInto(Value& value) const {
    switch (mKind) {
        case Kind::Null: value = {}; break;
        case Kind::Bool: value = mNumber != 0; break;
        case Kind::Number: value = mNumber; break;
        case Kind::Text: value = mText; break;
        default: Fail("expected a bool, a number or a text");
    }
}

}  // namespace Engine
