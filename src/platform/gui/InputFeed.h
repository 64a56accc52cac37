#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "platform/engine/input/Input.h"

namespace Gui {

// Hands the engine's input to the GUI library, which knows one pointer and takes one key a frame.
class InputFeed {
public:
    // Once in each frame that has a pass.
    void Feed();

private:
    void FeedTouch(bool wasShown);
    void FeedTyping();

    std::optional<int> mLastFrame;
    std::optional<int> mFinger;
    std::deque<std::variant<std::string, Engine::Key>> mTyped;
};

}  // namespace Gui
