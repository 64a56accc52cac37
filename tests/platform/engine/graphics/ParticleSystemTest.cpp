/*
 * Steps particle systems through frames and checks how many particles live, how far they get and
 * whom a stop reaches.
 */
#include "platform/engine/graphics/ParticleSystem.h"

#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using Particles = EngineTest;

TEST_F(Particles, AreEmittedForTheDurationAndLiveOut) {
    auto& system = *Spawn(R"({"components": [{"type": "ParticleSystem", "loop": false, "duration": 1, "rate": 20.5,
        "burst": 5, "lifetime": [2, 2], "speed": [3, 3], "spread": 0, "startSize": 0, "endSize": 0}]})")
                        .GetComponent<ParticleSystem>();
    // The burst is 1.5 seconds old by now and has risen 3 * 1.5 = 4.5. One second of emission gave
    // 5 from the burst and 20 whole particles of 20.5.
    Step(46);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_EQ(system.ParticleCount(), 25);
    EXPECT_THAT(system.GetBounds().Max(), IsNear(Vector3(0, 4.5f, 0)));
    StepSeconds(2);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    Step();
    // Going back to 0 fires the burst again and keeps the living: 5 + 5, and one from the rate.
    system.SetTime(0);
    Step();
    EXPECT_EQ(system.ParticleCount(), 11) << "two bursts";
    system.SetObjectActive(false);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, StopAloneOrWithTheirChildren) {
    // A rate of 1e30 fits no integer count, so the limit of 7 has to hold before any conversion.
    SceneObject& root = Spawn(R"({"components": [{"type": "ParticleSystem", "rate": 1e30, "maxParticles": 7}],
        "children": [{"components": [{"type": "ParticleSystem"}]}]})");
    const auto systems = root.GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    Step();
    systems[0]->Stop(false);
    EXPECT_EQ(systems[0]->ParticleCount(), 7);
    EXPECT_TRUE(systems[1]->IsEmitting());
    systems[0]->Stop();
    EXPECT_FALSE(systems[1]->IsEmitting());
}

}  // namespace
}  // namespace Engine
