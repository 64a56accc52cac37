#pragma once

#include <optional>
#include <span>
#include <string>

namespace Binding {

// What the interpreter says of a script that does not compile, as "name:line: message"; nothing for one that does.
// Runs nothing of the script.
std::optional<std::string> CompileFault(std::span<const uint8_t> code, const std::string& name);

}  // namespace Binding
