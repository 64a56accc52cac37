/*
 * Feeds time steps to an effect's clock and records the progress it hands to onRun. A table lists
 * the steps and the expected progress for the play modes, including delays and overshooting steps.
 */
#include "orvik/world/effects/BaseEffect.h"

#include <gmock/gmock.h>

namespace Orvik {
namespace {

using enum BaseEffect::EffectModeType;

// Lies outside the range 0 to 1, so it marks a step in which onRun was not called.
constexpr float kIdle = -1;

struct Probe : BaseEffect {
    void onRun(float progress) override { heard = progress; }
    float heard = kIdle;
};

TEST(EffectClock, TurnsTimeIntoProgress) {
    struct Case {
        const char* story;
        BaseEffect::EffectModeType mode;
        float delay, duration;
        std::vector<float> steps, progress;
    };
    // In the first row a step of 3 only uses up the delay of 1; its surplus is lost, so the next
    // step of 1 gives 1 / 2 = 0.5 and not 1.
    const Case cases[] = {
        {"what overshoots the delay is dropped", Once, 1, 2, {3, 1, 5, 1}, {kIdle, 0.5, 1, kIdle}},
        {"no duration", Once, 0, 0, {0, 1}, {1, kIdle}},
        {"a loop waits every time", Loop, 1, 2, {1, 1, 1, 1, 1}, {kIdle, 0.5, 1, kIdle, 0.5}},
        {"there and back", PingPong, 0, 2, {1, 3, 1, 3, 1}, {0.5, 1, 0.5, 0, 0.5}},
        {"a pause at the turn", PingPong, 0, 2, {2, 0, 1}, {1, 1, 0.5}},
    };
    for (const Case& row : cases) {
        Probe player;
        player.modeType = row.mode;
        player.delay = row.delay;
        player.duration = row.duration;
        player.Play();
        std::vector<float> progress;
        for (const float seconds : row.steps) {
            // The second time is far off the first, so a clock reading the wrong one would show at
            // once.
            player.Run(seconds, 100);
            // Puts the idle mark back, or a silent step would repeat the last progress.
            progress.push_back(std::exchange(player.heard, kIdle));
        }
        EXPECT_EQ(progress, row.progress) << row.story;
        EXPECT_EQ(player.IsOver(), row.mode == Once) << row.story;
    }
}

}  // namespace
}  // namespace Orvik
