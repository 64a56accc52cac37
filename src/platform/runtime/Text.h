#pragma once

// Text is UTF-8. Nothing here fails on malformed text: a byte that starts no character counts as one U+FFFD.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ValueTypes.h"

namespace Runtime::Text {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
inline constexpr char32_t kReplacement = 0xFFFD;

// `drop` lists single bytes.
std::string Trim(std::string_view text, std::string_view drop = kWhiteSpace);
std::string TrimStart(std::string_view text, std::string_view drop = kWhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view drop = kWhiteSpace);

enum class Empty { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
// A line ends at LF, CR or CR LF. The last one needs no end.
std::vector<std::string> Lines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
// Every occurrence; none when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Changes ASCII letters only.
std::string Lower(std::string_view text);

// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
std::u32string CodePoints(std::string_view text);
void Append(std::string& text, char32_t codePoint);

// Lengths and indices in 16-bit units, in which a character beyond U+FFFF counts twice. An index is held to the
// text, and one that falls inside a character stands for that character's start.
int UnitsOf(char32_t codePoint);
int Length16(std::string_view text);
size_t OffsetOf16(std::string_view text, int index);
std::string Substring16(std::string_view text, int start, int count = INT32_MAX);

// The same bytes, seen or copied as the other type.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
Bytes ToBytes(std::string_view text);

// Well-formed text from bytes that should be UTF-8.
std::string FromUtf8(std::span<const uint8_t> bytes);
// The same, unless a byte-order mark says that they are UTF-16 or UTF-32. The mark is dropped.
std::string Decode(std::span<const uint8_t> bytes);

}  // namespace Runtime::Text
