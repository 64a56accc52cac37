// Files of lines: settings, and the upgrade server's lists.

#include <algorithm>
#include <filesystem>

#include "Stage.h"
#include "Target.h"
#include "orvik/core/ConfigFile.h"
#include "orvik/upgrade/PatchList.h"
#include "orvik/upgrade/VersionList.h"
#include "platform/runtime/Text.h"

namespace Fuzz {
namespace {

using namespace Orvik;

void Ini(const std::string& file) {
    ConfigFile read;
    read.open(Text::AsBytes(file));

    // Whatever a value holds, saving it must not add a line.
    ConfigFile user, reopened;
    user.SetString("user", "name", Text::FromUtf8(Text::AsBytes(file)));
    reopened.open(Text::AsBytes(user.serialize()));
    // The two lines are the section and its one key, so a line break in the value must not survive
    // as one.
    Expect(Text::Lines(reopened.serialize()).size() == 2);

    // A section's name with "=" in it also makes a key of its own line.
    const std::string saved = read.serialize();
    const auto isBoth = [](const std::string& line) { return line.starts_with('[') && Text::Contains(line, "="); };
    // Such a line reads back as more than was saved, so the comparison below would not hold for
    // it.
    if (std::ranges::any_of(Text::Lines(saved), isBoth)) return;
    // It still holds the user section from the check above, which must not mix with the saved
    // text.
    reopened.clean();
    reopened.open(Text::AsBytes(saved));
    Expect(reopened.serialize() == saved);
}

Inputs IniSeeds() {
    using namespace std::string_literals;
    return {SourceFile("data/vdsettings.ini"),
            "\xEF\xBB\xBF# note\r\n[a]\r\nb = c=d\r\n[ e ]\nf=", "\xFF\xFE[\0a\0]\0\n\0b\0=\0"s};
}

const Register kIni({"ini", 3'000, IniSeeds, Ini});

void Versions(const std::string& text) {
    const VersionList list = VersionList::Parse(text);
    // Compares the text after one and two passes, not the input, which may be written in another
    // way than ToText would.
    Expect(VersionList::Parse(list.ToText()).ToText() == list.ToText());

    const std::string installed = VersionList::wrap_res_version_code(text).value_or(list.newest);
    const UpgradeList needed = list.PackagesAfter(installed);
    // No package that is still needed may lead to the version that is already installed.
    Expect(std::ranges::count(needed, installed, &UpgradeFileInfo::version) == 0);
    // If packages are left out, the installed version must be one that the list knows.
    if (needed.size() < list.packages.size()) Expect(VersionList::checkVersionIfInList(installed, list.packages));
    // The result is not looked at; the call is made for the adding up itself. The seed has the
    // largest signed 64-bit number as a size beside another one.
    VersionList::MegabytesOf(needed);
}

const Register kVersionList({"version_list", 5'000,
                             [] { return Inputs{"version=103\n101-102;3145728\r\n102-103;9223372036854775807\n"}; },
                             Versions});

// Works on the text of the path alone. An absolute name replaces "/folder" and ".." climbs out of
// it: "../folder2" gives "/folder2/", which fails. The empty last part adds a slash, so the folder
// itself passes.
bool StaysInside(const std::string& name) {
    return (std::filesystem::path("/folder") / name / "").lexically_normal().native().starts_with("/folder/");
}

void Changes(const std::string& text) {
    PatchList list;
    // A list that is refused must have reported an error. One that is taken must keep the names
    // and targets of its entries inside the folder.
    if (list.wrapdicFilePatch(Stage::Folder().Write(PatchList::kFileName, text)) != 0) {
        return Expect(Stage::TakeErrors() > 0);
    }
    for (const PatchList::Entry& entry : list.entries) Expect(StaysInside(entry.name) && StaysInside(entry.Target()));
}

const Register kPatchList({"patch_list", 1'500,
                           [] {
                               return Inputs{"102\nM\tLua#a.lua.patch\nA\tb/c\r\nD\td\n", "1\nA\t.#..patch.#a\n"};
                           },
                           Changes});

}  // namespace
}  // namespace Fuzz
