/*
 * Keeps handed-back objects in groups, each in a node with a time stamp and a delay. Add fills a
 * node from a buffer of spare ones, Take empties it and returns it there, and both Pop and the
 * sweep go through Take. Run triggers the sweep by game time, while age counts by the clock.
 */
#include "orvik/resources/AutoReleaseObjectPool.h"

#include <fmt/core.h>

#include "orvik/core/GHelper.h"
#include "platform/runtime/Clock.h"

namespace Orvik {

bool AutoReleaseObjectPool::ReleaseObjectNode::HasOutlived(int life) const {
    // Adds in 64 bits, so a large life cannot overflow. A life of 50000 with a delay of 2000 ends
    // only after more than 52000 milliseconds.
    return Clock::TicksBetween(Clock::TickCount(), Timestamp) > int64_t{life} + Delay;
}

AutoReleaseObjectPool::AutoReleaseObjectPool(float gcTickDuration, int objectLife, DelegateMethod releaseMethod)
    : mTickDuration(gcTickDuration), mObjectLife(objectLife) {
    SetObjectReleaseMethod(std::move(releaseMethod));
}

void AutoReleaseObjectPool::Add(const Value& group, const Value& target, int delay) {
    const NodeCollector* parked = mPool.GetNodeCollector(group);
    // Parking one object twice would let two callers get it.
    if (target.IsNull() || (parked && parked->Find(target))) return;
    if (mStackNodeBuffer.empty()) mStackNodeBuffer.push_back(New<ReleaseObjectNode>());
    ReleaseObjectNode& node = *mStackNodeBuffer.back();
    node.SetRefer(target);
    node.Timestamp = Clock::TickCount();
    node.Delay = delay;
    mPool.Push(group, &node);
    // The buffer lets go only after the push, as it may hold the node's last reference.
    mStackNodeBuffer.pop_back();
}

Value AutoReleaseObjectPool::Pop(const Value& groupType) {
    const NodeCollector* parked = mPool.GetNodeCollector(groupType);
    auto* newest = parked ? As<ReleaseObjectNode>(parked->Next()) : nullptr;
    return newest ? Take(*newest) : ObjectPool::Pop(groupType);
}

Value AutoReleaseObjectPool::Take(ReleaseObjectNode& node) {
    Value object = node.Refer();
    mStackNodeBuffer.emplace_back(&node);
    node.Break();
    node.Dispose();
    return object;
}

void AutoReleaseObjectPool::Relese(int outDatedDuration) {
    // Taken out first, since the callback may use the pool.
    Value::Array released;
    for (const auto& [name, group] : mPool.Pool()) {
        group->Walk<ReleaseObjectNode>([&](ReleaseObjectNode& node) {
            if (node.HasOutlived(outDatedDuration)) released.push_back(Take(node));
        });
    }
    for (const Value& object : released) GHelper::SafeCallDelegateMethod(mObjectReleaseMethod, object);
}

void AutoReleaseObjectPool::Run(float deltaTime, float /*unscaleDeltaTime*/) {
    if (GHelper::TickTime(mTickbuffer, mTickDuration, deltaTime)) Relese(mObjectLife);
}

std::string AutoReleaseObjectPool::ToString() const {
    return fmt::format("[{}/{}] \n{}", ToInt(mTickbuffer), ToInt(mTickDuration), ObjectPool::ToString());
}

}  // namespace Orvik
