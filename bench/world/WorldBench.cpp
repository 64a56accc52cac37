/*
 * Compares the path finder with a plain search on random maps, and measures how the cost of
 * walking avatars grows with their number and whether walking allocates. Each comparison goes
 * through pairs of work and preparation that are timed side by side. The path test adds up the
 * seconds of three maps before it takes a ratio, while the avatar test keeps one crowd and
 * switches members on and off.
 */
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
        const auto searching = [](const auto& search) -> Bench::Side {
            // Sixteen searches, with x = 0, 16, ... 240. The first runs from (0, 0) to (255, 255),
            // the last from (240, 0) to (15, 255).
            return {[=] {
                for (int x = 0; x < kSide; x += kSide / kSearches) search(x, 0, kSide - 1 - x, kSide - 1);
            }};
        };
        const Bench::Pair both = Bench::Seconds(searching([&](auto... ends) { Bench::Keep(plain.Find(ends...)); }),
                                                searching([&](auto... ends) { finder.FindingPath(ends..., path); }));
        // Sums rather than a mean of ratios, so a map that takes longer weighs more.
        plainSeconds += both.first;
        seconds += both.second;
    }
    Bench::Report("plain search / path finder, 256 x 256 cells", plainSeconds / seconds, Bench::AtLeast(2));
}

TEST_F(World, WalkingAvatars) {
    SpawnMap(Rows(100, std::string(100, '1')));
    std::vector<Vector3> laps;
    // x takes turns between 14 and 10, beginning with 14. The walkers spawn at the last point, x =
    // 10, so their first leg already has a length of 4.
    for (int i = 0; i < 200; ++i) laps.emplace_back(i % 2 ? 10 : 14, 0, 10);

    std::vector<Handle<SceneObject>> walkers;
    for (int i = 0; i < 1000; ++i) {
        AvatarController& walker = SpawnAvatar("walker", laps.back());
        AvatarMotion& motion = walker.Motion();
        motion.UseAction = motion.UseStateTrack = true;
        motion.AddSubPathPoint(laps, {});
        walkers.emplace_back(&walker.sceneObject());
    }
    const auto frames = [] { Step(40); };
    // The first `count` walk; the others are inactive.
    const auto walking = [&](size_t count) -> Bench::Side {
        return {frames, [&walkers, count] {
                    for (size_t i = 0; i < walkers.size(); ++i) walkers[i]->SetActive(i < count);
                    // Lets a second pass after the switch, so that what activation sets off is not
                    // timed.
                    StepSeconds(1);
                }};
    };

    // Ten times the avatars should cost about ten times as much; 12 leaves a fifth for noise.
    Bench::Report("1,000 walking avatars / 100", Bench::Seconds(walking(1000), walking(100), 20).Ratio(),
                  Bench::AtMost(12));
    // The timing may have left only 100 avatars active, so all are switched on again.
    walking(1000).prepare();
    Bench::Report("allocations while 1,000 avatars walk 40 frames", static_cast<double>(Bench::Allocations(frames)),
                  Bench::AtMost(0));
}

}  // namespace
}  // namespace Orvik
