/*
 * Builds the package that upgrades one packed release to a later one, and enters it in the
 * server's version list. Diff loads both releases, finds or makes the list entry, works out the
 * changes and packs them. The checks of versions and names run before anything is written to the
 * server folder. The package is written before the list, so that the new list does not name an
 * archive that is not there yet.
 */
#include "tool/Diff.h"

#include <fmt/core.h>

#include <algorithm>

#include "orvik/core/AppDLLImport.h"
#include "orvik/upgrade/Installation.h"
#include "orvik/upgrade/PatchList.h"
#include "orvik/upgrade/VersionList.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

using namespace Runtime;
using Engine::FileTree;
using Engine::ZipArchive;

// The installed tree of a packed application.
struct Release {
    explicit Release(const std::string& app) {
        const std::string base = Files::Join(app, "base.zip");
        if (!Files::Exists(base)) throw IoError(app + " is no packed application: `orvik pack` makes one");
        const ZipArchive archive(base);
        for (const std::string& path : archive.Paths()) files[path] = archive.Read(path);
        version = Text::Trim(Text::Decode(archive.Read(Installation::kVersionFile)));
        // Text that is no number becomes 0 and is refused by the same check as a number below 1.
        number = ParseInt(version).value_or(0);
        // It names the package, so it must not be text that leads elsewhere.
        if (number < 1) {
            throw FormatError(fmt::format("{}: the version \"{}\" is no whole number from 1", app, version));
        }
        // The version travels in PatchList::version. Left among the files, it would be listed as a
        // change in each package, since the two versions must differ.
        files.erase(Installation::kVersionFile);
    }

    std::string version;
    int number = 0;
    FileTree files;
};

// Null when a package can carry the entry.
const char* FaultOf(const std::string& path, const PatchList::Entry& entry, const std::string& archive) {
    // A file name has 255 bytes, and the client needs a few for its drafts.
    constexpr size_t kLongestName = 240;
    if (Text::Contains(path, "#")) return "\"#\" stands for a slash there";
    if (Text::Contains(path, PatchList::kPatchSuffix)) return "\".patch\" marks a patch there";
    if (path.find_first_of("\t\r\n\\") != std::string::npos) return "it holds a tab, a line break or a backslash";
    if (Text::Trim(path) != path) return "blanks at either end are dropped there";
    // FromUtf8 changes only malformed text, so a difference means that the path was malformed.
    if (Text::FromUtf8(Text::AsBytes(path)) != path) return "it is not UTF-8";
    if (entry.name.size() > kLongestName) return "with its folders it is too long for one file name";
    const bool isScratchName = path == entry.name && (path == archive || path.ends_with(".new"));
    if (isScratchName || path.starts_with("Cache/") || path == Installation::kNextVersionFile) {
        return "the client uses that name while it upgrades";
    }
    return nullptr;
}

// Deletions come first, since a folder may take a file's place.
PatchList ListChanges(const Release& from, const Release& to, const std::string& archive) {
    PatchList list;
    list.version = to.version;
    const auto add = [&](FILE_TYPE type, const std::string& path) {
        list.entries.push_back(PatchList::Entry::For(type, path));
        // Checked for deletions too, so an unfit name in the old release also stops the run. The
        // exception discards the unfinished list.
        if (const char* fault = FaultOf(path, list.entries.back(), archive)) {
            throw FormatError(fmt::format("{}: a package cannot carry this name: {}", path, fault));
        }
    };
    // With a file gone, one changed and one new, the list holds the DELETE first, then the MODIFY
    // and the ADD in the order of the new tree. An unchanged file gets no entry.
    for (const auto& [path, content] : from.files) {
        if (!to.files.contains(path)) add(FILE_TYPE::DELETE, path);
    }
    for (const auto& [path, content] : to.files) {
        const auto old = from.files.find(path);
        if (old == from.files.end()) {
            add(FILE_TYPE::ADD, path);
        } else if (old->second != content) {
            add(FILE_TYPE::MODIFY, path);
        }
    }
    return list;
}

// The library works on files. `scratch` is a folder of no other use.
Bytes MakePatch(const Bytes& oldFile, const Bytes& newFile, const std::string& scratch) {
    Files::CreateFolder(scratch);
    Files::Replace(scratch + "/old", oldFile);
    Files::Replace(scratch + "/new", newFile);
    const int code = AppDLLImport::KvFileDiff(scratch + "/old", scratch + "/new", scratch + "/patch");
    // The patch must be read before the folder goes. The code is judged only after that, so a
    // failed diff does not leave its scratch folder behind.
    Bytes patch = code == 0 ? Files::ReadAll(scratch + "/patch") : Bytes();
    Files::RemoveFolder(scratch);
    if (code != 0) throw IoError(fmt::format("KvFileDiff failed with code {}", code));
    return patch;
}

Bytes MakePackage(const Release& from, const Release& to, const PatchList& list, const std::string& scratch) {
    FileTree files{{PatchList::kFileName, Text::ToBytes(list.ToText())}};
    for (const PatchList::Entry& entry : list.entries) {
        // A deletion has no content and stands only in the list file.
        if (entry.type == FILE_TYPE::DELETE) continue;
        const Bytes& content = to.files.at(entry.Target());
        // `name` is the entry's path inside the package, while Target() is the file's path in the
        // release. A new file is packed whole and a changed one as a patch against its old
        // content.
        files[entry.name] =
            entry.type == FILE_TYPE::ADD ? content : MakePatch(from.files.at(entry.Target()), content, scratch);
    }
    return ZipArchive::Write(files, ZipArchive::Compression::Deflated);
}

// The entry of that name, which is made when the list does not have it yet.
UpgradeFileInfo& Enlist(VersionList& list, const Release& from, const Release& to, const std::string& archive) {
    UpgradeList& packages = list.packages;
    const auto known = std::ranges::find(packages, archive, &UpgradeFileInfo::file_zip);
    // An archive that is already listed keeps its place, so the same two releases can be packed
    // again. Diff then overwrites its size.
    if (known != packages.end()) return *known;
    // The packages form a chain: a list that ends at version 3 takes a package from 3 to 5, but
    // not one from 2 to 5. An empty list takes any start.
    if (!packages.empty() && packages.back().version != from.version) {
        throw FormatError(fmt::format("{} ends at version {}, so the next package must start there, not at {}",
                                      VersionList::kFileName, packages.back().version, from.version));
    }
    list.newest = to.version;
    // The size of 0 stands until Diff has built the package.
    return packages.emplace_back(UpgradeFileInfo::create(to.version, 0, "", archive));
}

}  // namespace

void Diff(const std::string& oldApp, const std::string& newApp, const std::string& server) {
    const Release from(oldApp), to(newApp);
    // Compared as numbers, because as text "10" would sort below "9".
    if (to.number <= from.number) {
        throw FormatError(fmt::format("{}: APP_ASSET_VERSION is {}, and must be above the {} of {}", newApp, to.version,
                                      from.version, oldApp));
    }
    const std::string archive = fmt::format("{}-{}.zip", from.version, to.version);
    const std::string listPath = Files::Join(server, VersionList::kFileName);
    // Without a list on the server, parsing starts from an empty text.
    VersionList list = VersionList::Parse(Files::Exists(listPath) ? Files::ReadText(listPath) : "");
    // Refers to an element of list.packages, so nothing may be added there while it is in use.
    UpgradeFileInfo& listed = Enlist(list, from, to, archive);
    const PatchList changes = ListChanges(from, to, archive);

    Files::CreateFolder(server);
    const Bytes package = MakePackage(from, to, changes, Files::Join(server, archive + ".work~"));
    // Set through the reference, so the size is part of what list.ToText() writes below.
    listed.file_size = std::ssize(package);
    Files::Replace(Files::Join(server, archive), package);
    Files::Replace(listPath, list.ToText());
}

}  // namespace Orvik
