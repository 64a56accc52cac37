#include "orvik/core/ConfigFile.h"

#include <algorithm>
#include <mutex>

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

// Calls `key` with each key line's section, key and value, and `skip` with the number, from 1, and the reason of each
// line that is passed over, blank lines and comments aside.
void ReadLines(const std::string& sections, const auto& key, const auto& skip) {
    std::string section;
    int number = 0;
    for (const std::string& untrimmed : Text::Lines(sections)) {
        ++number;
        const std::string line = Text::Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        const bool isSection = line.starts_with('[');
        if (isSection) {
            const size_t close = line.rfind(']');
            if (close == std::string::npos) {
                skip(number, "a section's line without \"]\"");
                continue;
            }
            section = Text::Trim(line.substr(1, close - 1));
        }
        // Stored files rely on this being tried on a section's own line too.
        if (const size_t equals = line.find('='); equals != std::string::npos && !section.empty()) {
            key(section, Text::Trim(line.substr(0, equals)), Text::Trim(line.substr(equals + 1)));
        } else if (!isSection) {
            skip(number, equals == std::string::npos ? "a line that is no section, key or comment"
                                                     : "a key under no section with a name");
        }
    }
}

}  // namespace

void ConfigFile::open(const std::string& fileName) {
    Debugger::Guard([&] {
        if (!Files::Exists(fileName)) Files::Writer(fileName, Files::Writer::Mode::Append);
        mFileName = mUnreadFileName = fileName;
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

std::vector<std::pair<int, std::string>> ConfigFile::SkippedLines(const std::string& sections) {
    std::vector<std::pair<int, std::string>> skipped;
    ReadLines(
        sections, [](const std::string&, const std::string&, const std::string&) {},
        [&](int number, const std::string& reason) { skipped.emplace_back(number, reason); });
    return skipped;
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
    // Keys under "[]" are dropped. A section line that holds "=" also gives a key of its own, which starts with "[" and
    // so is none that could be set, and the section keeps its name.
    if (sectionName.empty() || !keepsItsShape(sectionName)) return "the section \"" + sectionName + "\"";
    if (!keepsItsShape(key) || Text::Contains(key, "=") || key.starts_with('#') || key.starts_with('[')) {
        return "the key \"" + key + "\"";
    }
    return "";
}

std::string ConfigFile::serialize() const {
    std::string text;
    for (const auto& [name, section] : mSections) {
        text += "[" + AsOneLine(name) + "]\n";
        for (const auto& [key, value] : section) text += AsOneLine(key) + "=" + AsOneLine(value) + "\n";
    }
    return text;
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
}

}  // namespace Orvik
