#pragma once

#include "platform/binding/Stack.h"

namespace Binding {

// Compiles a script file and leaves its chunk on the stack. A key other than 0 says that every byte of the file was
// XORed with the key's low byte. Returns 0, or else leaves the error's text on the stack.
int qzlua_loadfilebuffer(lua_State* L, const char* path, const char* chunkName, int key);

// The same, and runs the chunk: what is left on success is its first result.
int qzlua_dofilebuffer(lua_State* L, const char* path, const char* chunkName, int key);

// The interpreter's version as a number.
int qzlua_revision();

}  // namespace Binding
