#pragma once

// Numbers from and to text, the same in every locale, and the one safe way from a float to an integer.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

// Cuts the fraction towards zero. What does not fit gives the nearest limit, and NaN gives 0.
template <std::integral Int = int>
constexpr Int ToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Int>(value);
    return value < 0 ? Limits::min() : 0;
}

// Decimal, with an optional sign and white space around it. Nothing for any other text, or one out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
// Also takes a fraction, an exponent, and commas between the thousands.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// At most 7 significant digits for a float and 15 for a double: "1.5", "1E+20", "NaN", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);
// "True" or "False".
std::string ToText(bool value);

}  // namespace Runtime
