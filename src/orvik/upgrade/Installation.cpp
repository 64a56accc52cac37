/*
 * Turns paths relative to the persistent folder into whole ones and applies a package's changes
 * there. Announce puts the coming version on disk first; MoveIn, Write and Remove then change
 * files and note the folders touched in mChangedFolders; WriteLocalVersion flushes those folders
 * and renames the announced file over the version file. That order is what lets Version and
 * NextVersion tell a whole tree from a partly changed one after a restart.
 */
#include "orvik/upgrade/Installation.h"

#include <filesystem>

#include "orvik/core/GlobalSettings.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

std::string WholePath(const std::string& path) {
    return Files::JoinInside(GlobalSettings::PersistentPath(), path);
}

// The path is normalised first, so "./res_version.txt" and "Lua/../res_version.txt" count as the
// version file too.
bool IsVersionFile(const std::string& path) {
    const std::filesystem::path plain = std::filesystem::path(path).lexically_normal();
    return plain == Installation::kVersionFile || plain == Installation::kNextVersionFile;
}

std::optional<std::string> ReadVersion(const char* name) {
    if (!Files::Exists(WholePath(name))) return std::nullopt;
    return Text::Trim(Files::ReadText(WholePath(name)));
}

void RemoveForGood(const char* name) {
    if (!Files::Exists(WholePath(name))) return;
    Files::Remove(WholePath(name));
    Files::Flush(GlobalSettings::PersistentPath());
}

}  // namespace

std::optional<std::string> Installation::Version() {
    return ReadVersion(kVersionFile);
}

std::optional<std::string> Installation::NextVersion() {
    return ReadVersion(kNextVersionFile);
}

void Installation::Uninstall() {
    // The version file must go first: were the next version's file removed before it, a kill in
    // between would make a partly changed tree pass for a whole one.
    RemoveForGood(kVersionFile);
    RemoveForGood(kNextVersionFile);
    Files::RemoveFolder(GlobalSettings::ScriptPath());
}

void Installation::Announce(const std::string& version) {
    Files::Replace(WholePath(kNextVersionFile), version);
    Files::Flush(GlobalSettings::PersistentPath());
}

void Installation::CreateFolder(const std::string& path) {
    Files::CreateFolder(WholePath(path));
    NoteChangeIn(path);
}

void Installation::MoveIn(const std::string& source, const std::string& path) {
    if (IsVersionFile(path)) return;
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on an unfinished file.
    Files::Flush(source);
    Files::Move(source, MakeRoomFor(path));
}

void Installation::Write(const std::string& path, std::span<const uint8_t> content) {
    if (!IsVersionFile(path)) Files::Replace(MakeRoomFor(path), content);
}

void Installation::Remove(const std::string& path) {
    // A file that is already gone is no error, so a package can be applied again after an
    // interruption.
    if (IsVersionFile(path) || !Files::Exists(WholePath(path))) return;
    Files::Remove(WholePath(path));
    NoteChangeIn(Files::FolderOf(path));
}

std::string Installation::MakeRoomFor(const std::string& path) {
    CreateFolder(Files::FolderOf(path));
    std::string whole = WholePath(path);
    // A package can delete only files, so a folder that a file succeeds is still there.
    if (Files::FolderExists(whole) && Files::ListTree(whole).empty()) Files::RemoveFolder(whole);
    return whole;
}

// Stops at the first folder already noted, as its parents were noted with it: after "Lua/ui", a
// change in "Lua/net" adds only "Lua/net".
void Installation::NoteChangeIn(std::string folder) {
    // Its parents may be new too.
    while (mChangedFolders.insert(folder).second) folder = Files::FolderOf(folder);
}

void Installation::WriteLocalVersion(const std::string& version) {
    for (const std::string& folder : std::exchange(mChangedFolders, {})) {
        // A noted folder may be gone by now, for instance when MakeRoomFor removed it for a file.
        if (Files::FolderExists(WholePath(folder))) Files::Flush(WholePath(folder));
    }
    if (NextVersion() != version) Announce(version);
    Files::Move(WholePath(kNextVersionFile), WholePath(kVersionFile));
}

}  // namespace Orvik
