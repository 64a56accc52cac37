#pragma once

#include <chrono>
#include <thread>

namespace Testing {

// Asks `isMet` until it says yes, or until so long has passed that it never will: `ASSERT_TRUE(WaitFor(...))`.
// The condition may itself step a frame.
template <class Condition>
[[nodiscard]] bool WaitFor(Condition isMet, std::chrono::seconds patience = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!isMet()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Testing
