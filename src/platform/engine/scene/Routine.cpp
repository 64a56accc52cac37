/*
 * Drives started coroutines from one list: Start takes the first step at once, and ResumeAll steps
 * those whose wait is over. Awaiting a routine makes it the innermost of its run, and when it
 * ends, the same Step goes on with its awaiter. A Wait ends the step instead.
 */
#include "platform/engine/scene/Routine.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/runtime/WalkList.h"

namespace Engine {
namespace {

WalkList<Ref<RunningRoutine>>& running = *new WalkList<Ref<RunningRoutine>>;

}  // namespace

void Routine::Discard() {
    if (mCoroutine) std::exchange(mCoroutine, {}).destroy();
}

void Routine::promise_type::Awaited::await_resume() const {
    // An error of the awaited routine surfaces in its awaiter, which may catch it; otherwise it
    // climbs to the outermost routine, where Step logs it.
    if (const auto& error = routine.mCoroutine.promise().mError) std::rethrow_exception(error);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    mRun->mWaiting = true;
    mRun->mSecondsLeft = wait.seconds;
    return {};
}

Routine::promise_type::Awaited Routine::promise_type::await_transform(Routine routine) {
    mRun->Enter(routine.mCoroutine);
    return {std::move(routine)};
}

RunningRoutine::RunningRoutine(Routine routine, const Behaviour& owner) : mRoutine(std::move(routine)), mOwner(&owner) {
    Enter(mRoutine.mCoroutine);
}

RoutineHandle RunningRoutine::Start(Routine routine, const Behaviour& owner) {
    const Ref<RunningRoutine> run = New<RunningRoutine>(std::move(routine), owner);
    running.Add(run);
    run->Step();
    return run;
}

void RunningRoutine::StopAll(const Behaviour& owner) {
    running.Walk([&](RunningRoutine* run) {
        if (run->mOwner == &owner) run->Stop();
    });
}

void RunningRoutine::ResumeAll() {
    running.Walk([](RunningRoutine* run) {
        // Start has already stepped a routine that began in this frame.
        if (run->mLastFrame == Time::FrameCount()) return;
        run->mSecondsLeft -= Time::DeltaTime();
        // The allowance keeps ten frames of 0.1 s from falling short of a second.
        if (!(run->mSecondsLeft > 1e-6)) run->Step();
    });
}

void RunningRoutine::Stop() {
    // The list may hold the last other reference, so this one keeps the object alive to the end of
    // the method.
    const Ref<RunningRoutine> self = this;
    Expire();
    running.Remove(self);
    // A running coroutine cannot be destroyed. When stopped from inside, it runs to its next
    // suspension, and Step then calls Stop again to discard it.
    if (!mStepping) mRoutine.Discard();
}

void RunningRoutine::Enter(Routine::Coroutine coroutine) {
    coroutine.promise().mRun = this;
    coroutine.promise().mAwaiter = std::exchange(mInnermost, coroutine);
}

void RunningRoutine::Step() {
    mLastFrame = Time::FrameCount();
    mWaiting = false;
    mStepping = true;
    while (IsAlive() && mInnermost && !mWaiting) {
        mInnermost.resume();
        // The outermost routine has no awaiter, so its end leaves mInnermost null and finishes the
        // loop.
        if (mInnermost.done()) mInnermost = mInnermost.promise().mAwaiter;
    }
    mStepping = false;

    if (const auto error = mRoutine.mCoroutine.promise().mError) Log::Guard([&] { std::rethrow_exception(error); });
    if (!IsAlive() || !mInnermost) Stop();
}

}  // namespace Engine
