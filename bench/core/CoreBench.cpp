/*
 * Checks that the cost of a frame, of timers and of the handle table doesn't grow faster than it
 * should with what they hold. Each timed case runs the same work over a large and a small
 * population and limits the ratio of the two.
 */
#include "Bench.h"
#include "orvik/core/TUniqueTable.h"
#include "orvik/core/Timer.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using Core = CoreTest;

TEST_F(Core, IdleFrame) {
    const auto frames = [] { Step(100'000); };
    Step(2);
    Bench::Report("allocations in 100,000 idle frames", static_cast<double>(Bench::Allocations(frames)),
                  Bench::AtMost(0));

    std::vector<Handle<SceneObject>> still;
    const auto add = [&] {
        // `destroy` has emptied the list by the next round, so this makes all 10,000 anew. The
        // steps after it keep the components' first frames off the clock.
        while (still.size() < 10'000)
            still.emplace_back(&SceneObject::Create("still"))->AddComponent<ScriptComponent>();
        Step(2);
    };
    const auto destroy = [&] {
        // The exchange leaves `still` empty, which is what makes `add` fill it again.
        for (SceneObject* each : std::exchange(still, {})) each->Destroy();
        Step(2);
    };
    Bench::Report("frame with 10,000 components without callbacks / idle frame",
                  Bench::Seconds({frames, add}, {frames, destroy}, 25).Ratio(), Bench::AtMost(1.1));
}

// 32 frames of that many endless timers.
Bench::Side Running(Timer& timer, int timers) {
    // The 32 frames of 1/30 add up to about 1.07, just over the interval of 1 given here. The
    // timer is held by reference and must outlive the Side.
    for (int i = 0; i < timers; ++i)
        timer.Add(
            1, [](const Value& id) { Bench::Keep(id); }, false, -1);
    return {[&timer] {
        for (int frame = 0; frame < 32; ++frame) timer.Run(1.f / 30, 1.f / 30);
    }};
}

TEST_F(Core, Timers) {
    Timer many, few;
    Bench::Report("10,000 timers / 1,000 timers",
                  Bench::Seconds(Running(many, 10'000), Running(few, 1'000), 100).Ratio(), Bench::AtMost(12));
}

Bench::Side Pushing(TUniqueTable<Ref<Object>>& table, int held) {
    for (int i = 0; i < held; ++i) table.Push(New<Object>());
    return {[&table] {
        // Each object is removed as soon as it is pushed, so the table stays at `held` entries
        // throughout. A Push that searched the entries would show in the ratio.
        for (int i = 0; i < 100'000; ++i) table.Remove(table.Push(New<Object>()));
    }};
}

TEST_F(Core, HandleTable) {
    TUniqueTable<Ref<Object>> crowded, sparse;
    Bench::Report("TUniqueTable::Push among 100,000 / among 100",
                  Bench::Seconds(Pushing(crowded, 100'000), Pushing(sparse, 100)).Ratio(), Bench::AtMost(1.5));
}

}  // namespace
}  // namespace Orvik
