/*
 * Reads the server's version list, writes it back as text, and works out which packages an
 * installed version still needs. Parse takes the newest version from the first line and makes one
 * UpgradeFileInfo from each further line that isn't blank, in the form "name;size". PackagesAfter
 * relies on the order of those lines and never compares versions as larger or smaller. The
 * remaining functions answer questions about a chosen set of packages or about the raw text.
 */
#include "orvik/upgrade/VersionList.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "orvik/core/GHelper.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr std::string_view kArchiveSuffix = ".zip";

std::string TextAfter(char mark, const std::string& text, const std::string& otherwise) {
    const size_t at = text.find(mark);
    return at == std::string::npos ? otherwise : text.substr(at + 1);
}

// "res-1.0.7;4096" gives version "1.0.7", size 4096 and archive "res-1.0.7.zip". A name without a
// dash is its own version, and a size that can't be parsed counts as 0.
UpgradeFileInfo ParsePackage(const std::string& line, const std::string& urlPrefix) {
    const std::vector<std::string> parts = GHelper::SplitStringWithCount(line, 2, ';');
    const std::string name = Text::Trim(parts[0]), archive = name + std::string(kArchiveSuffix);
    return UpgradeFileInfo::create(Text::Trim(TextAfter('-', name, name)), ParseLong(parts[1]).value_or(0),
                                   urlPrefix + archive, archive);
}

bool HoldsWholeNumber(const std::string& text, const std::string& number) {
    const auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // A match inside a longer number is passed over and the search goes on: in "112-12", "12" is
    // refused at index 1 and accepted at index 4. An empty number never matches.
    for (size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
        if ((at == 0 || !isDigit(at - 1)) && !isDigit(at + number.size())) return !number.empty();
    }
    return false;
}

}  // namespace

VersionList VersionList::Parse(const std::string& text, const std::string& urlPrefix) {
    const std::vector<std::string> lines = Text::Lines(text);
    VersionList list;
    if (!lines.empty()) list.newest = TextAfter('=', lines.front(), "");
    for (const std::string& line : lines | std::views::drop(1)) {
        if (!Text::Trim(line).empty()) list.packages.push_back(ParsePackage(line, urlPrefix));
    }
    return list;
}

std::string VersionList::ToText() const {
    std::string text = fmt::format("version={}\n", newest);
    for (const UpgradeFileInfo& package : packages) {
        // Cuts the last four characters, so file_zip must end in ".zip", as ParsePackage makes it.
        const std::string name = package.file_zip.substr(0, package.file_zip.size() - kArchiveSuffix.size());
        text += fmt::format("{};{}\n", name, package.file_size);
    }
    return text;
}

UpgradeList VersionList::PackagesAfter(const std::string& installed) const {
    const auto applied = std::ranges::find(packages, installed, &UpgradeFileInfo::version);
    // With packages 1, 2, 3 and 2 installed, the copy starts at 2 and the erase leaves 3. An
    // installed version that isn't listed gets the whole list.
    UpgradeList chosen(applied == packages.end() ? packages.begin() : applied, packages.end());
    std::erase_if(chosen, [&](const UpgradeFileInfo& package) { return package.version == installed; });
    return chosen;
}

bool VersionList::checkVersionIfInList(const std::string& current_version, const UpgradeList& packages) {
    return std::ranges::any_of(packages, [&](const UpgradeFileInfo& package) {
        return package.version == current_version || HoldsWholeNumber(package.file_zip, current_version);
    });
}

int64_t VersionList::MegabytesOf(const UpgradeList& packages) {
    // A double is exact for any real sizes, and no made-up ones overflow it.
    double bytes = 0;
    for (const UpgradeFileInfo& package : packages) bytes += static_cast<double>(package.file_size);
    return ToInt<int64_t>(bytes / (1 << 20));
}

std::optional<std::string> VersionList::wrap_res_version_code(const std::string& text) {
    const size_t dash = text.rfind('-'), semicolon = text.rfind(';');
    // Without a dash, npos is greater than any semicolon's position, so this test covers that case
    // too.
    if (semicolon == std::string::npos || dash > semicolon) return std::nullopt;
    // The last dash and semicolon belong to the last package: "res-1.0.7;4096" has them at 3 and
    // 9, which gives the five characters "1.0.7".
    return text.substr(dash + 1, semicolon - dash - 1);
}

}  // namespace Orvik
