#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/binding/Stack.h"

namespace Binding {

// Compiles a script file and leaves its chunk on the stack. A key other than 0 says that every byte of the file was
// XORed with the key's low byte. Returns 0, or else leaves the error's text on the stack.
int qzlua_loadfilebuffer(lua_State* L, const char* path, const char* chunkName, int key);

// The same, and runs the chunk: what is left on success is its first result.
int qzlua_dofilebuffer(lua_State* L, const char* path, const char* chunkName, int key);

// What the interpreter says of a script that does not compile, as "name:line: message"; nothing for one that does.
// Runs nothing of the script.
std::optional<std::string> CompileFault(std::span<const uint8_t> code, const std::string& name);

// The interpreter's version as a number.
int qzlua_revision();

}  // namespace Binding
