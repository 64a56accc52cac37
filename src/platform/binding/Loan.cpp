/*
 * Runs a job on a thread of its own and hands it turns by a deadline, with one mutex and one
 * condition variable guarding the shared flags and the deadline.
 */
#include "platform/binding/Loan.h"

#include "platform/engine/Log.h"

namespace Binding {
namespace {

using std::chrono::steady_clock;

thread_local bool isWorker = false;

}  // namespace

void Loan::Begin(std::function<void()> job) {
    mIsOut = true;
    mEnded = mCalledIn = false;
    mWorker = std::thread([this, job = std::move(job)] {
        isWorker = true;
        Engine::Log::Guard(job);
        const std::scoped_lock locked(mLock);
        mEnded = true;
        mChanged.notify_all();
    });
}

void Loan::CallIn() {
    {
        const std::scoped_lock locked(mLock);
        mCalledIn = true;
        mChanged.notify_all();
    }
    // Joined after the lock is released, since the worker needs that lock to report its end.
    mWorker.join();
    mIsOut = false;
}

bool Loan::Await(std::chrono::milliseconds longest) {
    {
        std::unique_lock locked(mLock);
        mTurnsEnd = steady_clock::now() + longest;
        mChanged.notify_all();
        // Returning needs the lock back, so a turn still in progress at the deadline is finished
        // first, and Await can take longer than asked.
        if (!mChanged.wait_until(locked, mTurnsEnd, [this] { return mEnded; })) return false;
    }
    CallIn();
    return true;
}

std::unique_lock<std::mutex> Loan::TakeTurn() {
    std::unique_lock locked(mLock);
    // Going by the clock keeps a busy worker from holding the main thread off the lock.
    mChanged.wait(locked, [this] { return mCalledIn || steady_clock::now() < mTurnsEnd; });
    if (mCalledIn) throw Runtime::Error("the scripts are being closed");
    return locked;
}

bool Loan::IsWorker() {
    return isWorker;
}

}  // namespace Binding
