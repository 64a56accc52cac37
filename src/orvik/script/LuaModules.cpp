/*
 * Mirrors the module folders as Lua tables and later fills them with the results of the files. The
 * first pass walks the folders, creates the tables and records each folder in mModulePackages; the
 * second goes through that list by group. The first must come before the second, which loads
 * nothing from an empty list. Between them the list may move to another thread along with the
 * object.
 */
#include "orvik/script/LuaModules.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/script/LuaConst.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

using namespace Binding;

constexpr std::string_view kScriptFolder = "Runtimes/";

// A folder belongs to every group whose name is anywhere in its key.
constexpr const char* kGroups[] = {"Lua.datas",  "Lua.define", "Lua.protols", "Lua.tools",
                                   "Lua.global", "Lua.struct", "Lua.model",   "Lua.works"};

}  // namespace

void LuaModules::CreateLuaModulesPackage(lua_State* L) {
    if (!Files::FolderExists(Folder())) return Debugger::Error(fmt::format("Directory[{}] is not exist", Folder()));
    const StackGuard guard(L);
    PushSubTable(L, LUA_GLOBALSINDEX, "lm_package");
    const int packages = lua_gettop(L);
    PushSubTable(L, LUA_GLOBALSINDEX, "Lua");
    // One copy is stored in `lm_package`, and the other stays on top as the parent table that the
    // recursion expects.
    lua_pushvalue(L, -1);
    SetRawField(L, packages, "Lua");
    Debugger::Guard([&] { IterLoadLuaModulesPackage(L, packages, {"Lua", Folder()}); });
}

void LuaModules::LoadAllLuaModulesFile(lua_State* L) const {
    if (!Files::FolderExists(Folder())) {
        return Debugger::Error(fmt::format("Lua Directory [{}] is not exist", mFiles.Root()));
    }
    for (const char* group : kGroups) {
        for (const Package& package : mModulePackages) {
            // "Lua.datas.item" contains "Lua.datas", so subfolders run with their group. A key
            // that contains two group names is visited twice, and the second visit skips the
            // fields already filled.
            if (Text::Contains(package.key, group)) loadLuaFileInModules(L, package);
        }
    }
}

std::string LuaModules::Folder() const {
    return mFiles.Root() + LuaConst::kModuleFolder;
}

// The parent's table is on top of the stack.
void LuaModules::IterLoadLuaModulesPackage(lua_State* L, int packages, const Package& parent) {
    // Each level leaves its table on the stack while its subfolders are walked, so room is asked
    // for at every level.
    if (!lua_checkstack(L, LUA_MINSTACK)) throw RangeError("The module folders nest too deeply");
    for (const std::string& name : Files::ListFolders(parent.folder)) {
        const Package package{parent.key + "." + name, Files::Join(parent.folder, name)};
        // Recorded before the recursion, so within a group a folder's files run before those of
        // its subfolders.
        mModulePackages.push_back(package);
        PushSubTable(L, packages, package.key);
        IterLoadLuaModulesPackage(L, packages, package);
        // The table was reached by its dotted key, such as "Lua.works"; here the parent gets the
        // same table as the field "works".
        SetRawField(L, -2, name);
    }
}

void LuaModules::loadLuaFileInModules(lua_State* L, const Package& package) const {
    const StackGuard guard(L);
    PushSubTable(L, LUA_GLOBALSINDEX, "lm_package");
    PushSubTable(L, -1, package.key);
    const int table = lua_gettop(L);
    for (const std::string& fileName : Files::ListFiles(package.folder)) {
        const std::string name = mFiles.GetLuaFileName(fileName);
        // Drops whatever the previous round left above the folder's table, so the stack does not
        // grow with the number of files.
        lua_settop(L, table);
        PushRawField(L, table, name);
        if (!fileName.ends_with(".lua") || !lua_isnil(L, -1)) continue;
        const std::string path = Files::Join(package.folder, fileName);
        if (!mFiles.DoFile(L, path)) {
            // The chunk's name is the file's alone, which many folders may hold.
            const ScriptError error = ScriptError::FromTop(L);
            // Cutting off the root leaves a short path, as in "Runtimes/Lua/works/A.lua: " before
            // the message. The original trace is kept.
            throw ScriptError(fmt::format("{}{}: {}", kScriptFolder, path.substr(mFiles.Root().size()), error.what()),
                              error.Trace());
        }
        SetRawField(L, table, name);
    }
}

}  // namespace Orvik
