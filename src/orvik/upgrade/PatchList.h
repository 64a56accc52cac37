#pragma once

#include <string>
#include <vector>

namespace Orvik {

enum class FILE_TYPE { MODIFY, DELETE, ADD, UNKNOW };

// What a package does to the installed tree. It lies in the package as "res_version.txt": the package's version, then
// for each file "A", "M" or "D", a tab, and the name under which the package holds it.
struct PatchList {
    static constexpr const char* kFileName = "res_version.txt";
    static constexpr const char* kPatchSuffix = ".patch";

    // The results of reading one, besides 0.
    static constexpr int kMissing = -1;
    static constexpr int kEmpty = -2;
    static constexpr int kBadLine = -3;
    static constexpr int kUnreadable = -4;

    struct Entry {
        // `target` is a path in the installed tree.
        static Entry For(FILE_TYPE type, const std::string& target);
        // "Lua#ui#main.lua.patch" stands for "Lua/ui/main.lua".
        std::string Target() const;

        FILE_TYPE type;
        std::string name;
    };

    static FILE_TYPE stringToFTEnum(const std::string& str);

    // Reads the file, and logs what is wrong with it. A name that comes twice, or that leads out of the package's
    // folder or the installed tree, makes it unreadable.
    int wrapdicFilePatch(const std::string& path);
    std::string ToText() const;

    std::string version;
    std::vector<Entry> entries;

private:
    int Parse(const std::string& text);
};

}  // namespace Orvik
