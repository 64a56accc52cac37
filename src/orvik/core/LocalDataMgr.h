#pragma once

#include "orvik/core/ConfigFile.h"
#include "orvik/core/Lifecycle.h"

namespace Orvik {

// The scripts' own small data, in INI files under GlobalSettings::LocalPath. A file is read at its first GetValue or
// SetValue, and written on request, on pause and on quit. A name that leads out of the folder is refused.
class LocalDataMgr : public Object, public IManager {
public:
    static LocalDataMgr& GetInstance();

    void SetValue(const std::string& filename, const std::string& section, const std::string& key,
                  const std::string& value);
    // Empty when there is none.
    std::string GetValue(const std::string& filename, const std::string& section, const std::string& key);

    // These three do nothing for a file that has not been read.
    void RemoveValue(const std::string& filename, const std::string& section, const std::string& key);
    void RemoveSection(const std::string& filename, const std::string& section);
    void Save(const std::string& filename);
    void SaveAll();
    // What was read from the file stays, and is written again by the next save.
    void DeleteFile(const std::string& filename);

    void OnStart() override;
    void OnApplicationPause(bool state) override;
    void OnApplicationQuit() override { SaveAll(); }
};

}  // namespace Orvik
