#pragma once

#include <deque>
#include <mutex>
#include <string>

namespace Orvik {

// The last few lines of a timing record. Any thread may use it.
class TickTracker {
public:
    explicit TickTracker(size_t queueCount) : mCapacity(queueCount) {}

    // The tick count to give to End.
    static int Start();
    // Adds `info` with the milliseconds since `last`.
    void End(int last, const std::string& info);
    void AddInfo(std::string info);

    // Oldest first, each with a line feed. One empty line while there is none.
    std::string ToString() const;

private:
    const size_t mCapacity;
    mutable std::mutex mLock;
    std::deque<std::string> mTrackInfo;
};

}  // namespace Orvik
