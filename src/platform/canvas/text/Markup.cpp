/*
 * Turns text with optional tags into a list of styled characters. The list has one entry for each
 * UTF-16 unit of the text read: tags and second surrogate halves become hidden entries, so
 * positions in both stay the same. Read walks the text, ReadTag recognises a tag, and Apply
 * changes the open styles that Add stamps on each following entry. A tag that cannot be applied
 * stays visible as plain text.
 */
#include "platform/canvas/text/Markup.h"

#include <charconv>
#include <optional>

#include "platform/runtime/Text.h"

namespace Engine::UI {
namespace {

using Kind = StyledCharacter::Kind;

// Limits how far the search for a closing bracket goes, so a tag has to end within this many
// bytes, brackets included.
constexpr size_t kLongestTag = 256;
constexpr float kWidestPlaceholder = 100;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"},     {"white", "#fff"},    {"red", "#f00"},     {"lime", "#0f0"},     {"blue", "#00f"},
    {"yellow", "#ff0"},    {"cyan", "#0ff"},     {"magenta", "#f0f"}, {"green", "#008000"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"brown", "#a52a2a"}, {"grey", "#808080"}, {"gray", "#808080"},  {"silver", "#c0c0c0"}};

// A name, or '#' and one or two digits for each of three or four channels.
std::optional<Color32> ParseColor(std::string_view text) {
    for (const auto& [name, digits] : kNamedColors) {
        if (text == name) text = digits;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // "#f80" is read as three single digits and "#ff8000" as three pairs. Five digits fail because
    // they make only two pairs, seven because one is left over.
    const size_t digits = text.size() > 4 ? 2 : 1, count = text.size() / digits;
    if (count < 3 || count > 4 || text.size() % digits != 0) return std::nullopt;

    std::array<uint8_t, 4> channels{255, 255, 255, 255};
    for (size_t i = 0; i < count; ++i) {
        const char* first = text.data() + i * digits;
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
        // Doubles the digit, as 0x8 * 17 = 0x88, so that f reaches the full 255.
        if (digits == 1) channels[i] *= 17;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<float> PlaceholderWidth(std::string_view tag) {
    constexpr std::string_view kWidth = "width=";
    if (!tag.starts_with("quad") || !tag.ends_with('/')) return std::nullopt;
    const size_t start = tag.rfind(kWidth);
    if (start == std::string_view::npos) return 1.f;
    tag.remove_prefix(start + kWidth.size());
    // The number ends at a space or the closing slash. One that cannot be parsed counts as 1, as
    // does a missing width.
    return Clamp(ParseFloat(tag.substr(0, tag.find_first_of(" /"))).value_or(1), 0.f, kWidestPlaceholder);
}

template <class T>
bool Close(std::vector<T>& open) {
    // The first entry is the text's own style and is never popped, so front() and back() stay
    // valid. A surplus closing tag is refused and therefore shown.
    if (open.size() == 1) return false;
    open.pop_back();
    return true;
}

bool Close(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

}  // namespace

void Markup::Read(std::string_view text, const TextStyle& style, bool richText) {
    mCharacters.clear();
    mSizes.assign(1, style.size);
    mColors.assign(1, style.color);
    mOwnStyle = style.fontStyle;
    mBold = mItalic = 0;

    // The limit is tested only between steps, so the entries of a last tag or surrogate pair may
    // go past it.
    for (size_t offset = 0; offset < text.size() && mCharacters.size() < kMaxCharacters;) {
        const size_t tagLength = richText && text[offset] == '<' ? ReadTag(text.substr(offset, kLongestTag)) : 0;
        offset += tagLength;
        if (tagLength > 0) continue;
        const char32_t character = Runtime::Text::NextCodePoint(text, offset);
        Add(Kind::Plain, character);
        if (character > 0xFFFF) Add(Kind::Hidden, 0);
    }
}

// The tag's length in bytes; 0 when the text does not start with one.
size_t Markup::ReadTag(std::string_view text) {
    // Another '<' before the '>' means that no tag starts here: in "<b<i>" the first two
    // characters are plain and "<i>" is then read as a tag.
    const size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return 0;
    const std::string_view tag = text.substr(1, end - 1);
    const std::optional<float> width = PlaceholderWidth(tag);
    if (!width && !Apply(tag)) return 0;

    Add(width ? Kind::Placeholder : Kind::Hidden, 0);
    mCharacters.back().width = width.value_or(0);
    // Covers the rest of the tag: "<b>" has three units, one added above and Length16("b") + 1 = 2
    // here.
    for (int rest = Runtime::Text::Length16(tag) + 1; rest > 0; --rest) Add(Kind::Hidden, 0);
    return end + 1;
}

bool Markup::Apply(std::string_view tag) {
    // Depths are counted, so bold opened twice has to be closed twice, and bold and italic may
    // overlap in any order.
    if (tag == "b") return ++mBold > 0;
    if (tag == "i") return ++mItalic > 0;
    if (tag == "/b") return Close(mBold);
    if (tag == "/i") return Close(mItalic);
    if (tag == "/size") return Close(mSizes);
    if (tag == "/color") return Close(mColors);

    if (const auto value = ValueOf(tag, "size=")) {
        const std::optional<float> size = ParseFloat(*value);
        if (size) mSizes.push_back(*size);
        return size.has_value();
    }
    std::optional<Color32> color = ParseColor(ValueOf(tag, "color=").value_or(""));
    if (!color) return false;
    // Scaled by the text's own alpha, so tagged parts fade with the rest: 128 in a text of alpha
    // 128 gives 64. Taking front() and not back() keeps nested colours from multiplying up.
    color->a = static_cast<uint8_t>(color->a * mColors.front().a / 255);
    mColors.push_back(*color);
    return true;
}

void Markup::Add(Kind kind, char32_t character) {
    // Bit 1 is bold and bit 2 italic. The text's own style is always merged in, so no closing tag
    // can remove it.
    const int bits = (static_cast<int>(mOwnStyle) & 3) | (mBold > 0 ? 1 : 0) | (mItalic > 0 ? 2 : 0);
    mCharacters.push_back({kind, character, {mSizes.back(), static_cast<FontStyle>(bits), mColors.back()}});
}

}  // namespace Engine::UI
