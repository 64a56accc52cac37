#pragma once

#include <string>
#include <string_view>

// For writing Lua source from text that cannot be trusted.
namespace Orvik::LuaSource {

// A double-quoted literal that Lua 5.1 reads as exactly these bytes.
std::string Quote(std::string_view text);
// Whether the text may stand bare as a field's name.
bool IsName(std::string_view text);

}  // namespace Orvik::LuaSource
