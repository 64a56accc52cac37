/*
 * Finds script files on the device and runs or loads them. The constructor settles the root, the
 * name prefix and the key; StoredPath then turns a plain path into the stored one, and ChunkName
 * takes the prefix off again for messages. DoFile and the `require` searcher both rely on these.
 */
#include "orvik/script/ScriptFiles.h"

#include "orvik/core/GHelper.h"
#include "orvik/script/LuaConst.h"
#include "platform/binding/Module.h"
#include "platform/binding/ScriptFile.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {

ScriptFiles::ScriptFiles() : mRoot(GlobalSettings::ScriptPath()) {
    if (!GlobalSettings::IsRawAppNumB()) return;
    mRoot = GlobalSettings::RawScriptPath();
    mPrefix = GlobalSettings::RawResPrefix();
    mKey = GlobalSettings::Crc();
}

bool ScriptFiles::DoFile(lua_State* L, const std::string& filePath) const {
    return Binding::qzlua_dofilebuffer(L, StoredPath(filePath).c_str(), ChunkName(filePath).c_str(), mKey) == 0;
}

std::string ScriptFiles::GetLuaFileName(const std::string& fileName) const {
    return Text::Replace(Text::Replace(fileName, ".lua", ""), mPrefix, "");
}

void ScriptFiles::ServeRequire(Binding::Stack stack) {
    Binding::Module(stack.state).Table("Binding").Static<&FindRequired>("FindRequired");
    // Slot 2 holds Lua 5.1's own search for script files, which this replaces. Preloaded modules
    // in slot 1 still come first.
    stack.state.DoString("package.loaders[2] = Binding.FindRequired", "require");
}

int ScriptFiles::FindRequired(Binding::Stack stack) {
    const ScriptFiles files;
    const std::string relative = Text::Replace(Binding::Read<std::string>(stack, 1), ".", "/") + ".lua";
    // "a.b" becomes "a/b.lua" and is sought in the module folder first, so a file there hides its
    // namesake in the root.
    for (const std::string& folder : {files.mRoot + LuaConst::kModuleFolder, files.mRoot}) {
        const std::string path = files.StoredPath(Files::JoinInside(folder, relative));
        if (!Files::Exists(path)) continue;
        if (Binding::qzlua_loadfilebuffer(stack, path.c_str(), files.ChunkName(path).c_str(), files.mKey) == 0)
            return 1;
        throw Binding::ScriptError::FromTop(stack);
    }
    // A searcher that finds nothing returns text, which `require` adds to its error message.
    Binding::Push(stack, "\n\tno script " + relative);
    return 1;
}

std::string ScriptFiles::StoredPath(const std::string& filePath) const {
    // Only the file's own name counts: the device's folders may well hold the prefix's letters.
    const bool hasPrefix = Files::NameOf(filePath).starts_with(mPrefix) && Files::Exists(filePath);
    // Paths from a folder listing already carry the prefix and pass unchanged, so it is not added
    // twice.
    return hasPrefix ? filePath : GHelper::InsertFilePrefix(filePath, mPrefix);
}

std::string ScriptFiles::ChunkName(const std::string& filePath) const {
    return Text::Replace(Files::NameOf(filePath), mPrefix, "");
}

}  // namespace Orvik
