#pragma once

#include <optional>
#include <string>

namespace Engine {

enum class Reachability { None, CarrierData, LocalArea };

// What the machine says about itself, read at each call.
class DeviceInfo {
public:
    static std::string Model();
    static std::string Type() { return "Desktop"; }
    // Stays the same on one machine, and cannot be turned back into the machine's own id.
    static std::string UniqueIdentifier();
    static std::string OperatingSystem();
    // From 0 to 1; -1 without a battery.
    static float BatteryLevel();
    static bool HasGyroscope() { return false; }

    // Any interface that is up counts, also the loopback: a desktop game's servers may be on the same machine.
    static Reachability Network();
    // For an application side that knows better. Nothing goes back to asking the system.
    static void SetNetwork(std::optional<Reachability> reachability);
};

}  // namespace Engine
