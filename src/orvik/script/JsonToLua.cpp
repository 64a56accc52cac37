#include "orvik/script/JsonToLua.h"

#include <fmt/core.h>

#include <charconv>

#include "orvik/core/Debugger.h"
#include "orvik/core/LuaSource.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr std::string_view kDigits = "0123456789";
// The interpreter refuses source that nests 200 deep.
constexpr int kMaxDepth = 180;

bool IsNumber(std::string_view value) {
    return !value.empty() && value.find_first_not_of(kDigits) == std::string_view::npos;
}

// Writes only what it has recognised, so nothing of the input can reach the output as code.
class Translator {
public:
    explicit Translator(std::string_view json) : mJson(json) {}

    std::string Translate() {
        Skip("\xEF\xBB\xBF");
        CopyBlanks();
        if (!CopyTable(1)) Fail("an object or an array");
        CopyBlanks();
        if (mAt != mJson.size()) Fail("the end");
        return std::move(mLua);
    }

private:
    bool CopyTable(int depth) {
        const bool isObject = Skip("{");
        if (!isObject && !Skip("[")) return false;
        if (depth > kMaxDepth) Fail("less nesting");
        const std::string_view close = isObject ? "}" : "]";
        mLua += '{';
        CopyBlanks();
        if (!Skip(close)) {
            do {
                if (isObject) CopyKey();
                CopyValue(depth);
            } while (Copy(","));
            Expect(close);
        }
        mLua += '}';
        return true;
    }

    void CopyKey() {
        CopyBlanks();
        Expect("\"");
        const std::string key = ReadText();
        mLua += LuaSource::IsName(key) ? key : "[" + (IsNumber(key) ? key : LuaSource::Quote(key)) + "]";
        CopyBlanks();
        Expect(":");
        mLua += '=';
    }

    void CopyValue(int depth) {
        CopyBlanks();
        if (Skip("\"")) {
            mLua += LuaSource::Quote(ReadText());
        } else if (!CopyTable(depth + 1) && !Copy("true") && !Copy("false") && !Copy("null")) {
            CopyNumber();
        }
        CopyBlanks();
    }

    void CopyNumber() {
        Copy("-");
        CopyDigits();
        if (Copy(".")) CopyDigits();
        if (!Copy("e") && !Copy("E")) return;
        if (!Copy("+")) Copy("-");
        CopyDigits();
    }

    void CopyDigits() {
        if (!CopyAnyOf(kDigits)) Fail("a value");
    }

    // From behind the opening quote to behind the closing one.
    std::string ReadText() {
        std::string text;
        while (!Skip("\"")) {
            if (Skip("\\u")) {
                Text::Append(text, ReadCodePoint());
            } else {
                text += Skip("\\") ? ReadEscape() : ReadByte();
            }
        }
        return text;
    }

    char ReadEscape() {
        constexpr std::string_view kEscapes = "\"\\/bfnrt", kMeanings = "\"\\/\b\f\n\r\t";
        const size_t which = kEscapes.find(ReadByte());
        if (which == std::string_view::npos) Fail("an escape");
        return kMeanings[which];
    }

    char32_t ReadCodePoint() {
        const char32_t unit = ReadUnit();
        if (unit < 0xD800 || unit > 0xDFFF) return unit;
        const size_t afterUnit = mAt;
        const char32_t low = unit < 0xDC00 && Skip("\\u") ? ReadUnit() : 0;
        if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        mAt = afterUnit;
        return Text::kReplacement;
    }

    char32_t ReadUnit() {
        const std::string_view digits = mJson.substr(mAt, 4);
        uint16_t unit = 0;
        if (std::from_chars(digits.begin(), digits.end(), unit, 16).ptr - digits.begin() != 4) Fail("four hex digits");
        mAt += 4;
        return unit;
    }

    char ReadByte() {
        if (mAt == mJson.size()) Fail("a closing quote");
        return mJson[mAt++];
    }

    bool Skip(std::string_view token) {
        const bool isNext = mJson.substr(mAt).starts_with(token);
        if (isNext) mAt += token.size();
        return isNext;
    }

    void Expect(std::string_view token) {
        if (!Skip(token)) Fail(token);
    }

    bool Copy(std::string_view token) {
        const bool isNext = Skip(token);
        if (isNext) mLua += token;
        return isNext;
    }

    bool CopyAnyOf(std::string_view characters) {
        const std::string_view rest = mJson.substr(mAt);
        const std::string_view run = rest.substr(0, rest.find_first_not_of(characters));
        return !run.empty() && Copy(run);
    }

    void CopyBlanks() { CopyAnyOf(" \t\r\n"); }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw FormatError(fmt::format("ParseLua: the text is not JSON: expected {} at byte {}", expected, mAt));
    }

    const std::string_view mJson;
    size_t mAt = 0;
    std::string mLua;
};

}  // namespace

bool JsonToLua::CheckIsJson(const std::string& jsonText) {
    return Text::Contains(jsonText, ":") && Text::Contains(jsonText, "{") && Text::Contains(jsonText, "}");
}

std::string JsonToLua::ParseLua(const std::string& jsonText) {
    std::string lua = "{}";
    if (!jsonText.empty()) Debugger::Guard([&] { lua = Translator(jsonText).Translate(); });
    return lua;
}

}  // namespace Orvik
