/*
 * Checks by picture what moves: animated figures, particles and video. Each test spawns its
 * objects before the camera and light of the fixture, lets `Step` advance time and then compares
 * pixels or the outline of what differs from the background.
 */
#include <fmt/core.h>

#include "platform/engine/Screen.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/media/VideoPlayer.h"
#include "support/device/Photographer.h"
#include "support/engine/Videos.h"

namespace Engine {
namespace {

using testing::Not;

// The screen is 1200 by 400, and one unit of the world is 150 pixels of it. The origin is at (600, 50).
class Motion : public DrawingTest {
protected:
    static constexpr Color kBackground{0.1f, 0.1f, 0.2f};

    Motion() {
        Screen::Resize(1200, 400);
        // Half the view's height is 1.33333 units, so 400 pixels show 2.66666 units, 150 pixels
        // each. The camera looks at height 1, which puts the ground at 200 - 150 = 50.
        Spawn(R"({"position": [0, 1, -10], "components": [{"type": "Camera", "orthographic": true,
            "orthographicSize": 1.33333, "backgroundColor": [0.1, 0.1, 0.2]}]})");
        Spawn(R"({"rotation": [35, 25, 0], "components": [{"type": "Light", "intensity": 0.7}]})");
    }

    Animator& AddFigure(float x, float heading) {
        return *Spawn(
                    fmt::format(
                        R"({{"position": [{}, 0, 0], "rotation": [0, {}, 0], "model": {{"asset": "ava_default_model"}},
            "components": [{{"type": "Animator", "controller": {{"asset": "ava_default_states"}}}}]}})",
                        x, heading))
                    .GetComponent<Animator>();
    }

    Rect Outline() { return ExtentOf(Shoot(), Not(IsColor(kBackground))); }
};

TEST_F(Motion, ACrossFadeDrawsAPoseBetweenItsTwo) {
    // Turned by 90 degrees the figure is seen from the side, where a stride changes its outline
    // most.
    Animator& figure = AddFigure(0, 90);
    Step();
    const Rect standing = Outline();
    EXPECT_NEAR(standing.y, 50, 4);
    EXPECT_NEAR(standing.height, 1.8 * 150, 4);

    figure.CrossFade("run", 0.5f);
    Step(1, 0.15);
    const Rect between = Outline();
    figure.Play("run", 0.25f);
    // A step without time applies the pose just chosen and does not move it on.
    Step(1, 0);
    const Rect striding = Outline();
    // The left edge has to lie clearly between those of the two poses, so a fade that jumps to
    // either end fails.
    EXPECT_LT(between.x, standing.x - 3);
    EXPECT_GT(between.x, striding.x + 3);
}

TEST_F(Motion, ParticlesRiseAndFade) {
    Spawn(R"({"components": [{"type": "ParticleSystem", "loop": false, "rate": 0, "burst": 1, "spread": 0,
        "lifetime": [2, 2], "startSize": 0.4, "endSize": 0.4, "startColor": [1, 0, 0], "endColor": [1, 0, 0, 0]}]})");
    Spawn(
        R"({"position": [2, 0, 0], "components": [{"type": "ParticleSystem", "rate": 150, "speed": [2, 3.5], "gravity": 3,
        "lifetime": [1, 2], "startColor": [1, 0.8, 0.3], "endColor": [1, 0.2, 0, 0], "materials": [{"shader": "Engine/Additive"}]}]})");
    Step();
    EXPECT_THAT(Shoot().At(600, 50), IsColor({1, 0, 0}));
    Step(30);
    const Picture later = Shoot();
    EXPECT_THAT(later.At(600, 50), IsColor(kBackground));
    // Halfway through its life the dot has half its alpha: red over the background gives 0.5 * 1 +
    // 0.5 * 0.1 = 0.55. By then it has risen one unit, or 150 pixels.
    EXPECT_THAT(later.At(600, 200), IsColor({0.55f, 0.05f, 0.1f}));
    // The dot is 0.4 * 150 = 60 pixels wide. A point 27 off on both axes is inside that square but
    // 38 from its centre, outside the radius of 30.
    EXPECT_THAT(later.At(627, 227), IsColor(kBackground)) << "a dot is round";
}

TEST_F(Motion, AVideoShowsUprightAndMovesOn) {
    SceneObject& screen = Spawn(R"({"position": [0, 1, 0], "scale": [3, 2, 1], "components": [
        {"type": "VideoPlayer"}, {"type": "MeshRenderer", "shape": "Quad", "materials": [{"shader": "Engine/Unlit"}]}]})");
    VideoPlayer& player = *screen.GetComponent<VideoPlayer>();
    // The texture is handed over before there is a clip, so the player has to go on filling this
    // same texture.
    screen.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(&player.GetTexture());
    player.SetClip(New<VideoClip>(Testing::TestVideo().Encode()));
    player.Play();
    Step();
    // The screen covers heights 50 to 350, so 300 is in its upper half and 100 in its lower. The
    // halves differ in colour, and a picture upside down would swap them.
    EXPECT_THAT(Shoot().At(600, 300), IsColor({1, 0, 0}, 0.05f));
    Step(20);
    const Picture later = Shoot();
    EXPECT_THAT(later.At(600, 300), IsColor({0, 0, 1}, 0.05f));
    EXPECT_THAT(later.At(600, 100), IsColor({1, 1, 1}, 0.05f));
}

}  // namespace
}  // namespace Engine
