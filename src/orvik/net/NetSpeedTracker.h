#pragma once

#include <atomic>
#include <unordered_map>

#include "platform/runtime/Clock.h"

namespace Orvik {

// Times the way from a request to the reply with its correlation code. The code 0 is never timed. Start and Stop need
// a common lock; any thread may read the result.
class NetSpeedTracker {
public:
    // A code that is already waiting keeps its first time.
    void Start(int32_t unicode) {
        if (unicode != 0) mDicTrackData.try_emplace(unicode, Runtime::Clock::RealTickCount());
    }

    void Stop(int32_t unicode) {
        if (const auto sent = mDicTrackData.extract(unicode)) {
            mSpeed = Runtime::Clock::TicksBetween(Runtime::Clock::RealTickCount(), sent.mapped());
        }
    }

    // The last round trip in milliseconds.
    int32_t Speed() const { return mSpeed; }

private:
    std::unordered_map<int32_t, int32_t> mDicTrackData;
    std::atomic<int32_t> mSpeed = 0;
};

}  // namespace Orvik
