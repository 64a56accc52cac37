/*
 * Plays one effect over and over and checks that neither objects nor memory pile up. The first 500
 * plays are a warm-up, after which the object count and the resident memory are noted and 10,000
 * more plays are held against them.
 */
#include "Bench.h"
#include "orvik/world/effects/FXEffectMgr.h"
#include "platform/engine/scene/Scene.h"
#include "support/world/Effects.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using Effects = WorldTest;

TEST_F(Effects, PlayedFromThePool) {
    AddBundle("efx_all@a", kEveryPlayerEffect);
    const auto play = [](int times) {
        for (int i = 0; i < times; ++i) {
            // The callback writes to this local by reference, so the loop must not leave it before
            // the callback has run. It also keeps one play from overlapping the next.
            bool isOver = false;
            FXEffectMgr::GetInstance().PlayFXEffect("efx_all@a", 2, {}, {}, [&](const Value&) { isOver = true; });
            while (!isOver) Step(1, 0.25);
        }
    };
    play(500);
    const int objects = Scene::ObjectCount();
    const auto bytes = static_cast<double>(Bench::ResidentBytes());

    play(10'000);
    Bench::Report("objects gained in 10,000 plays of a pooled effect", Scene::ObjectCount() - objects,
                  Bench::AtMost(0));
    Bench::Report("memory after 10,000 plays of a pooled effect / before",
                  static_cast<double>(Bench::ResidentBytes()) / bytes, Bench::AtMost(1.01));
}

}  // namespace
}  // namespace Orvik
