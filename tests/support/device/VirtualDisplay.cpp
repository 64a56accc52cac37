/*
 * Gives a test its own Xvfb process and drives the windows in it. The constructor waits for the
 * server's display number on a pipe and only then sets DISPLAY, so windows must be opened after
 * it. The destructor ends the server and waits for it, which leaves no zombie.
 */
#include "support/device/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/runtime/Error.h"

// Last, because its macros clash with names in the other headers.
#include <X11/Xlib.h>

namespace Device {

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display, and writes its number here when it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw Runtime::IoError("Cannot make a pipe");
    const std::string writingEnd = std::to_string(ends[1]);
    mServer = fork();
    if (mServer < 0) throw Runtime::IoError("Cannot start a process");
    if (mServer == 0) {
        // The server goes too when the test dies without reaching the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", "1280x720x24", "-noreset", nullptr);
        // Skips the exit handlers and buffers that the fork copied from the test.
        _exit(1);
    }
    // With this copy open, the read below would wait forever for a server that failed to start.
    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw Runtime::IoError("Xvfb did not start");
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    kill(mServer, SIGTERM);
    waitpid(mServer, nullptr, 0);
}

void VirtualDisplay::Act(const std::string& command) {
    EXPECT_EQ(std::system(("xdotool " + command).c_str()), 0) << command;
}

void VirtualDisplay::CloseWindow() {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent request{.xclient = {.type = ClientMessage, .format = 32}};
    int revertsTo = 0;
    XGetInputFocus(display, &request.xclient.window, &revertsTo);
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, request.xclient.window, False, NoEventMask, &request);
    // Xlib buffers the event; closing the connection sends it.
    XCloseDisplay(display);
}

}  // namespace Device
