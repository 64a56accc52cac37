#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>

namespace Orvik {

// One change of the installed tree, the scripts and bundles in the persistent folder, made so that a kill or a power
// cut at any moment leaves the truth on disk:
//
//   no version file                  nothing is installed, whatever lies there
//   the version file alone           the tree is that version
//   the next version's file as well  a package has been applied in part
//
// Every file is replaced by one rename, and the version file last. Paths are relative to the persistent folder.
class Installation {
public:
    static constexpr const char* kVersionFile = "res_version.txt";
    static constexpr const char* kNextVersionFile = "res_version.next";

    static std::optional<std::string> Version();
    // Of the package that has been applied in part.
    static std::optional<std::string> NextVersion();
    // The version file, and then the scripts.
    static void Uninstall();

    // Must come before the first change that a package makes.
    static void Announce(const std::string& version);

    void CreateFolder(const std::string& path);
    // These leave the version files alone. `source` is a whole path, and is gone afterwards.
    void MoveIn(const std::string& source, const std::string& path);
    void Write(const std::string& path, std::span<const uint8_t> content);
    void Remove(const std::string& path);

    // Waits until the disk has all those changes, and then puts the version file in place.
    void WriteLocalVersion(const std::string& version);

private:
    // Gives the whole path.
    std::string MakeRoomFor(const std::string& path);
    void NoteChangeIn(std::string folder);

    std::set<std::string> mChangedFolders;
};

}  // namespace Orvik
