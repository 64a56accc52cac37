#pragma once

#include <string>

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
    std::string mCheckPointURL;
};

}  // namespace Orvik
