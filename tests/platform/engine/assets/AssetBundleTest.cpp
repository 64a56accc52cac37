/*
 * Builds zip archives in memory and loads them as asset bundles, to check when assets live and
 * die, how damaged archives are refused and how scenes replace each other. Assets are asked for by
 * file name without its endings. A reference holds just such a name, so another bundle can meet
 * it. Failed loads give null or false and log an error, which the tests collect with ExpectError
 * or TakeErrors.
 */
#include "platform/engine/assets/AssetBundle.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/engine/assets/AssetBundleManifest.h"
#include "platform/engine/assets/SceneLoad.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/runtime/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Sounds.h"

namespace Engine {
namespace {

using testing::_, testing::AllOf, testing::Conditional, testing::ElementsAre, testing::Gt, testing::HasSubstr,
    testing::IsEmpty, testing::Lt, testing::Optional;

constexpr auto kBell = R"({"components": [{"type": "AudioSource", "clip": {"asset": "ding"}}]})";

class Bundles : public EngineTest {
protected:
    static Bytes Zip(const std::map<std::string, std::string>& texts) {
        FileTree files;
        for (const auto& [path, text] : texts) files[path] = Text::ToBytes(text);
        return ZipArchive::Write(files);
    }
    static Ref<AssetBundle> Load(const std::map<std::string, std::string>& texts) {
        return AssetBundle::LoadFromMemory(Zip(texts));
    }
    static AudioClip* ClipOf(const Ref<Template>& bell) { return bell->Root().GetComponent<AudioSource>()->clip; }
};

TEST_F(Bundles, AReferenceReachesIntoAnotherBundleOnlyWhileThatIsLoaded) {
    // The bells are loaded before the sounds: a reference is looked up when its asset is loaded,
    // not when its bundle is.
    const auto bells = Load({{"near.object.json", kBell}, {"far.object.json", kBell}});
    const auto sounds =
        AssetBundle::LoadFromFile(mFolder.Write("sounds", Text::AsText(Zip({{"ding.wav", Testing::LevelWave(0.1)}}))));
    const auto near = bells->LoadAsset<Template>("near");
    EXPECT_EQ(ClipOf(near), sounds->LoadAsset<AudioClip>("ding").Get());

    // Passing false leaves loaded assets alive, but a bell loaded later finds no ding.
    sounds->Unload(false);
    EXPECT_TRUE(IsAlive(ClipOf(near)));
    EXPECT_FALSE(ClipOf(bells->LoadAsset<Template>("far")));

    bells->Unload(true);
    EXPECT_FALSE(near->IsAlive());
    EXPECT_FALSE(bells->LoadAsset("near"));
}

TEST_F(Bundles, OnlyAssetsThatNothingRefersToAreUnloadedAsUnused) {
    const auto bundle = Load({{"bell.object.json", kBell}, {"ding.wav", Testing::LevelWave(0.1)}});
    SceneObject& bell = bundle->LoadAsset<Template>("bell")->Root().Instantiate();
    // A Handle does not keep the clip alive, so what saves it here is the bell in the scene.
    const Handle<Asset> clip = bundle->LoadAsset("ding");
    AssetShelf::UnloadUnused();
    EXPECT_TRUE(clip);

    bell.Destroy();
    // The bell's template refers to the clip as well, so the clip can go only once the template no
    // longer holds it; a second round leaves time for that.
    for (int i = 0; i < 2; ++i) {
        Step();
        AssetShelf::UnloadUnused();
    }
    EXPECT_FALSE(clip);
    EXPECT_TRUE(bundle->LoadAsset("bell"));
}

TEST_F(Bundles, AWholeArchiveThatCannotBeOpenedSaysWhyAndIsNotCalledBroken) {
    const std::string path = mFolder.Write("box", Text::AsText(Zip({{"box.object.json", "{}"}})));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Only the soft limit is lowered, so it can be raised again, and 64 at most keeps the loop
    // below short.
    const rlimit low{std::min<rlim_t>(limit.rlim_cur, 64), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    for (int file; (file = open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(file);

    EXPECT_FALSE(AssetBundle::LoadFromFile(path));
    const std::vector<std::string> errors = TakeErrors();
    // The files are closed and the limit restored before the errors are checked, as the rest of
    // the test needs descriptors again.
    for (const int file : taken) close(file);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(path), HasSubstr("Too many open files"))));

    EXPECT_TRUE(AssetBundle::LoadFromFile(path));
    // A zip lists its files at its end, so the first 30 bytes lack that list.
    const std::string cut = mFolder.Write("cut", Text::AsText(Zip({{"box.object.json", "{}"}})).substr(0, 30));
    EXPECT_FALSE(AssetBundle::LoadFromFile(cut));
    ExpectError(cut + ": not a whole zip archive");
}

TEST_F(Bundles, NoCutAndNoGarbledByteGetsFurtherThanALoggedError) {
    const Bytes whole = Zip({{"box.object.json", R"({"layer": 3})"}});
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(AssetBundle::LoadFromMemory({whole.begin(), whole.begin() + static_cast<long>(i)}));
        ExpectError("not a whole zip archive");

        Bytes garbled = whole;
        garbled[i] ^= 0x04;
        const auto bundle = AssetBundle::LoadFromMemory(garbled);
        const auto box = bundle ? bundle->LoadAsset<Template>("box") : nullptr;
        EXPECT_EQ(box ? box->Root().Layer() : 3, 3) << i;
        // At this byte the flipped bit turns 3 into 7, which is still good JSON, so only the
        // archive's checksum can tell, and the error must name the file. For other bytes errors
        // are optional, but a box that loads must have layer 3.
        const bool isContent = i == Text::AsText(whole).find("3}");
        EXPECT_THAT(TakeErrors(), Conditional(isContent, ElementsAre(HasSubstr("bundle/box.object.json")), _));
    }
}

TEST_F(Bundles, TheManifestFollowsDependenciesThroughCycles) {
    const AssetBundleManifest written({{"a", {"b"}}, {"b", {"a", "c"}}, {"c", {}}});
    const auto manifest =
        AssetBundle::LoadFromMemory(written.ToBundle())->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    EXPECT_THAT(manifest->GetAllAssetBundles(), ElementsAre("a", "b", "c"));
    // b leads back to a, yet a is not listed as its own dependency. Below, a known bundle that
    // needs nothing gives an empty list, an unknown one no list at all.
    EXPECT_THAT(manifest->GetAllDependencies("a"), Optional(ElementsAre("b", "c")));
    EXPECT_THAT(manifest->GetAllDependencies("c"), Optional(IsEmpty()));
    EXPECT_FALSE(manifest->GetAllDependencies("d"));
}

TEST_F(Bundles, ASceneReplacesAllButTheFirstOneUnlessItIsBroken) {
    // The returned Ref is dropped at once, and the bundle stays loaded all the same.
    Load({{"first.scene.json", R"({"children": [{"name": "root"}]})"},
          {"town.scene.json", R"({"children": [{"name": "well"}]})"},
          {"cave.scene.json", R"({"children": [{"name": "bat"}]})"},
          {"ruin.scene.json", R"({"children": [{"nam": "wall"}]})"}});
    ASSERT_TRUE(SceneLoad::First("first") && SceneLoad::AtOnce("town"));
    // The misspelt key makes the load fail and leaves town in place, as the well proves below.
    EXPECT_FALSE(SceneLoad::AtOnce("ruin"));
    ExpectError("ruin.scene.json: children[0]");

    const auto load = SceneLoad::OverFrames("cave");
    // After one step the old scene still stands; the second step swaps them. The root stays, as it
    // belongs to the first scene.
    Step();
    EXPECT_THAT(load->Progress(), AllOf(Gt(0), Lt(1)));
    EXPECT_TRUE(Scene::Find("well"));
    Step();
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_TRUE(Scene::Find("root") && Scene::Find("bat") && !Scene::Find("well"));
}

}  // namespace
}  // namespace Engine
