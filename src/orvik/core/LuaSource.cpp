#include "orvik/core/LuaSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Orvik::LuaSource {
namespace {

constexpr std::array<std::string_view, 22> kKeywords{
    "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
    "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// The interpreter takes every byte above ASCII for a letter.
bool IsNameCharacter(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

}  // namespace

std::string Quote(std::string_view text) {
    constexpr std::string_view kSpecial = "\\\"\n\r\t\b\f", kEscaped = "\\\"nrtbf";
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (const size_t special = kSpecial.find(c); special != std::string_view::npos) {
            literal += {'\\', kEscaped[special]};
        } else if (byte < ' ') {
            // Always three digits, so that a digit may follow.
            literal += fmt::format("\\{:03}", byte);
        } else {
            literal += c;
        }
    }
    return literal + '"';
}

bool IsName(std::string_view text) {
    return !text.empty() && !IsDigit(text[0]) && std::ranges::all_of(text, IsNameCharacter) &&
           std::ranges::count(kKeywords, text) == 0;
}

}  // namespace Orvik::LuaSource
