/*
 * Converts between a package's list of changes and its text form. wrapdicFilePatch reads the file,
 * and Parse takes the first line as the version and each further line that isn't blank as an
 * entry; problems come back as a negative code, with exceptions caught and turned into
 * kUnreadable. Entry maps between paths in the installed tree and the flat names used in the
 * package.
 */
#include "orvik/upgrade/PatchList.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

// In the order of FILE_TYPE.
constexpr std::array<std::string_view, 4> kLetters{"M", "D", "A", "?"};

// Called for the exception alone. Both forms need the check: "..#..#x" is a plain file name in the
// package's folder, but its target is "../../x".
void RequireInside(const PatchList::Entry& entry) {
    Files::JoinInside(GlobalSettings::CachPath(), entry.name);
    Files::JoinInside(GlobalSettings::ResPersistentPath(), entry.Target());
}

}  // namespace

// MODIFY of "Lua/ui/main.lua" gives "Lua#ui#main.lua.patch"; the other types get no suffix.
PatchList::Entry PatchList::Entry::For(FILE_TYPE type, const std::string& target) {
    return {type, Text::Replace(target, "/", "#") + (type == FILE_TYPE::MODIFY ? kPatchSuffix : "")};
}

std::string PatchList::Entry::Target() const {
    return Text::Replace(Text::Replace(name, kPatchSuffix, ""), "#", "/");
}

FILE_TYPE PatchList::stringToFTEnum(const std::string& str) {
    const auto* letter = std::ranges::find(kLetters, str);
    // The position in kLetters is the enum's value, so the two must keep the same order.
    return letter == kLetters.end() ? FILE_TYPE::UNKNOW : static_cast<FILE_TYPE>(letter - kLetters.begin());
}

// Use a fresh list, since entries are appended. After a result other than 0, version and entries
// may hold what was read up to the failure, so go by the code.
int PatchList::wrapdicFilePatch(const std::string& path) {
    if (!Files::Exists(path)) {
        Debugger::Error(fmt::format("unzip :version zip file [{}] not exist! ", path));
        return kMissing;
    }
    try {
        if (const std::string text = Files::ReadText(path); !text.empty()) return Parse(text);
        Debugger::Error(fmt::format("unzip :version zip file [{}] is null or empty! ", path));
        return kEmpty;
    } catch (const std::exception& error) {
        Debugger::Exception(fmt::format("Wrap Patch File Exception:{}", error.what()), TraceOf(error));
        return kUnreadable;
    }
}

int PatchList::Parse(const std::string& text) {
    const std::vector<std::string> lines = Text::Lines(text);
    version = lines.at(0);
    Debugger::Log("Patch Pacakge Version:" + version);
    std::set<std::string> names;
    for (const std::string& line : lines | std::views::drop(1)) {
        if (line.empty()) continue;
        const std::vector<std::string> parts = Text::Split(line, '\t', Text::Empty::Drop);
        if (parts.size() < 2) {
            Debugger::Error(fmt::format("Line Split Error in :[{}] ", line));
            return kBadLine;
        }
        const std::string kind = Text::Trim(parts[0]), name = Text::Trim(parts[1]);
        Debugger::Log(fmt::format("{}\t{}", kind, name));
        if (!names.insert(name).second) throw FormatError(fmt::format("\"{}\" is listed twice", name));
        entries.push_back({stringToFTEnum(kind), name});
        RequireInside(entries.back());
    }
    return 0;
}

std::string PatchList::ToText() const {
    std::string text = version + '\n';
    // An UNKNOW entry is written as "?", which stringToFTEnum reads back as UNKNOW.
    for (const auto& [type, name] : entries) text += fmt::format("{}\t{}\n", kLetters[static_cast<size_t>(type)], name);
    return text;
}

}  // namespace Orvik
