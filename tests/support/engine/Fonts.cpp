/*
 * Builds a small TrueType font byte by byte. Encode writes either the font alone or a collection
 * header with the font behind it. Tables first composes the glyphs, then the tables that refer to
 * them, and last the directory, whose offsets need the tables' sizes. Numbers go through Be and
 * Shorts, so they come out big-endian.
 */
#include "support/engine/Fonts.h"

#include <bit>
#include <map>
#include <utility>
#include <vector>

namespace Testing {
namespace {

using namespace std::string_literals;

// Big-endian, as a font's tables are.
std::string Be(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i));
    return out;
}

std::string Shorts(std::initializer_list<int> values) {
    std::string out;
    // Negative numbers keep their low two bytes: -200 becomes FF 38.
    for (const int value : values) out += Be(static_cast<uint32_t>(value), 2);
    return out;
}

// A glyph of one or more closed contours, each point on the curve unless it is marked so.
std::string SimpleGlyph(const std::vector<std::vector<std::pair<int, int>>>& contours, const std::string& program,
                        const std::vector<bool>& offCurve = {}) {
    std::string ends, flags, xs, ys;
    int count = 0, x = 0, y = 0;
    for (const auto& contour : contours) {
        for (const auto& [pointX, pointY] : contour) {
            // The marks count points across contours, and points beyond the end of the list lie on
            // the curve.
            const bool isOff = static_cast<size_t>(count) < offCurve.size() && offCurve[count];
            flags += static_cast<char>(isOff ? 0 : 1);
            // Each point is stored as its distance from the one before, also from one contour to
            // the next.
            xs += Shorts({pointX - x}), ys += Shorts({pointY - y});
            x = pointX, y = pointY, ++count;
        }
        ends += Shorts({count - 1});
    }
    return Shorts({static_cast<int>(contours.size()), 0, 0, 600, 800}) + ends + Shorts({int(program.size())}) +
           program + flags + xs + ys;
}

// Its tables lie from `start` on.
std::string Tables(const TestFont& font, uint32_t start) {
    const std::string pushAndRound = font.hinted ? "\x00\xB0\x01\x2F"s : "";
    const std::vector<std::string> glyphs{
        "", SimpleGlyph({{{100, 0}, {100, 700}, {500, 700}, {500, 0}}}, pushAndRound),
        SimpleGlyph({{{50, -200}, {300, 800}, {550, -200}}, {{250, 0}, {300, 300}, {350, 0}}}, pushAndRound,
                    {false, true}),
        Shorts({-1, 0, -200, 600, 800}) + Shorts({0x0023, 1, 0, 0}) + Shorts({0x000B, 2, 50, 10, 0x2000})};
    std::string glyf, loca = Be(0, 4);
    for (const std::string& glyph : glyphs) {
        glyf += glyph + std::string(glyph.size() % 4 ? 4 - glyph.size() % 4 : 0, '\0');
        // Glyph i lies between entries i and i + 1, so the empty first glyph gives 0 twice.
        // Without hints the square has 34 bytes and is padded to 36, which is the next entry.
        loca += Be(static_cast<uint32_t>(glyf.size()), 4);
    }
    const auto count = static_cast<int>(glyphs.size());
    // 'A' to 'C', then a Chinese character, then the end.
    const std::string map =
        Shorts({4, 40, 0, 6, 4, 1, 2, 'C', 0x4E2D, 0xFFFF, 0, 'A', 0x4E2D, 0xFFFF, 1 - 'A', 3 - 0x4E2D, 1, 0, 0, 0});
    // The map keeps the tags sorted, as the directory must list them. In "cmap", a delta turns a
    // code into its glyph: 'C' + 1 - 'A' is 3, and 0x4E2D gets 3 too.
    std::map<std::string, std::string> tables{
        {"cmap", Shorts({0, 1, 3, 1}) + Be(12, 4) + map},
        {"glyf", glyf},
        {"head", Be(0x10000, 4) + Be(0x10000, 4) + Be(0, 4) + Be(0x5F0F3CF5, 4) + Shorts({0x000B, font.unitsPerEm}) +
                     std::string(16, '\0') + Shorts({0, -200, 600, 800, 0, 8, 2, 1, 0})},
        {"hhea", Be(0x10000, 4) + Shorts({800, -200, 0, 600, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0, count})},
        {"hmtx", Shorts({600, 100, 600, 50, 600, 50, 600, 0})},
        {"loca", loca},
        {"maxp", Be(0x10000, 4) + Shorts({count, 8, 2, 8, 2, 2, 0, 4, 2, 0, 16, 16, 2, 1})}};
    if (font.hinted) {
        tables["cvt "] = Shorts({700, 0});
        // A function that changes nothing, called before each glyph.
        tables["fpgm"] = "\xB0\x00\x2C\x20\x21\x2D"s;
        tables["prep"] = "\xB1\x01\x00\x2B\x21"s;
    }

    const auto tableCount = static_cast<int>(tables.size());
    // For 7 tables, levels is 2, and the three search fields become 64, 2 and 48.
    const int levels = std::bit_width(tables.size()) - 1;
    std::string directory =
        Be(0x10000, 4) + Shorts({tableCount, 16 << levels, levels, (tableCount - (1 << levels)) * 16});
    std::string content;
    // Offsets count from the start of the whole file, so in a collection they include its 16 bytes
    // of header.
    uint32_t offset = start + 12 + 16 * tableCount;
    for (const auto& [tag, table] : tables) {
        directory += tag + Be(0, 4) + Be(offset + content.size(), 4) + Be(static_cast<uint32_t>(table.size()), 4);
        content += table + std::string((4 - table.size() % 4) % 4, '\0');
    }
    return directory + content;
}

}  // namespace

std::string TestFont::Encode() const {
    constexpr uint32_t kCollectionHeader = 16;
    if (!isCollection) return Tables(*this, 0);
    return "ttcf"s + Be(0x10000, 4) + Be(1, 4) + Be(kCollectionHeader, 4) + Tables(*this, kCollectionHeader);
}

}  // namespace Testing
