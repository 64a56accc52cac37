#pragma once

#include <functional>
#include <future>
#include <stop_token>

#include "platform/engine/scene/Routine.h"

namespace Orvik {

// Runs one job at a time away from the main thread, to which everything here but StopToken belongs.
class UpgradeThread {
public:
    using INVOKE_VOID = std::function<int()>;

    // The results of a job that threw, and of one that gave up because it was told to.
    static constexpr int kError = -100;
    static constexpr int kStopped = -101;

    ~UpgradeThread() { Stop(); }

    // False while a job runs.
    bool start(INVOKE_VOID Func);
    template <class Job, class Parameter>
    bool start(Job Func, Parameter e) {
        return start(std::bind_front(std::move(Func), std::move(e)));
    }

    Engine::Routine check_run_end() const;
    // Of the job that has ended.
    int retcode() const { return mJob.valid() ? mJob.get() : 0; }

    // Tells the job to give up, and returns when it has.
    void Stop();
    std::stop_token StopToken() const { return mStop.get_token(); }

private:
    static int thread_run(const INVOKE_VOID& job);
    bool EndsWithin(std::chrono::milliseconds patience) const;

    std::stop_source mStop;
    std::shared_future<int> mJob;
};

}  // namespace Orvik
