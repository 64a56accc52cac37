#include "orvik/core/TickTracker.h"

#include <fmt/format.h>

#include "platform/runtime/Clock.h"

namespace Orvik {

int TickTracker::Start() {
    return Runtime::Clock::TickCount();
}

void TickTracker::End(int last, const std::string& info) {
    AddInfo(fmt::format("{}  |\t{}", info, Runtime::Clock::TicksBetween(Start(), last)));
}

void TickTracker::AddInfo(std::string info) {
    const std::scoped_lock locked(mLock);
    mTrackInfo.push_back(std::move(info));
    if (mTrackInfo.size() > mCapacity) mTrackInfo.pop_front();
}

std::string TickTracker::ToString() const {
    const std::scoped_lock locked(mLock);
    return fmt::format("{}\n", fmt::join(mTrackInfo, "\n"));
}

}  // namespace Orvik
