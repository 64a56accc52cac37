#pragma once

#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "orvik/core/Delegates.h"
#include "orvik/core/OrderedMap.h"

namespace Orvik {

// The one reader and writer of INI files: "[section]" lines, "key=value" lines and "#" comments. Names are compared
// exactly, and their order is kept. Opening adds to what the store holds. Failures are logged, never thrown.
class ConfigFile : public Object {
public:
    using Section = OrderedMap<std::string, std::string>;

    ConfigFile() = default;
    explicit ConfigFile(const std::string& fileName) { open(fileName); }

    // Creates the file when it is missing, and remembers it for save().
    void open(const std::string& fileName);
    // Does neither.
    void openRead(const std::string& fileName);
    // UTF-8, unless a byte-order mark says otherwise.
    void open(std::span<const uint8_t> bytes);
    void open_string(const std::string& sections);

    // A missing section is warned of once, while the console is open: a board may read it in every frame.
    std::string GetString(const std::string& sectionName, const std::string& key,
                          const std::string& defaultValue) const;
    // A value that is no whole number gives 0, not the default.
    int GetInt(const std::string& sectionName, const std::string& key, int defaultValue) const;
    void SetString(const std::string& sectionName, const std::string& key, const std::string& value);
    void SetInt(const std::string& sectionName, const std::string& key, int value);
    void RemoveSection(const std::string& section) { mSections.Remove(section); }
    void RemoveValue(const std::string& section, const std::string& key);

    bool checkSection(const std::string& sectionName) const { return mSections.Find(sectionName) != nullptr; }
    Section getSection(const std::string& sectionName) const;
    void setSection(const std::string& sectionName, const Section& section) { mSections[sectionName] = section; }

    // The lines whose meaning would not come back from the store: those that opening passes over, blank lines and
    // comments aside, and a section's line whose key would start another section once written. Each line's number,
    // from 1, and why.
    static std::vector<std::pair<int, std::string>> UnreadableLines(const std::string& sections);
    // Which of the two names would not read back as written, for a message ("the key \"#k\""); "" when both would.
    static std::string UnreadableName(const std::string& sectionName, const std::string& key);

    // A line break in a name or a value is written as a blank. A key that would start another section is left out.
    std::string serialize() const;
    // Replaces the file whole. One that was there but could not be read is left alone, and one that could not be
    // created is named in the error.
    void save() const;
    void save(const std::string& fileName) const;
    void clean();
    void setFileName(std::string fileName) { mFileName = std::move(fileName); }

private:
    bool IsFirstMiss(const std::string& sectionName) const;

    OrderedMap<std::string, Section> mSections;
    std::string mFileName;
    // The file that open() was given, until it has been read.
    std::string mUnreadFileName;
    mutable std::set<std::string> mMissedSections;
};

}  // namespace Orvik
