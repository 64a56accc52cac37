#include "orvik/core/Timer.h"

#include <cmath>
#include <exception>

namespace Orvik {

void TimerNode::Reset(float duration, DelegateMethod eCall, bool bingoreTimeScale, int times) {
    static int lastId = 0;
    mId = ++lastId;
    mTimerCallback = std::move(eCall);
    mTimes = times;
    mCurrentTimes = 0;
    mDuration = std::abs(duration);
    mTime = 0;
    mIngoreTimeScale = bingoreTimeScale;
    IsActive = true;
    IsOver = false;
}

void TimerNode::Run(float deltaTime, float unscaleDeltaTime) {
    if (!IsActive || IsOver) return;
    if (mTimes != 0) {
        mTime += mIngoreTimeScale ? unscaleDeltaTime : deltaTime;
        if (!(mTime > mDuration)) return;
        try {
            mTimerCallback.CallIfSet(mId);
        } catch (const std::exception&) {
            // A firing that raised is done all the same, or the timer would raise again at every run.
            CountFiring();
            throw;
        }
    }
    CountFiring();
}

void TimerNode::CountFiring() {
    if (mTimes != 0) {
        ++mCurrentTimes;
        mTime = 0;
    }
    if (mCurrentTimes == mTimes) {
        mTimerCallback = nullptr;
        IsOver = true;
    }
}

void TimerNode::Dispose() {
    mTimerCallback = nullptr;
    Node::Dispose();
}

int Timer::Add(float duration, DelegateMethod finishEvent, bool ingoreTimeScale, int times) {
    const Ref<TimerNode> node = createTimerNode(duration, std::move(finishEvent), ingoreTimeScale, times);
    mTimerNodeCollector.InsertTail(node);
    return node->ID();
}

void Timer::Remove(int timerID) {
    if (TimerNode* node = FindTimerNode(timerID)) node->IsOver = true;
}

void Timer::Pause(int timerID) {
    if (TimerNode* node = FindTimerNode(timerID)) node->IsActive = false;
}

void Timer::Start(int timerID) {
    if (TimerNode* node = FindTimerNode(timerID)) node->IsActive = true;
}

TimerNode* Timer::FindTimerNode(int timerID) const {
    return mTimerNodeCollector.FindIf<TimerNode>([&](const TimerNode& node) { return node.ID() == timerID; });
}

void Timer::Run(float deltaTime, float unscaleDeltaTime) {
    mTimerNodeCollector.Walk<TimerNode>([&](TimerNode& node) {
        node.Run(deltaTime, unscaleDeltaTime);
        if (!node.IsOver) return;
        node.Dispose();
        mTimerNodeBuffer.emplace_back(&node);
    });
}

Ref<TimerNode> Timer::createTimerNode(float duration, DelegateMethod finishEvent, bool ingoreTimeScale, int times) {
    if (mTimerNodeBuffer.empty()) return New<TimerNode>(duration, std::move(finishEvent), ingoreTimeScale, times);
    Ref<TimerNode> node = std::move(mTimerNodeBuffer.back());
    mTimerNodeBuffer.pop_back();
    node->SetRefer(node);
    node->Reset(duration, std::move(finishEvent), ingoreTimeScale, times);
    return node;
}

}  // namespace Orvik
