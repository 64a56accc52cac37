/*
 * Compiles Lua chunks from files or from memory, and can run them under a traceback handler.
 * Loading and running use the caller's state, while CompileFault makes a state of its own and
 * closes it on return.
 */
#include "platform/binding/ScriptFile.h"

#include <memory>

#include "platform/runtime/Files.h"

namespace Binding {

int qzlua_loadfilebuffer(lua_State* L, const char* path, const char* chunkName, int key) {
    Bytes bytes;
    try {
        bytes = Files::ReadAll(path);
    } catch (const std::exception& error) {
        lua_pushstring(L, error.what());
        return LUA_ERRFILE;
    }
    // A key of 0 changes nothing, and 0x1FF acts as 0xFF.
    for (uint8_t& byte : bytes) byte ^= static_cast<uint8_t>(key);
    // The "@" tells Lua that the name is a file's.
    const std::string source = std::string("@") + chunkName;
    return luaL_loadbuffer(L, reinterpret_cast<const char*>(bytes.data()), bytes.size(), source.c_str());
}

int qzlua_dofilebuffer(lua_State* L, const char* path, const char* chunkName, int key) {
    lua_pushcfunction(L, AddTraceback);
    int status = qzlua_loadfilebuffer(L, path, chunkName, key);
    // The handler lies just below the chunk. Success or failure leaves one value above it, so the
    // removal below fits both.
    if (status == 0) status = lua_pcall(L, 0, 1, -2);
    lua_remove(L, -2);
    return status;
}

std::optional<std::string> CompileFault(std::span<const uint8_t> code, const std::string& name) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), lua_close);
    if (!L) throw Error("The interpreter has no memory for a script of " + name);
    // An empty chunk name, so that a long file name is never cut short in the message.
    if (luaL_loadbuffer(L.get(), reinterpret_cast<const char*>(code.data()), code.size(), "=") == 0) return {};
    // Lua's message begins with ":line:", so the name goes straight before it.
    return name + std::string(TextAt(L.get(), -1));
}

int qzlua_revision() {
    return LUAJIT_VERSION_NUM;
}

}  // namespace Binding
