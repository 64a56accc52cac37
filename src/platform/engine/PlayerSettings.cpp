/*
 * Keeps the settings in memory as a map of strings and mirrors them to a JSON file. Both accessors
 * go through CurrentStore, which loads the file when first needed; SetString writes the whole map
 * back after a change.
 */
#include "platform/engine/PlayerSettings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/runtime/Files.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

struct Store {
    std::string path;
    std::map<std::string, std::string> values;
    // What could not be read is never saved over.
    bool maySave = true;
};

Store Load(const std::string& path) {
    try {
        // A missing file is no error: the store starts empty and may be saved.
        if (!Files::Exists(path)) return {path};
        return {path, Json::parse(Files::ReadText(path))};
    } catch (const std::exception& error) {
        Log::Error("Cannot read the player settings " + path + ": " + error.what());
        return {.path = path, .maySave = false};
    }
}

void Save(const Store& store) {
    Files::CreateFolder(Files::FolderOf(store.path));
    // By default dump throws on text that is not valid UTF-8. Here the bad bytes are replaced in
    // the file, while memory keeps the value as it was set.
    Files::Replace(store.path, Json(store.values).dump(2, ' ', false, Json::error_handler_t::replace));
}

Store& CurrentStore() {
    static Store store;
    const std::string path = Files::Join(Application::Paths().persistent, "player_settings.json");
    // True at the first call, when the path is still empty, and again if the persistent folder
    // changes.
    if (store.path != path) store = Load(path);
    return store;
}

}  // namespace

std::string PlayerSettings::GetString(const std::string& key, const std::string& fallback) {
    const Store& store = CurrentStore();
    const auto found = store.values.find(key);
    return found != store.values.end() ? found->second : fallback;
}

void PlayerSettings::SetString(const std::string& key, const std::string& value) {
    Store& store = CurrentStore();
    const auto [entry, isNew] = store.values.try_emplace(key);
    // A new entry starts out empty, so setting a new key to "" looks unchanged; isNew gets it
    // saved all the same.
    const bool hasChanged = std::exchange(entry->second, value) != value || isNew;
    if (hasChanged && store.maySave) Log::Guard([&] { Save(store); });
}

}  // namespace Engine
