#include "orvik/core/GlobalSettings.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/resources/ResourcesTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BundleBuffer : public ResourcesTest {
protected:
    AssetBundle* Get(const std::string& name, ResourceMgr::Options flag = AssetBundleMgr::UNLOAD_IN_NO_REF) {
        return mManager.GetAssetBundle(name, flag);
    }
    void Sweep(int times) {
        for (int i = 0; i < times; ++i) mManager.Run(1, 1);
    }
    static Bytes BundleOf(const std::string& name, int layer) {
        const std::string json = R"({"layer": )" + std::to_string(layer) + "}";
        return ZipArchive::Write({{name + ".object.json", Text::ToBytes(json)}});
    }

    AssetBundleMgr& mManager = AssetBundleMgr::GetInstance();
};

TEST_F(BundleBuffer, DependenciesAreLoadedAndCountedWithTheirUser) {
    AddFiles("a_hero", {}, {"b_skin"});
    AddFiles("b_skin", {}, {"a_hero", "cloth"});
    AddFiles("cloth", {});
    Get("a_hero");
    mManager.RetainRefCount("a_hero");
    Sweep(40);
    mManager.RelaseRefCount("cloth");
    Sweep(2);
    EXPECT_EQ(mManager.ToString(),
              "[0/1/30] [AssAssetBundleMgr] <3>\n\r"
              "a_hero | <color=yellow>ref -> 1</color> flag[UNLOAD_IN_NO_REF] tick [0]\n"
              "b_skin | <color=yellow>ref -> 1</color> flag[UNLOAD_IN_NO_REF] tick [0]\n"
              "cloth | <color=yellow>ref -> 0</color> flag[UNLOAD_IN_NO_REF] <color=red>tick [2]</color>\n");
    mManager.RelaseRefCount("a_hero");
    EXPECT_EQ(RefCountOf("cloth"), -1);
}

TEST_F(BundleBuffer, AnIdleBundleGoesAtItsThirtyFirstSweep) {
    for (const char* name : {"idle", "asked", "kept", "ui_flagged_x"}) AddFiles(name, {});
    ResourceMgr::AddFlagInBundleUnload("flagged");
    const Handle<AssetBundle> idle = Get("idle"), asked = Get("asked"), flagged = Get("ui_flagged_x");
    const Handle<AssetBundle> kept = Get("kept", AssetBundleMgr::DO_NOT_UNLOAD);

    Sweep(30);
    EXPECT_TRUE(idle);
    Get("asked", AssetBundleMgr::DO_NOT_UNLOAD);
    Sweep(1);
    EXPECT_TRUE(!idle && asked);
    Sweep(30);
    EXPECT_TRUE(!asked && kept && flagged);
    EXPECT_EQ(*mManager.DicBundleUsered().Find("idle"), mFolder / "home/BundleAssets/base/idle/idle");

    mManager.ReleaseBundleBaseFlag(AssetBundleMgr::DO_NOT_UNLOAD);
    EXPECT_TRUE(!kept && !RefCountOf("kept"));
}

TEST_F(BundleBuffer, ABundleLoadsWithoutDependenciesThatAreMissingOrSwitchedOff) {
    AddFiles("ui_bag", {}, {"gone"});
    AddFiles("ui_lone", {}, {"wav_click"});
    ResourceMgr::AddFlagBundleUndependen("lone");
    EXPECT_TRUE(Get("ui_bag") && Get("ui_lone"));
    EXPECT_FALSE(RefCountOf("wav_click"));
    EXPECT_THAT(TakeErrors(), ElementsAre("AssetBundle[gone] Load Failed"));
}

TEST_F(BundleBuffer, ACutFileAndANameThatLeavesTheFolderAreLoggedErrors) {
    const Bytes whole = BundleOf("x", 0);
    mFolder.Write("home/BundleAssets/base/cut/cut", Text::AsText(whole).substr(0, 50));
    mFolder.Write("home/BundleAssets/.._x", Text::AsText(whole));
    EXPECT_FALSE(Get("cut") || Get(".._x"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("cut: not a whole"), "AssetBundle[cut] Load Failed", HasSubstr("..")));
}

TEST_F(BundleBuffer, WithoutAManifestBundlesStillLoadAndCount) {
    Files::Remove(mFolder / "home/BundleAssets/BundleAssets");
    AssetBundleMgr fresh;
    fresh.InitManifest();
    ExpectError("AssetBundleManifest missing at Path:" + mFolder / "home/BundleAssets/BundleAssets");
    EXPECT_TRUE(fresh.GetAssetBundle("wav_click", AssetBundleMgr::UNLOAD_IN_NO_REF));
    fresh.RetainRefCount("wav_click");
    ExpectError("BundleName[wav_click] not Exist In DicMapBundleName");
    EXPECT_EQ(fresh.getBundleStructFromBuffer("wav_click")->ref_count, 1);
}

TEST_F(BundleBuffer, RawBModeUnscramblesPackagedFilesUnlessTheyHaveAReplacement) {
    for (const std::string name : {"npc_a", "npc_b"}) {
        AddFiles(name, {});
        Bytes scrambled = BundleOf(name, 1);
        for (uint8_t& byte : scrambled) byte ^= 0x2C;
        mFolder.Write("assets/BundleAssets/base/npc/x" + name, Text::AsText(scrambled));
    }
    mFolder.Write("assets/Rebundle/xnpc_b", Text::AsText(BundleOf("npc_b", 2)));
    LoadSettings("[APP]\nINS_MODE=raw\nCRC=300\nRES_PREFIX=x");
    GlobalSettings::SetIsAppNumB(true);

    EXPECT_EQ(LoadInstance("npc_a").Layer(), 1);
    EXPECT_EQ(LoadInstance("npc_b").Layer(), 2);
    EXPECT_FALSE(Get("wav_click"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("bytes fialed: " + mFolder / "assets/BundleAssets/base/wav/xwav_click"),
                            "AssetBundle[wav_click] Load Failed"));
}

TEST_F(BundleBuffer, AFetchedBundleIsBufferedLikeAnyOther) {
    AddFiles("gift", {});
    Value fetched;
    mManager.GetAssetBundleAsyn("gift", mFolder.Write("elsewhere", Text::AsText(BundleOf("gift", 7))),
                                AssetBundleMgr::UNLOAD_IN_NO_REF, [&](const Value& bundle) { fetched = bundle; });
    StepUntil([&] { return !fetched.IsNull(); });
    EXPECT_EQ(LoadInstance("gift").Layer(), 7);
}

}  // namespace
}  // namespace Orvik
