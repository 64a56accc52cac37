/*
 * Turns text into numbers with std::from_chars and numbers into text with fmt. The integer parsers
 * go straight to ParseWhole; those for reals pass through ParseReal first, which drops commas and
 * refuses infinity and NaN.
 */
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Runtime {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // Blank text ends up empty here, and std::from_chars then refuses it.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(whiteSpace) + 1);
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    // Refuses a comma before the first digit, as in ",5". In "1,234.5" the comma goes and 1234.5
    // is read; in "1.5,0" it stays and fails the parse.
    if (text.find(',') < text.find_first_of("0123456789")) return std::nullopt;
    std::string plain(text.substr(0, wholeEnd));
    std::erase(plain, ',');
    const std::optional<Real> number = ParseWhole<Real>(plain.append(text.substr(wholeEnd)));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string GeneralForm(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it gives "0" without a sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::string ToText(float value) {
    return GeneralForm(value, 7);
}

std::string ToText(double value) {
    return GeneralForm(value, 15);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Runtime
