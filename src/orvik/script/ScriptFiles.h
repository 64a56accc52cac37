#pragma once

#include <string>

#include "orvik/core/Delegates.h"
#include "platform/binding/Stack.h"

namespace Orvik {

// The game's script files: the installed ones, or in raw B mode the packaged ones, which are scrambled and may have a
// prefix before their names. It reads the settings once, so any thread may use it afterwards.
class ScriptFiles {
public:
    ScriptFiles();

    // Ends in a slash.
    const std::string& Root() const { return mRoot; }

    // `filePath` may leave the prefix out. Pushes the chunk's first result, or else the error's text and returns false.
    bool DoFile(lua_State* L, const std::string& filePath) const;
    // The name under which a module file's result is stored.
    std::string GetLuaFileName(const std::string& fileName) const;

    // Makes `require "ui.bag"` find Lua/ui/bag.lua, and else ui/bag.lua, below the root.
    static void ServeRequire(Binding::Stack stack);

private:
    static int FindRequired(Binding::Stack stack);

    std::string StoredPath(const std::string& filePath) const;
    std::string ChunkName(const std::string& filePath) const;

    std::string mRoot;
    std::string mPrefix;
    int mKey = 0;
};

}  // namespace Orvik
