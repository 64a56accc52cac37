#pragma once

#include <optional>

#include "platform/runtime/ValueTypes.h"

namespace Testing {

// An .ogv file of 60 by 40 pixels at 10 frames a second. Its upper half is red for the first half of the time and blue
// for the second; its lower half is white. Its sound is a tone of amplitude 0.5.
struct TestVideo {
    Runtime::Bytes Encode() const;

    int frames = 10;
    bool hasSound = true;
    // The file loads, but fails when it is played up to this frame.
    std::optional<int> brokenFrame;
};

}  // namespace Testing
