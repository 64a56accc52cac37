/*
 * Measures animation, physics and ray casts over a crowd of runners made from one template.
 * AddRunners makes the whole crowd once, and Running then activates the first part of it for each
 * side of the comparison. A second case checks that such frames stop allocating after a first
 * pass.
 */
#include "Bench.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Physics.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class Motion : public EngineTest {
protected:
    void AddRunners(int total) {
        while (std::ssize(mRunners) < total) {
            SceneObject& runner = mRunner->Root().Instantiate();
            const int column = static_cast<int>(mRunners.size() % 40), row = static_cast<int>(mRunners.size() / 40);
            runner.transform().SetPosition({column, 0, row});
            mRunners.emplace_back(&runner);
            // The column also sets where in the clip the runner starts, so that neighbours aren't
            // all in the same pose.
            Run(runner, column);
        }
    }

    // Ten frames with the first `count` runners running, and the others inactive.
    Bench::Side Running(int count) {
        const auto show = [this, count] {
            for (int i = 0; i < std::ssize(mRunners); ++i) {
                // Touches only runners whose state changes: going from 1,000 to 100 switches off
                // 900 and leaves the first 100 running undisturbed.
                if (mRunners[i]->IsActive() == (i < count)) continue;
                mRunners[i]->SetActive(i < count);
                // A runner that comes back is started again, with the same offset that AddRunners
                // gave it.
                if (i < count) Run(*mRunners[i], i % 40);
            }
            // Frames grow dearer for a while after colliders come back; this waits that out.
            Step(30);
        };
        return {[] { Step(10); }, show};
    }

    static void Run(SceneObject& runner, int column) {
        // Column 10 passes 0.25, and column 39 passes 0.975, so the value stays below 1.
        runner.GetComponent<Animator>()->Play("run", static_cast<float>(column) / 40);
    }

    Ref<Template> mRunner = ReadTemplate(R"({"model": {"asset": "ava_default_model"}, "components": [
        {"type": "Animator", "controller": {"asset": "ava_default_states"}}, {"type": "CapsuleCollider"}]})");
    std::vector<Handle<SceneObject>> mRunners;
};

TEST_F(Motion, AnimatedModelsCostInProportionToTheirNumber) {
    AddRunners(1000);
    const Bench::Pair seconds = Bench::Seconds(Running(1000), Running(100), 30);
    Bench::Report("animating 1,000 models / 100", seconds.Ratio(), Bench::AtMost(12));
    // One run is ten frames, so seconds times 1000 and divided by 10 gives milliseconds a frame:
    // 0.05 s is 5 ms.
    Bench::Report("milliseconds a frame for 1,000 animated models", seconds.first * 100);
    // Used only for its effect: it makes all 1,000 runners active for the ray, whichever side was
    // measured last.
    Running(1000).prepare();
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
    // Runs the same frames and ray once uncounted, so that only allocations that recur are left to
    // find.
    frames();
    Bench::Report("allocations in 60 frames of animation, particles and physics",
                  static_cast<double>(Bench::Allocations(frames)), Bench::AtMost(0));
}

}  // namespace
}  // namespace Engine
