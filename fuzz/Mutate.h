#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

// Changed bytes seldom get past a JSON parser. This changes one whole value of the JSON in an input: it becomes an
// extreme one or a copy of another, or it comes twice. Nothing when there is no JSON, and for a third of the seeds.
std::optional<std::string> MutateJson(std::string_view input, unsigned seed);

}  // namespace Fuzz
