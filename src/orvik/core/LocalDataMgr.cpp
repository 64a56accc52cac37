#include "orvik/core/LocalDataMgr.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/runtime/Files.h"

namespace Orvik {
namespace {

auto& stores = *new OrderedMap<std::string, ConfigFile>;

// Null when the name is refused.
ConfigFile* Read(const std::string& filename) {
    if (!stores.Find(filename)) {
        Debugger::Guard([&] {
            const std::string path = Files::JoinInside(GlobalSettings::LocalPath(), filename);
            stores[filename].open(path);
        });
    }
    return stores.Find(filename);
}

}  // namespace

LocalDataMgr& LocalDataMgr::GetInstance() {
    static auto& instance = *new LocalDataMgr;
    return instance;
}

void LocalDataMgr::SetValue(const std::string& filename, const std::string& section, const std::string& key,
                            const std::string& value) {
    if (const std::string name = ConfigFile::UnreadableName(section, key); !name.empty()) {
        return Debugger::Error("SetValue(\"" + filename + "\"): " + name +
                               " would not read back, so nothing is stored");
    }
    if (ConfigFile* store = Read(filename)) store->SetString(section, key, value);
}

std::string LocalDataMgr::GetValue(const std::string& filename, const std::string& section, const std::string& key) {
    const ConfigFile* store = Read(filename);
    return store ? store->GetString(section, key, "") : "";
}

void LocalDataMgr::RemoveValue(const std::string& filename, const std::string& section, const std::string& key) {
    if (ConfigFile* store = stores.Find(filename)) store->RemoveValue(section, key);
}

void LocalDataMgr::RemoveSection(const std::string& filename, const std::string& section) {
    if (ConfigFile* store = stores.Find(filename)) store->RemoveSection(section);
}

void LocalDataMgr::Save(const std::string& filename) {
    if (const ConfigFile* store = stores.Find(filename)) store->save();
}

void LocalDataMgr::SaveAll() {
    for (const auto& [filename, store] : stores) store.save();
}

void LocalDataMgr::DeleteFile(const std::string& filename) {
    Debugger::Guard([&] {
        const std::string path = Files::JoinInside(GlobalSettings::LocalPath(), filename);
        if (Files::Exists(path)) Files::Remove(path);
    });
}

void LocalDataMgr::OnStart() {
    GHelper::CheckDirectoryExist(GlobalSettings::LocalPath(), true);
}

void LocalDataMgr::OnApplicationPause(bool state) {
    if (state) SaveAll();
}

}  // namespace Orvik
