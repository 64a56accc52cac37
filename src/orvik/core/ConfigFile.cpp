#include "orvik/core/ConfigFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "orvik/core/Debugger.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

std::string AsOneLine(std::string text) {
    const auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
    if (std::ranges::any_of(text, isBreak)) {
        // Without the text, which may be a password.
        Debugger::Warn("A line break in an INI name or value is saved as a blank");
        text = Text::Replace(text, "\r\n", " ");
        std::ranges::replace_if(text, isBreak, ' ');
    }
    return text;
}

// Stores are read from the upgrade worker too.
std::mutex& MissLock() {
    static auto& lock = *new std::mutex;
    return lock;
}

// The name that a line which starts with "[" gives its section: none without a "]".
std::optional<std::string> SectionName(const std::string& line) {
    const size_t close = line.rfind(']');
    if (close == std::string::npos) return std::nullopt;
    return Text::Trim(line.substr(1, close - 1));
}

// A section's line that holds "=" gives a key of that section too, which is written back as a line of its own without
// the blanks about the "=". Where that line names another section, the keys written after it move there.
bool StartsAnotherSection(const std::string& key, const std::string& value, const std::string& section) {
    return key.starts_with('[') && SectionName(key + "=" + value) != section;
}

// Calls `onKey` with each key line's section, key and value, and `onFault` with the number, from 1, and the reason of
// each line whose meaning would not come back from the store: those that are passed over, blank lines and comments
// aside, and a section's line whose key would start another section once written.
void ReadLines(const std::string& sections, const auto& onKey, const auto& onFault) {
    std::string section;
    int number = 0;
    for (const std::string& untrimmed : Text::Lines(sections)) {
        ++number;
        const std::string line = Text::Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        const bool isSection = line.starts_with('[');
        if (isSection) {
            const std::optional<std::string> name = SectionName(line);
            if (!name) {
                onFault(number, "a section's line without \"]\", which the game passes over");
                continue;
            }
            section = *name;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || section.empty()) {
            if (!isSection) {
                onFault(number, equals == std::string::npos
                                    ? "a line that is no section, key or comment, which the game passes over"
                                    : "a key under no section with a name, which the game passes over");
            }
            continue;
        }
        // Stored files rely on this being tried on a section's own line too.
        const std::string key = Text::Trim(line.substr(0, equals)), value = Text::Trim(line.substr(equals + 1));
        if (isSection && StartsAnotherSection(key, value, section)) {
            onFault(number, fmt::format("a section's line with a blank beside its \"=\", which also reads as a key "
                                        "that would be written back as \"{}={}\", the line of another section",
                                        key, value));
        }
        onKey(section, key, value);
    }
}

}  // namespace

void ConfigFile::open(const std::string& fileName) {
    mUnreadFileName = fileName;
    Debugger::Guard([&] {
        if (!Files::Exists(fileName)) Files::Writer(fileName, Files::Writer::Mode::Append);
        mFileName = fileName;
        open(Files::ReadAll(fileName));
        mUnreadFileName.clear();
    });
}

void ConfigFile::openRead(const std::string& fileName) {
    Debugger::Guard([&] { open(Files::ReadAll(fileName)); });
}

void ConfigFile::open(std::span<const uint8_t> bytes) {
    open_string(Text::Decode(bytes));
}

void ConfigFile::open_string(const std::string& sections) {
    ReadLines(
        sections,
        [&](const std::string& section, const std::string& key, const std::string& value) {
            SetString(section, key, value);
        },
        [](int, const std::string&) {});
}

std::vector<std::pair<int, std::string>> ConfigFile::UnreadableLines(const std::string& sections) {
    std::vector<std::pair<int, std::string>> faults;
    ReadLines(
        sections, [](const std::string&, const std::string&, const std::string&) {},
        [&](int number, const std::string& reason) { faults.emplace_back(number, reason); });
    return faults;
}

std::string ConfigFile::GetString(const std::string& sectionName, const std::string& key,
                                  const std::string& defaultValue) const {
    const Section* section = mSections.Find(sectionName);
    if (!section && IsFirstMiss(sectionName)) Debugger::Warn("not contain section:" + sectionName);
    const std::string* value = section ? section->Find(key) : nullptr;
    return value ? *value : defaultValue;
}

bool ConfigFile::IsFirstMiss(const std::string& sectionName) const {
    // A warning that nobody could see does not count.
    if (!Debugger::Active) return false;
    const std::scoped_lock locked(MissLock());
    return mMissedSections.insert(sectionName).second;
}

int ConfigFile::GetInt(const std::string& sectionName, const std::string& key, int defaultValue) const {
    return ParseInt(GetString(sectionName, key, std::to_string(defaultValue))).value_or(0);
}

void ConfigFile::SetString(const std::string& sectionName, const std::string& key, const std::string& value) {
    mSections[sectionName][key] = value;
}

void ConfigFile::SetInt(const std::string& sectionName, const std::string& key, int value) {
    SetString(sectionName, key, std::to_string(value));
}

void ConfigFile::RemoveValue(const std::string& section, const std::string& key) {
    if (Section* found = mSections.Find(section)) found->Remove(key);
}

ConfigFile::Section ConfigFile::getSection(const std::string& sectionName) const {
    const Section* section = mSections.Find(sectionName);
    return section ? *section : Section();
}

std::string ConfigFile::UnreadableName(const std::string& sectionName, const std::string& key) {
    const auto keepsItsShape = [](const std::string& name) {
        return Text::Trim(name) == name && name.find_first_of("\n\r") == std::string::npos &&
               Text::FromUtf8(Text::AsBytes(name)) == name;
    };
    // Keys under "[]" are dropped. A section's line that holds "=" also gives a key of its own, which starts with "["
    // and so is none that could be set; that key must write back as the same line.
    if (sectionName.empty() || !keepsItsShape(sectionName) || !UnreadableLines("[" + sectionName + "]").empty()) {
        return "the section \"" + sectionName + "\"";
    }
    if (!keepsItsShape(key) || Text::Contains(key, "=") || key.starts_with('#') || key.starts_with('[')) {
        return "the key \"" + key + "\"";
    }
    return "";
}

std::string ConfigFile::serialize() const {
    std::string text;
    for (const auto& [name, section] : mSections) {
        text += "[" + AsOneLine(name) + "]\n";
        for (const auto& [storedKey, storedValue] : section) {
            const std::string key = AsOneLine(storedKey), value = AsOneLine(storedValue);
            // Such a key comes from a section's line in a file of an earlier version, and the line written above
            // gives one again. No key that a caller may set starts with "[".
            if (!StartsAnotherSection(key, value, name)) text += key + "=" + value + "\n";
        }
    }
    return text;
}

void ConfigFile::save() const {
    if (mFileName.empty() && !mUnreadFileName.empty()) {
        return Debugger::Error(mUnreadFileName + " could not be opened, so it is not saved");
    }
    save(mFileName);
}

void ConfigFile::save(const std::string& fileName) const {
    if (fileName.empty()) return Debugger::Error("FileName is null,save prefile failed");
    if (fileName == mUnreadFileName && Files::Exists(fileName)) {
        return Debugger::Error(fileName + " could not be read, so it is not saved over");
    }
    try {
        Files::Replace(fileName, serialize());
    } catch (const IoError& error) {
        Debugger::Error(error.what());
    }
}

void ConfigFile::clean() {
    mSections.Clear();
    mFileName.clear();
    mUnreadFileName.clear();
}

}  // namespace Orvik
