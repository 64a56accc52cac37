#pragma once

#include <string>

namespace Engine {

// Small texts that outlast the run, in one readable file in the persistent folder: no place for a secret. A file
// that cannot be read or written is logged, and the values then last for the run only. Main thread only.
class PlayerSettings {
public:
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    // A change is saved at once.
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace Engine
