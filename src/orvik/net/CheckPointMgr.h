#pragma once

#include <string>
#include <vector>

#include "orvik/core/Lifecycle.h"

namespace Orvik {

// Posts analytics records to the address in the settings. Nobody waits for a reply, or reads one.
class CheckPointMgr : public Object, public IManager {
public:
    static CheckPointMgr& GetInstance();

    // The record that says which device has reached the stage `operaId`.
    void SendCreateDot(const std::string& operaId);
    // Only warns while there is no address, which is always so before OnStart.
    void Send(const std::string& pointData);

    void OnStart() override;

private:
    // "key=value," for each pair.
    static std::string serialDictionary(const std::vector<std::pair<std::string, std::string>>& map);

    std::string mCheckPointURL;
};

}  // namespace Orvik
