#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Binding {

// A worker thread that borrows something from the main thread, and must now and then do what only the main thread may.
// It does that in turns: stretches of time in which the main thread stands still inside Await.
class Loan {
public:
    void Begin(std::function<void()> job);
    // Refuses all further turns and waits for the job to end.
    void CallIn();
    bool IsOut() const { return mIsOut; }

    // For the main thread. Gives the worker turns for at most that long; true when the job has ended, and the loan with
    // it.
    bool Await(std::chrono::milliseconds longest);

    // For the worker. Waits for a turn, which lasts as long as the lock is held. Throws when the loan is called in.
    std::unique_lock<std::mutex> TakeTurn();
    static bool IsWorker();

private:
    std::mutex mLock;
    std::condition_variable mChanged;
    std::chrono::steady_clock::time_point mTurnsEnd;
    bool mIsOut = false;
    bool mEnded = false;
    bool mCalledIn = false;
    std::thread mWorker;
};

}  // namespace Binding
