#pragma once

#include "orvik/core/Lifecycle.h"
#include "orvik/core/NodeCollector.h"

namespace Orvik {

// One delayed or repeating callback. It fires when its counted time exceeds the duration, at most once a step, and
// then counts from 0 again.
class TimerNode final : public Node, public IRunable {
public:
    TimerNode() = default;
    TimerNode(float duration, DelegateMethod eCall, bool bingoreTimeScale, int times) {
        Reset(duration, std::move(eCall), bingoreTimeScale, times);
    }

    // Takes a new id. A negative `times` repeats without end.
    void Reset(float duration, DelegateMethod eCall, bool bingoreTimeScale, int times);
    void Run(float deltaTime, float unscaleDeltaTime) override;
    void Dispose() override;

    int ID() const { return mId; }
    float Duration() const { return mDuration; }
    int Times() const { return mTimes; }
    float Time() const { return mTime; }
    int CurrentTimes() const { return mCurrentTimes; }

    // False while paused.
    bool IsActive = false;
    bool IsOver = false;

private:
    // After a firing: counts it, and ends the timer once its count is used up.
    void CountFiring();

    DelegateMethod mTimerCallback;
    int mId = 0;
    int mTimes = 0;
    int mCurrentTimes = 0;
    float mDuration = 0;
    float mTime = 0;
    bool mIngoreTimeScale = false;
};

// Callbacks after a time, in the order in which they were added. Each is called with its id, which no other timer of
// the process has. A callback's error ends the run, and counts as that timer's firing all the same. Main thread only.
class Timer : public Object, public IRunable {
public:
    int Add(float duration, DelegateMethod finishEvent, bool ingoreTimeScale) {
        return Add(duration, std::move(finishEvent), ingoreTimeScale, 1);
    }
    int Add(float duration, DelegateMethod finishEvent, bool ingoreTimeScale, int times);

    // An id that no live timer has is ignored.
    void Remove(int timerID);
    void Pause(int timerID);
    void Start(int timerID);
    TimerNode* FindTimerNode(int timerID) const;

    void Run(float deltaTime, float unscaleDeltaTime) override;
    // Forgets the finished timers that are kept for reuse.
    void ClearTimeNodeBuffer() { mTimerNodeBuffer.clear(); }

private:
    Ref<TimerNode> createTimerNode(float duration, DelegateMethod finishEvent, bool ingoreTimeScale, int times);

    NodeCollector mTimerNodeCollector;
    std::vector<Ref<TimerNode>> mTimerNodeBuffer;
};

}  // namespace Orvik
