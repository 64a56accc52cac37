#pragma once

#include <string>

#include "platform/runtime/Object.h"

namespace Device {

// On a phone the engine runs inside an application, which takes calls from the game and sends it text messages. This
// plays that application on the desktop, for as long as it lives.
class ApplicationSide : public Runtime::Object {
public:
    // Messages go to `method` of the components of the scene object named `receiver`.
    ApplicationSide(std::string receiver, std::string method);

    // Arrives at the start of the next frame.
    void Send(std::string message) const;

private:
    void onHostCall(const std::string& method, const std::string& argument);

    std::string mReceiver;
    std::string mMethod;
};

}  // namespace Device
