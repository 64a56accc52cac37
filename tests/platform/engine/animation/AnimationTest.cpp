/*
 * Plays three small clips on an object named arm, through an Animator or an Animation, and
 * compares the arm's place after a number of frames. The fixture makes the clips first; spawning a
 * player then sets the arm that ArmAfter reads. A step is a thirtieth of a second, so a fade of a
 * third takes ten frames.
 */
#include "platform/engine/animation/Animation.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/Fields.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

// In one second, "slide" takes the arm to x = 30, one unit a frame; "lift" holds it at y = 10; "turn" only turns it.
class Clips : public EngineTest {
protected:
    Clips() {
        AddClip("slide", Property::Position, {}, {30, 0, 0, 0});
        AddClip("lift", Property::Position, {0, 10, 0, 0}, {0, 10, 0, 0});
        // This is a quarter turn about y with all signs flipped, which is the same rotation, so
        // blending must turn the signs back or go the long way round.
        AddClip("turn", Property::Rotation, {0, 0, 0, 1}, {0, -0.70711f, 0, -0.70711f});
    }

    void AddClip(const std::string& name, Property property, Vector4 from, Vector4 to) {
        // No object is called missing, so each clip also shows that a track without a target does
        // no harm.
        mClips[name] =
            New<AnimationClip>(name, std::vector<AnimationTrack>{{"arm", property, false, {0, 1}, {from, to}},
                                                                 {"missing", property, false, {0}, {from}}});
        Provide(mClips[name]);
    }

    template <class Player>
    Player& SpawnWith(const std::string& component) {
        SceneObject& root = Spawn(R"({"components": [)" + component + R"(], "children": [
            {"name": "arm", "position": [0, 0, 5], "components": [{"type": "MeshRenderer", "shape": "Cube"}]}]})");
        mArm = root.transform().Find("arm");
        return *root.GetComponent<Player>();
    }

    Animator& SpawnAnimator() {
        auto& animator = SpawnWith<Animator>(R"({"type": "Animator"})");
        References references([this](const std::string& name, const AssetTest&) { return mClips.at(name); });
        animator.SetController(AnimatorController::Read(Data::Parse(R"({"states": [
            {"clip": {"asset": "slide"}, "wrapMode": "Loop"}, {"clip": {"asset": "lift"}},
            {"name": "spin", "clip": {"asset": "turn"}, "speed": 2}]})",
                                                                    "test"),
                                                        references));
        return animator;
    }

    Vector3 ArmAfter(int frames) {
        Step(frames);
        return mArm->LocalPosition();
    }

    std::map<std::string, Ref<AnimationClip>> mClips;
    Handle<Transform> mArm;
};

TEST_F(Clips, AnAnimatorLoopsGoesOnRestartsAndFreezes) {
    Animator& animator = SpawnAnimator();
    EXPECT_NEAR(ArmAfter(35).x, 5, 1e-3);
    // Playing the current state goes on where it was, and an unknown name changes nothing, so x
    // goes from 35 - 30 = 5 to 6.
    animator.Play("slide");
    animator.Play("no such state");
    EXPECT_NEAR(ArmAfter(1).x, 6, 1e-3);

    animator.Play("slide", 0.5f);
    animator.speed = 0;
    EXPECT_NEAR(ArmAfter(3).x, 15, 1e-3);

    animator.speed = 2;
    animator.Controller()->FindClip("slide")->wrapMode = WrapMode::Once;
    // From 15 at double speed, 20 frames lead to 55, which Once holds at 30; a loop would show 25.
    EXPECT_NEAR(ArmAfter(20).x, 30, 1e-3);

    animator.SetController(nullptr);
    EXPECT_THAT(ArmAfter(1), IsNear(Vector3(0, 0, 5)));
}

TEST_F(Clips, ACrossFadeMixesAndCanBeInterrupted) {
    Animator& animator = SpawnAnimator();
    animator.CrossFade("lift", 1.f / 3);
    EXPECT_THAT(ArmAfter(5), IsNear(Vector3(2.5f, 5, 0)));

    // What the new state does not move goes to rest.
    animator.CrossFade("spin", 1.f / 3);
    // The interrupted mix keeps its even shares while its clips play on: slide at x = 10 and lift
    // at y = 10 make (5, 5, 0), and half of that with half of the rest place (0, 0, 5) makes 2.5
    // all round.
    EXPECT_THAT(ArmAfter(5), IsNear(Vector3(2.5f, 2.5f, 2.5f)));
    EXPECT_THAT(ArmAfter(5), IsNear(Vector3(0, 0, 5)));
    // Ten frames at speed 2 are two thirds of the clip, hence 60 of 90 degrees.
    EXPECT_THAT(mArm->LocalEulerAngles(), IsNear(Vector3(0, 60, 0), 0.05f));

    mArm->sceneObject().Destroy();
    mClips["turn"]->Unload();
    Step();
    animator.SetEnabled(false);
    EXPECT_EQ(animator.CurrentState(), "slide");
}

TEST_F(Clips, AnUnseenAnimatorDoesWhatItsCullingModeSays) {
    Animator& animator = SpawnAnimator();
    animator.cullingMode = AnimatorCullingMode::CullCompletely;
    // With no camera the arm is unseen. These five frames do not count, the next two count without
    // moving the arm, and the last brings it to 2 + 1 = 3.
    Step(5);
    animator.cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    EXPECT_EQ(ArmAfter(2).x, 0);
    SceneObject::Create("eye").AddComponent<Camera>();
    EXPECT_NEAR(ArmAfter(1).x, 3, 1e-3);
}

TEST_F(Clips, AnAnimationEndsAsItsWrapModeSays) {
    // After 40 frames of a 30 frame clip, Loop is at 40 - 30 = 10 and PingPong on its way back at
    // 30 - 10 = 20. Only Default stops playing.
    const std::tuple<std::string, float, bool> cases[] = {
        {"Default", 30, false}, {"Loop", 10, true}, {"PingPong", 20, true}, {"ClampForever", 30, true}};
    for (const auto& [mode, x, isPlaying] : cases) {
        auto& animation =
            SpawnWith<Animation>(R"({"type": "Animation", "clip": {"asset": "slide"}, "wrapMode": ")" + mode + "\"}");
        EXPECT_NEAR(ArmAfter(40).x, x, 1e-3) << mode;
        EXPECT_EQ(animation.IsPlaying(), isPlaying) << mode;
    }
}

TEST_F(Clips, AnAnimationIsSampledByHandFadedAndStopped) {
    auto& animation =
        SpawnWith<Animation>(R"({"type": "Animation", "clips": [{"asset": "slide"}, {"asset": "lift"}]})");
    EXPECT_FALSE(animation.Play());
    EXPECT_EQ(animation.GetState("turn"), nullptr);
    animation.Play("slide");
    animation.GetState("slide")->SetNormalizedTime(0.5f);
    animation.Sample();
    EXPECT_NEAR(ArmAfter(0).x, 15, 1e-3);

    animation.CrossFade("lift", 1.f / 3);
    // Slide has gone on from 15 to 20, and half of it is 10.
    EXPECT_THAT(ArmAfter(5), IsNear(Vector3(10, 5, 0)));
    EXPECT_THAT(ArmAfter(6), IsNear(Vector3(0, 10, 0)));
    EXPECT_FALSE(animation.GetState("slide")->IsPlaying());

    // Stop rewinds the time but leaves the arm where it is.
    animation.Stop();
    EXPECT_THAT(ArmAfter(1), IsNear(Vector3(0, 10, 0)));
    EXPECT_EQ(animation.GetState("lift")->time, 0);
}

}  // namespace
}  // namespace Engine
