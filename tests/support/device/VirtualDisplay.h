#pragma once

#include <sys/types.h>

#include <string>

namespace Device {

// An X server of the test's own, which DISPLAY names from now on, also for child processes.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Acts as the user would: the arguments of an xdotool command, which must succeed.
    static void Act(const std::string& command);
    // Asks the window that has the focus to close, as its close button would.
    static void CloseWindow();

private:
    pid_t mServer = 0;
};

}  // namespace Device
