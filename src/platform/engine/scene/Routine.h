#pragma once

#include <coroutine>
#include <exception>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Object.h"

namespace Engine {

class Behaviour;
class RunningRoutine;

// `co_await NextFrame()` and `co_await Seconds(2)`, in scaled time. Both go on in a later frame, after its Update.
struct Wait {
    float seconds = 0;
};
inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {seconds};
}

// Work spread over frames, written as a coroutine:
//
//     Routine Download(std::string url) {
//         WebFetch fetch(url);
//         while (!fetch.IsDone()) co_await NextFrame();
//         co_await Unpack(fetch.Bytes());
//     }
//
// Nothing runs until a component starts it or another routine awaits it. An awaited routine runs at once, its awaiter
// goes on as soon as it ends, and its errors are the awaiter's. Take parameters by value, and keep capturing lambdas
// and aggregate temporaries out of the co_await expression: g++ 12 miscompiles them there.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}
    ~Routine() { Discard(); }

private:
    friend class RunningRoutine;

    explicit Routine(Coroutine coroutine) : mCoroutine(coroutine) {}
    void Discard();

    Coroutine mCoroutine;
};

class Routine::promise_type {
public:
    struct Awaited {
        bool await_ready() const { return false; }
        void await_suspend(Coroutine) const {}
        void await_resume() const;

        Routine routine;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { mError = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    Awaited await_transform(Routine routine);

private:
    friend class RunningRoutine;

    RunningRoutine* mRun = nullptr;
    Coroutine mAwaiter;
    std::exception_ptr mError;
};

// A routine that was started, with those that it awaits. It ends, and its handles go empty, when it returns, fails
// (the error is logged) or is stopped.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine routine, const Behaviour& owner);

    // Runs the first step before it returns.
    static Handle<RunningRoutine> Start(Routine routine, const Behaviour& owner);
    static void StopAll(const Behaviour& owner);
    static void ResumeAll();

    // From inside the routine, its code runs on to the next co_await and no further.
    void Stop();

private:
    friend class Routine::promise_type;

    void Enter(Routine::Coroutine coroutine);
    void Step();

    Routine mRoutine;
    const Behaviour* mOwner;
    Routine::Coroutine mInnermost;
    bool mStepping = false;
    bool mWaiting = false;
    int mLastFrame = 0;
    double mSecondsLeft = 0;
};

using RoutineHandle = Handle<RunningRoutine>;

}  // namespace Engine
