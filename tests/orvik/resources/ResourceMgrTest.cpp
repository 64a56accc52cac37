/*
 * Loads objects, textures and templates from small bundles made on the spot, and checks what keeps
 * a bundle alive and for how long. An instance goes back to a pool through Recover, waits there
 * inactive, and is then either handed out again or destroyed by a later sweep, which lowers the
 * reference count of its bundle. The tests step time forward between these calls, then look at the
 * counts and at handles, which turn false when their object is gone.
 */
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/Polation.h"
#include "orvik/resources/AssetAutoRecover.h"
#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/scene/Scene.h"
#include "support/resources/ResourcesTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Loading : public ResourcesTest {
protected:
    DelegateMethod Note() {
        return [this](const Value& loaded) { mLoaded.push_back(loaded.ToString()); };
    }

    Names mLoaded;
};

// Destroys one object and hands another back when it is itself destroyed.
struct Meddler : ScriptComponent {
    void OnDestroy() override {
        victim->Destroy();
        ResourceMgr::GetInstance().Recover(newcomer);
    }
    Handle<SceneObject> victim, newcomer;
};

TEST_F(Loading, AnInstanceHoldsItsBundleUntilThePoolDestroysIt) {
    AddBundle("npc_guard", R"({"active": false})");
    const Handle<SceneObject> guard = LoadInstance("npc_guard");
    EXPECT_TRUE(guard->IsActive());

    Resources().Recover(guard);
    EXPECT_FALSE(guard->IsActive());
    EXPECT_EQ(guard->transform().Parent()->Name(), "AutoReleaseObjectPool");
    EXPECT_EQ(&LoadInstance("npc_guard"), guard.Get());
    EXPECT_TRUE(guard->IsActiveInHierarchy() && !guard->transform().Parent());

    Resources().Recover(guard);
    StepSeconds(45);
    // The object is already in the pool. The second call neither adds it twice, as element_count
    // stays 1, nor makes it young again: it lived through the first 45 seconds, yet is gone 17
    // seconds after this call, at 62 in all.
    Resources().Recover(guard);
    EXPECT_EQ(Resources().GetResPoolInfo(),
              "[4/10] \n[ ObjectPool ]  type_count:<1>  element_count:<1>\n\r\rnpc_guard (1)\n");
    EXPECT_EQ(RefCountOf("npc_guard"), 1);
    StepSeconds(17);
    EXPECT_FALSE(guard);
    EXPECT_EQ(RefCountOf("npc_guard"), 0);
}

TEST_F(Loading, AnInstanceHoldsTheBundleThatItWasMadeFromUntilItIsGoneHoweverItGoes) {
    AddBundle("box", "{}");
    AddBundle("crate", "{}");
    Resources().SetResPoolParam(1, 0);
    // This crate stays in use through the first three rounds, so a count of 1 on its bundle shows
    // that no box has released the wrong one.
    LoadInstance("crate");
    const std::vector<std::pair<std::string, std::function<void(SceneObject&)>>> ways = {
        {"recovered", [](SceneObject& box) { Resources().Recover(&box); }},
        {"destroyed", [](SceneObject& box) { box.Destroy(); }},
        {"renamed and recovered",
         [](SceneObject& box) {
             // A release that went by the object's current name would take crate from 1 to 0 and
             // leave box at 1.
             box.SetName("crate");
             Resources().Recover(&box);
         }},
        {"gone with its scene", [](SceneObject&) { Scene::Clear(); }},
    };
    // Clearing the scene takes the crate along with the box, so that way has to come last.
    for (const auto& [way, end] : ways) {
        Handle<SceneObject> box = LoadInstance("box");
        Resources().Recover(box);
        box = LoadInstance("box");
        EXPECT_EQ(RefCountOf("box"), 1) << way;

        end(*box);
        StepSeconds(1.5);
        EXPECT_FALSE(box) << way;
        EXPECT_EQ(RefCountOf("box"), 0) << way;
        EXPECT_EQ(RefCountOf("crate"), way == "gone with its scene" ? 0 : 1) << way;
    }
    StepSeconds(32);
    EXPECT_EQ(RefCountOf("box"), std::nullopt);
}

TEST_F(Loading, AgeIsRealTimeAndSweepsAreGameTime) {
    AddBundle("box", "{}");
    const Handle<SceneObject> plain = LoadInstance("box"), delayed = LoadInstance("box");
    Resources().SetResPoolParam(1, 2000);
    Resources().Recover(plain);
    Resources().Recover(delayed, INT32_MAX);

    // With the game stopped no sweep comes, but the age of plain goes on growing. Once the game
    // runs again, 1.2 seconds are enough for a sweep to find it too old.
    GameTimeMgr::GetInstance().SetTimeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(plain);
    GameTimeMgr::GetInstance().SetTimeScale(1);
    StepSeconds(1.2);
    EXPECT_FALSE(plain);
    Resources().ReleaseObjectPool(-1);
    EXPECT_TRUE(delayed);
}

TEST_F(Loading, ThePoolSurvivesObjectsThatMeddleWithItOrAreDestroyedInIt) {
    AddBundle("box", "{}");
    const Handle<SceneObject> victim = LoadInstance("box"), first = LoadInstance("box"), newcomer = LoadInstance("box");
    auto& meddler = first->AddComponent<Meddler>();
    meddler.victim = victim;
    meddler.newcomer = newcomer;
    Resources().Recover(victim);
    Resources().Recover(first);
    // Destroying first also destroys victim and recovers newcomer, so the pool changes while it is
    // being emptied. newcomer must survive the pass in which it was added.
    Resources().ReleaseObjectPool(-1);
    EXPECT_TRUE(!first && !victim && newcomer);

    // newcomer dies while it lies in the pool. The next load must pass over the dead entry and
    // return a live object.
    newcomer->Destroy();
    EXPECT_TRUE(LoadInstance("box").IsAlive());
}

TEST_F(Loading, TheVariantsOfAnEffectShareABundle) {
    AddBundle("efx_fire@small", "{}");
    AddBundle("efx_fire@big", "{}");
    EXPECT_EQ(LoadInstance("efx_fire@small").Name(), "efx_fire@small");
    EXPECT_TRUE(Resources().PreLoadObject("efx_fire@big", 0));
    EXPECT_EQ(RefCountOf("efx_fire"), 2);

    // The split at the @ needs the exact prefix efx_, so efxs_a@b stays whole without an error.
    // efx_smoke has the prefix but no @, and comes back unchanged with an error.
    EXPECT_EQ(Resources().GetBundleName("efxs_a@b"), "efxs_a@b");
    EXPECT_EQ(Resources().GetBundleName("efx_smoke"), "efx_smoke");
    ExpectError("Invail Efx Asset : efx_smoke");
}

TEST_F(Loading, ImagesHoldNoBundleAndOutliveIt) {
    AddTexture("tex_stone");
    AddFiles("kit",
             {{"kit.object.json", R"({"components": [
                         {"type": "AssetsPackage", "Assets": [{"asset": "tex_stone"}, {"asset": "nail"}]},
                         {"type": "CurvePackage", "Curves": [{"Name": "soft", "Curve": "linear"}]}]})"},
              {"nail.object.json", "{}"}},
             {"tex_stone"});
    const auto stone = Resources().LoadAssetsPackageObject<Texture>("kit", "tex_stone");
    const auto nail = Resources().LoadAssetsPackageObject<SceneObject>("kit", "nail");
    EXPECT_EQ(Resources().LoadObject("tex_stone").Get(), stone.Get());
    EXPECT_FALSE(Resources().LoadAssetsPackageObject<Texture>("kit", "nail"));
    EXPECT_FALSE(Resources().PreLoadObject("tex_stone", 0));
    Polation motion;
    motion.SetCurvePackage("kit");

    StepSeconds(35);
    Resources().UnloadUnusedAssets();
    // RefCountOf gives an optional, and one that holds 0 would still be true here. Both bundles
    // must therefore be unloaded, not merely unheld, while the texture, the template and the
    // curves taken from them stay usable.
    EXPECT_FALSE(RefCountOf("kit") || RefCountOf("tex_stone"));
    EXPECT_EQ(stone->Width(), 4);
    EXPECT_TRUE(nail->IsTemplate());
    EXPECT_TRUE(motion.GetPolationCurve("soft"));
}

TEST_F(Loading, ALoadOverFramesCallsBackUnlessTheBundleIsMissing) {
    AddBundle("box", "{}");
    AddBundle("parked", "{}");
    AddFiles("hollow", {});
    AddTexture("tex_stone");
    Resources().PreLoadObject("parked", 0);

    for (const char* name : {"box", "hollow", "missing", "parked", ""}) Resources().AsynLoadObject(name, Note());
    Resources().AsynLoadAssetsPackageObject("tex_stone", "any", Note());
    EXPECT_THAT(mLoaded, ElementsAre("parked (SceneObject)"));
    Step();
    // Six requests end in three callbacks, one of them with nothing, and two errors. parked was
    // preloaded, so its callback ran before the first step.
    EXPECT_THAT(mLoaded, ElementsAre("parked (SceneObject)", "box (SceneObject)", ""));
    EXPECT_EQ(RefCountOf("box"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("AssetBundle[missing] Load Failed", HasSubstr("is no template")));
}

TEST_F(Loading, BuiltinResourcesGoByTheirPaths) {
    mFolder.Write("builtin/Prefabs/ui/ui_logo.object.json", "{}");
    BuiltinResources::Mount(AssetShelf::OfFolder(mFolder / "builtin"));
    EXPECT_TRUE(As<SceneObject>(Resources().LoadFromResources("Prefabs/ui/ui_logo"))->IsActiveInHierarchy());
    EXPECT_TRUE(As<SceneObject>(Resources().LoadObjectImageFromResources("ui_logo"))->IsTemplate());

    Resources().AsynLoadObjectImageFromResource("ui_logo", Note());
    // Unlike a missing bundle, a missing builtin resource does call back, with nothing.
    Resources().AsynLoadObjectImageFromResource("ui_none", Note());
    Step();
    EXPECT_THAT(mLoaded, ElementsAre("ui_logo (SceneObject)", ""));
}

TEST_F(Loading, AnAutoRecoverGoesBackAfterEachActivation) {
    AddBundle("spark", R"({"components": [{"type": "AssetAutoRecover", "interval": 1}]})");
    const Handle<AssetAutoRecover> spark = Resources().LoadObjectComponent<AssetAutoRecover>("spark");
    for (int round = 0; round < 2; ++round) {
        StepSeconds(0.9);
        EXPECT_TRUE(spark->sceneObject().IsActive());
        StepSeconds(0.2);
        EXPECT_FALSE(spark->sceneObject().IsActive());
        // This load takes the same object out of the pool and switches it on, which starts the
        // interval of 1 second anew: in each round it is active at 0.9 and recovered at 1.1.
        EXPECT_EQ(Resources().LoadObjectComponent("spark", "AssetAutoRecover"), spark.Get());
    }
}

}  // namespace
}  // namespace Orvik
