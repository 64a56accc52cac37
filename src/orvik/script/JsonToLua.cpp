#include "orvik/script/JsonToLua.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "orvik/core/Debugger.h"
#include "orvik/core/LuaSource.h"
#include "platform/binding/ScriptFile.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr std::string_view kDigits = "0123456789";
// The interpreter refuses source that nests 200 deep, and this parser's own stack must not overflow first.
constexpr int kMaxDepth = 180;
// The interpreter refuses a chunk of more than 65536 constants of either kind, or of too many instructions. Every
// constant and every few instructions take at least a byte of the table's text, so a text no longer than this is
// within all its limits and need not be compiled to tell.
constexpr size_t kLongestSureToCompile = 65536;

bool IsNumber(std::string_view value) {
    return !value.empty() && value.find_first_not_of(kDigits) == std::string_view::npos;
}

struct NumberText {
    std::string_view text;
    std::string_view whole;
    std::string_view fraction;
    // With its sign, if any.
    std::string_view exponent;
};

// The power of ten of the first digit that is not 0, for a number that has one.
int64_t DecimalMagnitude(const NumberText& number) {
    int64_t power = 0;
    if (const size_t first = number.whole.find_first_not_of('0'); first != std::string_view::npos) {
        power = static_cast<int64_t>(number.whole.size() - 1 - first);
    } else {
        power = -1 - static_cast<int64_t>(std::min(number.fraction.find_first_not_of('0'), number.fraction.size()));
    }
    constexpr int64_t kFarBeyondAnyDouble = 1'000'000'000;
    int64_t exponent = 0;
    for (const char digit : number.exponent) {
        if (digit != '+' && digit != '-') exponent = std::min(exponent * 10 + (digit - '0'), kFarBeyondAnyDouble);
    }
    return power + (number.exponent.starts_with('-') ? -exponent : exponent);
}

// The interpreter refuses an exponent of many digits. A value beyond the range of doubles becomes the double nearest
// to it, 0 or infinity, as the interpreter would read it.
std::string LuaNumber(const NumberText& number) {
    double value = 0;
    const std::errc error = std::from_chars(number.text.begin(), number.text.end(), value).ec;
    const std::string_view sign = number.text.starts_with('-') ? "-" : "";
    if (error == std::errc::result_out_of_range) {
        return std::string(sign) + (DecimalMagnitude(number) > 0 ? "1e999" : "0");
    }
    constexpr size_t kLongestExponentKept = 5;
    return number.exponent.size() > kLongestExponentKept ? fmt::format("{}", value) : std::string(number.text);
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
        if (mLua.size() > kLongestSureToCompile) RequireCompiling();
        return std::move(mLua);
    }

private:
    // What a table costs the interpreter, in constants and instructions, is the interpreter's own to count.
    void RequireCompiling() const {
        if (const auto fault = Binding::CompileFault(Text::AsBytes("return " + mLua), "json")) {
            throw FormatError("ParseLua: the interpreter cannot compile the table: " + *fault);
        }
    }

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
        std::string key = ReadText();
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
        const size_t start = mAt;
        Skip("-");
        const std::string_view whole = ReadDigits();
        const std::string_view fraction = Skip(".") ? ReadDigits() : std::string_view();
        std::string_view exponent;
        if (Skip("e") || Skip("E")) {
            const size_t signAt = mAt;
            if (!Skip("+")) Skip("-");
            ReadDigits();
            exponent = mJson.substr(signAt, mAt - signAt);
        }
        mLua += LuaNumber({mJson.substr(start, mAt - start), whole, fraction, exponent});
    }

    std::string_view ReadDigits() {
        const std::string_view rest = mJson.substr(mAt);
        const std::string_view digits = rest.substr(0, rest.find_first_not_of(kDigits));
        if (digits.empty()) Fail("a value");
        mAt += digits.size();
        return digits;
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
