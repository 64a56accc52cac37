#include "platform/device/ApplicationSide.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include "platform/engine/Application.h"

namespace Device {
namespace {

// Digits and dots only, such as "6.1.0": a message has no way to escape anything else.
std::string SystemVersion() {
    utsname system{};
    uname(&system);
    const std::string release = system.release;
    return release.substr(0, release.find_first_not_of("0123456789."));
}

}  // namespace

ApplicationSide::ApplicationSide(std::string receiver, std::string method)
    : mReceiver(std::move(receiver)), mMethod(std::move(method)) {
    Engine::Application::SetHost({this, &ApplicationSide::onHostCall});
}

void ApplicationSide::Send(std::string message) const {
    Engine::Application::PostHostMessage(mReceiver, mMethod, std::move(message));
}

// Every other call is for a vendor's services, of which a desktop has none.
void ApplicationSide::onHostCall(const std::string& method, const std::string&) {
    if (method == "onGameStart") {
        Send(fmt::format("ON_GAME_START;{{SYSTEM_VERSION={},EMULATOR=0,SAFE_OFFSET=0}}", SystemVersion()));
    }
}

}  // namespace Device
