/*
 * Loads a table of texts by a web fetch and looks texts up in it under the current language, which
 * names a section of the table. The routine has to finish before lookups find its texts. The lock
 * covers the language name alone, not the table.
 */
#include "orvik/core/AppLanguages.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/engine/WebFetch.h"

namespace Orvik {
namespace {

struct Language {
    std::mutex lock;
    std::string name = "ch";
};

// Never destroyed, so that lookups made while the process shuts down still find the lock and the
// name.
Language& language = *new Language;

}  // namespace

Routine AppLanguages::InitLanguageTable(std::string fielName) {
    const std::string location = GlobalSettings::RawPath() + fielName;
    const WebFetch fetch(location);
    // Gives up at least one frame, even if the fetch is done at once.
    do co_await NextFrame();
    while (!fetch.IsDone());

    if (fetch.ErrorText().empty()) {
        Table().open(fetch.GetBytes());
    } else {
        Debugger::Error(fmt::format("InitLanguageTable:[{}] error:[{}] ", location, fetch.ErrorText()));
    }
}

std::string AppLanguages::LValue(const std::string& key) {
    const std::scoped_lock locked(language.lock);
    return Table().GetString(language.name, key, "---");
}

bool AppLanguages::LType(const std::string& type) {
    // Tested before the name changes, so an unknown language leaves the current one in force.
    if (!Table().checkSection(type)) {
        Debugger::Error("Languages Table Not Contains Type:" + type);
        return false;
    }
    const std::scoped_lock locked(language.lock);
    language.name = type;
    return true;
}

ConfigFile& AppLanguages::Table() {
    static auto& table = *new ConfigFile;
    return table;
}

}  // namespace Orvik
