#include "orvik/upgrade/UpgradeThread.h"

#include "orvik/core/Debugger.h"

namespace Orvik {
namespace {

// The frames have nothing to do but show the job's progress. Those that never sleep would otherwise race past it.
constexpr std::chrono::milliseconds kWaitEachFrame{20};

}  // namespace

bool UpgradeThread::start(INVOKE_VOID Func) {
    if (!EndsWithin({})) return false;
    mStop = {};
    mJob = std::async(std::launch::async, thread_run, std::move(Func));
    return true;
}

int UpgradeThread::thread_run(const INVOKE_VOID& job) {
    int code = kError;
    Debugger::Guard([&] { code = job(); });
    return code;
}

Routine UpgradeThread::check_run_end() const {
    while (!EndsWithin(kWaitEachFrame)) co_await NextFrame();
}

bool UpgradeThread::EndsWithin(std::chrono::milliseconds patience) const {
    return !mJob.valid() || mJob.wait_for(patience) == std::future_status::ready;
}

void UpgradeThread::Stop() {
    mStop.request_stop();
    if (mJob.valid()) mJob.wait();
}

}  // namespace Orvik
