#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik {

// One package of the server's list.
struct UpgradeFileInfo {
    static UpgradeFileInfo create(std::string ver, int64_t tsize, std::string url, std::string fzip) {
        return {tsize, std::move(ver), std::move(fzip), std::move(url)};
    }

    // Whether the name stays inside the folder that the package is downloaded into.
    bool HasPlainName() const { return file_zip.find_first_of("/\\") == std::string::npos; }

    // In bytes.
    int64_t file_size = 0;
    // The one that it leads to.
    std::string version;
    std::string file_zip;
    std::string url;
};

using UpgradeList = std::vector<UpgradeFileInfo>;

// The server's "res_version.txt": the newest version, then each package with its size, oldest first.
//
//     version=103
//     101-102;3145728
//     102-103;1048576
struct VersionList {
    static constexpr const char* kFileName = "res_version.txt";

    // Any text is a list. `urlPrefix` goes before the packages' names.
    static VersionList Parse(const std::string& text, const std::string& urlPrefix = "");
    std::string ToText() const;

    // What follows the package that leads to `installed`; all of them when there is none.
    UpgradeList PackagesAfter(const std::string& installed) const;

    // Whether a package leads to the version, or has it in its name as a whole number.
    static bool checkVersionIfInList(const std::string& current_version, const UpgradeList& packages);
    static int64_t MegabytesOf(const UpgradeList& packages);
    // The version of the text's last package.
    static std::optional<std::string> wrap_res_version_code(const std::string& text);

    std::string newest;
    UpgradeList packages;
};

}  // namespace Orvik
