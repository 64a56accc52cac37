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

    const double idle = Bench::Seconds(frames, 25);
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("still").AddComponent<ScriptComponent>();
    Step(2);
    Bench::Report("frame with 10,000 components without callbacks / idle frame", Bench::Seconds(frames, 25) / idle,
                  Bench::AtMost(1.1));
}

double SecondsToRun(int timers) {
    Timer timer;
    for (int i = 0; i < timers; ++i)
        timer.Add(
            1, [](const Value& id) { Bench::Keep(id); }, false, -1);
    const auto frames = [&] {
        for (int frame = 0; frame < 32; ++frame) timer.Run(1.f / 30, 1.f / 30);
    };
    return Bench::Seconds(frames, 100);
}

TEST_F(Core, Timers) {
    Bench::Report("10,000 timers / 1,000 timers", SecondsToRun(10'000) / SecondsToRun(1'000), Bench::AtMost(12));
}

double SecondsToPush(int held) {
    TUniqueTable<Ref<Object>> table;
    for (int i = 0; i < held; ++i) table.Push(New<Object>());
    return Bench::Seconds([&] {
        for (int i = 0; i < 100'000; ++i) table.Remove(table.Push(New<Object>()));
    });
}

TEST_F(Core, HandleTable) {
    Bench::Report("TUniqueTable::Push among 100,000 / among 100", SecondsToPush(100'000) / SecondsToPush(100),
                  Bench::AtMost(1.5));
}

}  // namespace
}  // namespace Orvik
