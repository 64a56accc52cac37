#pragma once

#include "orvik/core/Lifecycle.h"
#include "orvik/core/ObjectPool.h"

namespace Orvik {

// Parks objects that were handed back, so that the next load of the same name is free.
// An object that nobody takes within its life goes to the release callback, whose errors are logged. Main thread only.
class AutoReleaseObjectPool : public ObjectPool, public IRunable {
public:
    AutoReleaseObjectPool(float gcTickDuration, int objectLife, DelegateMethod releaseMethod);

    // `delay` is extra life in milliseconds. An object already parked keeps its first time stamp.
    void Add(const Value& group, const Value& target, int delay = 0);
    Value Pop(const Value& groupType) override;

    // Releases what has waited longer than that many milliseconds and its own delay.
    void Relese(int outDatedDuration);
    void ReleaseAll() { Clear(); }

    // Seconds of game time between two sweeps.
    float GCTickDuration() const { return mTickDuration; }
    void SetGCTickDuration(float seconds) { mTickDuration = seconds; }
    // Milliseconds of real time.
    int ObjectLife() const { return mObjectLife; }
    void SetObjectLife(int milliseconds) { mObjectLife = milliseconds; }

    void Run(float deltaTime, float unscaleDeltaTime) override;
    std::string ToString() const override;

private:
    struct ReleaseObjectNode : Node {
        bool HasOutlived(int life) const;

        int Timestamp = 0;
        int Delay = 0;
    };

    // Gives what was parked, and keeps the node for another.
    Value Take(ReleaseObjectNode& node);

    float mTickDuration;
    float mTickbuffer = 0;
    int mObjectLife;
    std::vector<Ref<ReleaseObjectNode>> mStackNodeBuffer;
};

}  // namespace Orvik
