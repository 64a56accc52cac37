#pragma once

#include "orvik/core/ConfigFile.h"
#include "platform/engine/scene/Routine.h"

namespace Orvik {

// The texts that the player sees, by key, with one section of the table for each language. Once the table has been
// read, any thread may look texts up.
class AppLanguages : public Object {
public:
    // Reads that file of the packaged data folder.
    static Routine InitLanguageTable(std::string fielName);

    // "---" when the current language has no such text.
    static std::string LValue(const std::string& key);
    // Changes the language, which starts as "ch". False when the table has no such section.
    static bool LType(const std::string& type);
    static ConfigFile& Table();
};

}  // namespace Orvik
