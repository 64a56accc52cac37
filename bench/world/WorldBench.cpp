#include "Bench.h"
#include "support/world/PlainSearch.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using World = WorldTest;

TEST_F(World, PathSearch) {
    constexpr int kSide = 256, kSearches = 16;
    double plainSeconds = 0, seconds = 0;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::string states = RandomStates(kSide, kSide, 0.1 * seed, seed);
        PlainSearch plain(states, kSide);
        WalkGrid grid = GridOf(states, kSide);
        PathFinder finder;
        finder.OnInit(grid, kSide, kSide, AlgorithmType::Diagonal);
        CellPath path;

        // From the near edge to the far one, fanning out.
        const auto measure = [](const auto& search) {
            return Bench::Seconds([&] {
                for (int x = 0; x < kSide; x += kSide / kSearches) search(x, 0, kSide - 1 - x, kSide - 1);
            });
        };
        plainSeconds += measure([&](auto... ends) { Bench::Keep(plain.Find(ends...)); });
        seconds += measure([&](auto... ends) { finder.FindingPath(ends..., path); });
    }
    Bench::Report("plain search / path finder, 256 x 256 cells", plainSeconds / seconds, Bench::AtLeast(2));
}

TEST_F(World, WalkingAvatars) {
    SpawnMap(Rows(100, std::string(100, '1')));
    std::vector<Vector3> laps;
    for (int i = 0; i < 200; ++i) laps.emplace_back(i % 2 ? 10 : 14, 0, 10);

    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            AvatarMotion& motion = SpawnAvatar("walker", laps.back()).Motion();
            motion.UseAction = motion.UseStateTrack = true;
            motion.AddSubPathPoint(laps, {});
        }
        StepSeconds(1);
    };
    const auto frames = [] { Step(40); };

    add(100);
    const double hundred = Bench::Seconds(frames, 20);
    add(900);
    Bench::Report("1,000 walking avatars / 100", Bench::Seconds(frames, 20) / hundred, Bench::AtMost(12));
    Bench::Report("allocations while 1,000 avatars walk 40 frames", static_cast<double>(Bench::Allocations(frames)),
                  Bench::AtMost(0));
}

}  // namespace
}  // namespace Orvik
