#pragma once

#include <vector>

#include "orvik/script/ScriptFiles.h"

namespace Orvik {

// The tree of module folders as scripts see it. Every folder is a table, nested in the global `Lua` and listed in
// `lm_package` under its dotted key; every file's result is a field of its folder's table. All goes in name order.
class LuaModules {
public:
    // Makes the tables. A failure is logged, and leaves those made so far.
    void CreateLuaModulesPackage(lua_State* L);

    // Runs the files, group by group; a folder that belongs to no group keeps its empty table. Throws at the first
    // file that fails. Needs nothing of the main thread.
    void LoadAllLuaModulesFile(lua_State* L) const;

private:
    struct Package {
        std::string key;
        std::string folder;
    };

    std::string Folder() const;
    void IterLoadLuaModulesPackage(lua_State* L, int packages, const Package& parent);
    void loadLuaFileInModules(lua_State* L, const Package& package) const;

    ScriptFiles mFiles;
    std::vector<Package> mModulePackages;
};

}  // namespace Orvik
