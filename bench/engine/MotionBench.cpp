#include "Bench.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Physics.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class Motion : public EngineTest {
protected:
    void AddRunners(int total) {
        for (; mRunners < total; ++mRunners) {
            SceneObject& runner = mRunner->Root().Instantiate();
            const int column = mRunners % 40, row = mRunners / 40;
            runner.transform().SetPosition({column, 0, row});
            runner.GetComponent<Animator>()->Play("run", static_cast<float>(column) / 40);
        }
    }

    Ref<Template> mRunner = ReadTemplate(R"({"model": {"asset": "ava_default_model"}, "components": [
        {"type": "Animator", "controller": {"asset": "ava_default_states"}}, {"type": "CapsuleCollider"}]})");
    int mRunners = 0;
};

TEST_F(Motion, AnimatedModelsCostInProportionToTheirNumber) {
    AddRunners(100);
    const double hundred = Bench::Seconds([] { Step(10); }, 30);
    AddRunners(1000);
    const double thousand = Bench::Seconds([] { Step(10); }, 30);
    Bench::Report("animating 1,000 models / 100", thousand / hundred, Bench::AtMost(12));
    Bench::Report("milliseconds a frame for 1,000 animated models", thousand * 100);
    const double ray = Bench::Seconds([] { Bench::Keep(Physics::Raycast({{20, 9, 0}, {0, -1, 1}})); }, 30);
    Bench::Report("milliseconds for a ray among 1,000 colliders", ray * 1000);
}

TEST_F(Motion, AnimationParticlesAndRaysAllocateNothingOnceUnderWay) {
    AddRunners(20);
    Spawn(R"({"components": [{"type": "ParticleSystem", "rate": 100, "maxParticles": 50}]})");
    Spawn(R"({"position": [0, 2, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})");
    const std::function<void()> frames = [] {
        Step(60);
        Bench::Keep(Physics::Raycast({{5, 9, 0}, -kUp}));
    };
    frames();
    Bench::Report("allocations in 60 frames of animation, particles and physics",
                  static_cast<double>(Bench::Allocations(frames)), Bench::AtMost(0));
}

}  // namespace
}  // namespace Engine
