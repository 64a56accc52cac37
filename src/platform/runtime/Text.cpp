/*
 * Cuts, joins, measures and converts UTF-8 text. Characters are read by NextCodePoint and written
 * by Append, and both put U+FFFD in place of what is no character, so text rebuilt through them is
 * well formed. Trimming and splitting work on bytes instead. The functions that count 16-bit units
 * walk from the start of the text, so their cost grows with its length.
 */
#include "platform/runtime/Text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <bit>

namespace Runtime::Text {
namespace {

constexpr char32_t kFirstPaired = 0x10000, kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighHalf = 0xD800, kLowHalf = 0xDC00, kHalfCount = 0x400;

bool IsHalf(char32_t unit, char32_t half) {
    return unit >= half && unit < half + kHalfCount;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Each byte of a multi-byte character lies outside the ASCII letters and passes unchanged.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

std::string DecodeWide(std::span<const uint8_t> bytes, size_t width, std::endian order) {
    const auto unitAt = [&](size_t at) {
        char32_t unit = 0;
        // The most significant byte goes in first. The little-endian bytes 3D D8 are taken from
        // the back and give 0xD83D.
        for (size_t i = 0; i < width; ++i)
            unit = unit << 8 | bytes[at + (order == std::endian::big ? i : width - 1 - i)];
        return unit;
    };
    std::string text;
    for (size_t at = 0; at + width <= bytes.size(); at += width) {
        char32_t unit = unitAt(at);
        // A high half counts only with a low half right after it: 0xD83D and 0xDE00 give 0x10000 +
        // 0x3D * 0x400 + 0x200 = 0x1F600. The size check comes before the second unit is read. A
        // lone half goes on to Append, which replaces it.
        if (width == 2 && IsHalf(unit, kHighHalf) && at + 4 <= bytes.size() && IsHalf(unitAt(at + 2), kLowHalf)) {
            at += 2;
            unit = kFirstPaired + (unit - kHighHalf) * kHalfCount + (unitAt(at) - kLowHalf);
        }
        Append(text, unit);
    }
    // Bytes left over that do not fill a unit become one U+FFFD together.
    if (bytes.size() % width != 0) Append(text, kReplacement);
    return text;
}

}  // namespace

std::string Trim(std::string_view text, std::string_view drop) {
    // When every byte is dropped, the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty text.
    return TrimStart(text.substr(0, text.find_last_not_of(drop) + 1), drop);
}

std::string TrimStart(std::string_view text, std::string_view drop) {
    // substr throws for a start beyond the end, so npos is brought down to the size.
    return std::string(text.substr(std::min(text.find_first_not_of(drop), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view drop) {
    return std::string(text.substr(0, text.find_last_not_of(drop) + 1));
}

std::vector<std::string> Split(std::string_view text, char separator, Empty empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 each time and the loop would never advance. The
        // text stays whole instead, which is also why Replace changes nothing for an empty `from`.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // "a,,b" gives "a", "" and "b", or "a" and "b" with Empty::Drop. An empty text gives one
        // empty part, or none with Drop.
        if (!part.empty() || empty == Empty::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // The stored line's size tells how much to remove, so only the line end is left in front.
        // "a\r\n\nb" gives "a", "" and "b".
        text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of("\r\n"))).size());
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string joined;
    // The first part is known by its address, since a later part may have the same content.
    for (const std::string& part : parts) joined.append(&part == parts.data() ? "" : separator).append(part);
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empty parts: "xax" splits at "x" into "", "a" and "", and joining
    // with "y" gives "yay".
    return Join(Split(text, from), to);
}

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    const char* const start = text.data() + offset;
    const auto lead = static_cast<uint8_t>(*start);
    // The leading one bits of the first byte give the length: 0xE2 is 11100010, so three bytes.
    // The length is held against the rest of the text before those bytes are read. On failure only
    // one byte is passed, so a good character right behind it is still found.
    const size_t length = lead < 0x80 ? 1 : static_cast<size_t>(std::countl_one(lead));
    if (lead >= 0x80 && (length > text.size() - offset || !utf8::is_valid(start, start + length))) {
        ++offset;
        return kReplacement;
    }
    offset += length;
    return utf8::unchecked::peek_next(start);
}

std::u32string CodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

void Append(std::string& text, char32_t codePoint) {
    const bool isCharacter =
        codePoint <= kLastCodePoint && !IsHalf(codePoint, kHighHalf) && !IsHalf(codePoint, kLowHalf);
    utf8::unchecked::append(isCharacter ? codePoint : kReplacement, std::back_inserter(text));
}

int UnitsOf(char32_t codePoint) {
    return codePoint >= kFirstPaired ? 2 : 1;
}

int Length16(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();) length += UnitsOf(NextCodePoint(text, offset));
    return length;
}

size_t OffsetOf16(std::string_view text, int index) {
    size_t offset = 0;
    for (size_t next = 0; index > 0 && next < text.size();) {
        index -= UnitsOf(NextCodePoint(text, next));
        // An index inside a pair drops below zero and leaves `offset` at the character's start. In
        // "a", U+1F600, "b", index 2 gives offset 1 and index 3 gives offset 5. An index beyond
        // the end gives the text's size.
        if (index >= 0) offset = next;
    }
    return offset;
}

std::string Substring16(std::string_view text, int start, int count) {
    start = std::max(start, 0);
    const size_t from = OffsetOf16(text, start);
    // The clamp keeps start + count within int, which the default count would otherwise overflow
    // for a start above 0.
    return std::string(text.substr(from, OffsetOf16(text, start + std::clamp(count, 0, INT32_MAX - start)) - from));
}

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string FromUtf8(std::span<const uint8_t> bytes) {
    const std::string_view raw = AsText(bytes);
    if (utf8::is_valid(raw.begin(), raw.end())) return std::string(raw);
    std::string text;
    for (size_t offset = 0; offset < raw.size();) Append(text, NextCodePoint(raw, offset));
    return text;
}

std::string Decode(std::span<const uint8_t> bytes) {
    using namespace std::string_view_literals;
    const std::string_view raw = AsText(bytes);
    // The UTF-32 little-endian mark begins with the UTF-16 one, so it must be tested first. The sv
    // suffix keeps the zero bytes, at which a plain literal would end.
    if (raw.starts_with("\xFF\xFE\0\0"sv)) return DecodeWide(bytes.subspan(4), 4, std::endian::little);
    if (raw.starts_with("\0\0\xFE\xFF"sv)) return DecodeWide(bytes.subspan(4), 4, std::endian::big);
    if (raw.starts_with("\xFF\xFE")) return DecodeWide(bytes.subspan(2), 2, std::endian::little);
    if (raw.starts_with("\xFE\xFF")) return DecodeWide(bytes.subspan(2), 2, std::endian::big);
    return FromUtf8(bytes.subspan(raw.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

}  // namespace Runtime::Text
