#pragma once

#include <string>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Engine {

// None ends in a separator.
struct ApplicationPaths {
    // The application package: a zip file.
    std::string package;
    // Read-only data that came with the package.
    std::string packagedData;
    std::string persistent;
    std::string temporaryCache;
};

// The running application as the device sees it.
class Application {
public:
    // The phone's application side: takes a method's name and its argument.
    using Host = Delegate<void(const std::string& method, const std::string& argument)>;

    // Set once, before the first scene is loaded.
    static const ApplicationPaths& Paths();
    static void SetPaths(ApplicationPaths paths);

    // Frames a second; -1 for as many as the display takes.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Tells every awake component, when the state changes.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Asks whoever runs the frames to stop after this one. Safe in a signal handler.
    static void Quit();
    static bool IsQuitRequested();
    // How often Quit() was called, so that a wait can tell a request made while it waited.
    static int QuitRequests();
    // Tells every awake component that the application quits; once.
    static void Shutdown();

    static void SetHost(Host host);
    // Throws when the device has no application side.
    static void CallHost(const std::string& method, const std::string& argument);
    // The way back: at the start of the next frame, calls `method` of the components of the object named `receiver`.
    static void PostHostMessage(std::string receiver, std::string method, std::string text);
    static void DeliverHostMessages();
};

}  // namespace Engine
