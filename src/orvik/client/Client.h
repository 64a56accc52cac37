#pragma once

namespace Orvik {

// Puts the framework's floors together. The engine's paths must be set and its built-in resources mounted.
class Client {
public:
    // The scene object, and its operation, to which the phone's application side sends its messages.
    static constexpr const char* kRootName = "GameMain";
    static constexpr const char* kMessageOperation = "SDKEventMsgReceiver";

    // Plugs the upper floors into the core's Ports. Nothing may have been logged before.
    static void Wire();
    // Loads the first scene, whose root component starts the game in the next frames. False when there is none.
    static bool Launch();
};

}  // namespace Orvik
