/*
 * Picks one value out of the JSON in a fuzz input and returns the whole input with just that value
 * swapped. ValuesIn lists the values as views into the input itself, so MutateJson can turn the
 * chosen view back into an offset and keep the bytes around it. One generator makes every choice,
 * so the same input and seed give the same result.
 */
#include "Mutate.h"

#include <array>
#include <random>
#include <vector>

namespace Fuzz {
namespace {

constexpr std::array kNumbers{"0",     "1",   "-1",    "2",     "3",    "7",     "0.5",        "1e-30",
                              "-1e30", "255", "65536", "1e-45", "3e38", "1e300", "2147483647", "-2147483648"};
constexpr std::array kOthers{"null", "true", "false", R"("")", "[]", "{}", "[0, 0]", R"({"object": ""})"};

// Takes the place of the opening quote and returns the one past the closing quote. A backslash
// skips the byte after it, so "a\"b" from 0 ends at 6. Text left open ends with the JSON.
size_t EndOfText(std::string_view json, size_t at) {
    while (++at < json.size() && json[at] != '"') at += json[at] == '\\';
    return std::min(at + 1, json.size());
}

// At every depth, without the keys. A zero byte ends the JSON.
std::vector<std::string_view> ValuesIn(std::string_view input) {
    const std::string_view json = input.substr(0, input.find('\0'));
    std::vector<std::string_view> values;
    std::vector<size_t> open;
    for (size_t at = json.find('{'), end = 0; at < json.size(); at = json.find_first_not_of(",: \n", end)) {
        end = at + 1;
        if (json[at] == '{' || json[at] == '[') {
            open.push_back(at);
        } else if (json[at] != '}' && json[at] != ']') {
            end = json[at] == '"' ? EndOfText(json, at) : std::min(json.find_first_of(",]} \n", end), json.size());
            if (!json.substr(end).starts_with(':')) values.push_back(json.substr(at, end - at));
        } else if (!open.empty()) {
            // A container is listed when it closes, after its contents: {"a": [1, 2]} gives 1, 2,
            // [1, 2] and then the whole. One left open is not listed.
            values.push_back(json.substr(open.back(), end - open.back()));
            open.pop_back();
        }
    }
    return values;
}

}  // namespace

std::optional<std::string> MutateJson(std::string_view input, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 3 == 0 || input.find(R"(":)") == std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> values = ValuesIn(input);
    // The remainder in anyOf needs a list that is not empty.
    if (values.empty()) return std::nullopt;

    const auto anyOf = [&](const auto& list) { return std::string_view(list[random() % list.size()]); };
    const std::string_view old = anyOf(values);
    const auto replaced = [&](std::string_view value) {
        return std::string(input).replace(old.data() - input.data(), old.size(), value);
    };
    if (old.find_first_of("-0123456789") == 0 && random() % 8 != 0) return replaced(anyOf(kNumbers));
    if (old == "true" || old == "false") return replaced(old == "true" ? "false" : "true");
    switch (random() % 4) {
        case 0: return replaced(anyOf(kOthers));
        // In [1, 2] a chosen 2 becomes 2,2 and the array grows by one.
        case 1: return replaced(std::string(old).append(",").append(old));
        default: return replaced(anyOf(values));
    }
}

}  // namespace Fuzz
