/*
 * Plays a clip through the assister, with time passed in by hand, and compares the object's place
 * after every update with a list for each wrap mode.
 */
#include "orvik/world/effects/AnimationAssister.h"

#include "support/engine/EngineTest.h"

namespace Orvik {
namespace {

using Assister = EngineTest;

TEST_F(Assister, DrivesAClipByItsOwnClockAndTheWrapMode) {
    const std::pair<WrapMode, std::vector<float>> cases[] = {
        {WrapMode::Once, {1, 2, 3, 3, 3}},
        {WrapMode::Loop, {1, 2, 0, 1, 2}},
        {WrapMode::PingPong, {1, 2, 3, 2, 1, 0, 1}},
        {WrapMode::ClampForever, {1, 2, 3, 3}},
    };
    // The clip lasts one second and slides x from 0 to 3. Played over 6 seconds in updates of 2,
    // it advances by 1 each time.
    const AnimationTrack slide{.times = {0, 1}, .values = {{0, 0, 0, 0}, {3, 0, 0, 0}}};
    for (const auto& [mode, places] : cases) {
        auto& animation = SceneObject::Create("slider").AddComponent<Animation>();
        animation.clips = {New<AnimationClip>("slide", std::vector{slide})};
        animation.wrapMode = mode;

        AnimationAssister assister;
        assister.Play(&animation, "slide", 6, true);
        // A missing clip and a null animation are ignored; the slide already playing must go on
        // undisturbed.
        assister.Play(&animation, "missing", 1, true);
        assister.Play(nullptr, "slide", 1, true);
        for (const float x : places) {
            assister.OnUpdate(&animation, 2);
            EXPECT_NEAR(animation.transform().Position().x, x, 1e-4) << static_cast<int>(mode);
        }
    }
}

}  // namespace
}  // namespace Orvik
