/*
 * Answers questions about the machine from Linux's /sys and /etc files, uname and the list of
 * network interfaces, with a fallback where a source may be absent. The one thing remembered is a
 * network state set from outside.
 */
#include "platform/engine/DeviceInfo.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

#include "platform/runtime/Numbers.h"

namespace Engine {
namespace {

std::optional<Reachability> reportedNetwork;

// A file that cannot be opened gives an empty string, which callers take as "not known".
std::string FirstLine(const char* path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

utsname System() {
    // Zeroed first, so the fields are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string DeviceInfo::Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? System().machine : product;
}

std::string DeviceInfo::UniqueIdentifier() {
    const std::string machine = FirstLine("/etc/machine-id") + System().nodename;
    const std::hash<std::string> hash;
    // Hashes the text twice, with the constant at opposite ends, for two halves of 16 hex digits.
    // Changing the constant or the order changes the identifier of every machine.
    return fmt::format("{:016x}{:016x}", hash("orvik" + machine), hash(machine + "orvik"));
}

std::string DeviceInfo::OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

float DeviceInfo::BatteryLevel() {
    const auto percent = Runtime::ParseFloat(FirstLine("/sys/class/power_supply/BAT0/capacity"));
    // The file holds a percentage: "87" gives 0.87.
    return percent ? *percent / 100 : -1;
}

Reachability DeviceInfo::Network() {
    // A state that was set wins over whatever the interfaces say.
    if (reportedNetwork) return *reportedNetwork;
    ifaddrs* interfaces = nullptr;
    // A sandbox may hide the interfaces and still let connections through.
    if (getifaddrs(&interfaces) != 0) return Reachability::LocalArea;
    bool anyUp = false;
    for (const ifaddrs* one = interfaces; one; one = one->ifa_next) anyUp |= (one->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp ? Reachability::LocalArea : Reachability::None;
}

void DeviceInfo::SetNetwork(std::optional<Reachability> reachability) {
    reportedNetwork = reachability;
}

}  // namespace Engine
