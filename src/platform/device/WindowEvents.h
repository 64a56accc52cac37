#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/input/Input.h"

union SDL_Event;

namespace Device {

// Turns a window's events into the engine's input, pausing and quitting.
class WindowEvents {
public:
    // `windowSize` is in the units of the mouse's positions, which need not be pixels.
    void Handle(const SDL_Event& event, Runtime::Vector2 windowSize);

private:
    void HandleFinger(const SDL_Event& event, Engine::TouchPhase phase);

    // The system's id of the finger that has each touch id.
    std::vector<std::optional<int64_t>> mFingers;
};

}  // namespace Device
