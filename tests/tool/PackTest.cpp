/*
 * Packs a small game from a temporary folder and checks the result by reading the archives, by
 * installing and loading from them, or by the text of the refusal. The fixture's constructor
 * writes a game that packs as it stands, and each test changes its files before it calls PackGame,
 * ExpectFault or Faults. InstallBase needs a finished PackGame, because it unpacks the base.zip
 * that this leaves, and ExpectAssetsLoad needs the manifest to be read first.
 */
#include "tool/Pack.h"

#include <fmt/core.h>

#include <filesystem>

#include "orvik/core/AppDLLImport.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/navigation/NavMeshData.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/resources/ResourcesTest.h"
#include "tool/PackBundles.h"

namespace Orvik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The picture is named without its bundle. It lies in "rocks", which makes that bundle a
// dependency of "mat_wall".
constexpr auto kWall = R"({"shader": "Engine/Unlit", "_MainTex": {"asset": "stone"}})";

// Makes a template of a bundle's ".count" file, on the layer of the width of the picture that it names.
const BundleStep kMeasure([](BundleSource& bundle, const AssetFinder& assets) {
    // Extracting takes the order out of the bundle, so that only the template made from it
    // remains. A bundle without one is left as it is.
    const auto order = bundle.files.extract("measured.count");
    if (!order) return;
    // For "rocks/stone", which is 8 wide, the template becomes {"layer": 8}.
    const int width = As<Texture>(assets(std::string(Text::AsText(order.mapped())), OfKind<Texture>()))->Width();
    bundle.files["measured.object.json"] = Text::ToBytes(R"({"layer": )" + std::to_string(width) + "}");
});

class Packing : public ResourcesTest {
protected:
    // A file directly in "bundles" is a bundle by itself, named without its extensions, as
    // "mat_wall" is. A folder there, such as "rocks", is one bundle with all its files.
    Packing() {
        Write("Runtimes/Main.lua", "print('hello')");
        Write("bundles/rocks/stone.png", Png(8, 8));
        Write("bundles/mat_wall.material.json", kWall);
        Write("bundles/efx_dust@fine.object.json", "{}");
        Settings("");
    }

    void Write(const std::string& path, std::string_view content) { mFolder.Write("game/" + path, content); }
    // Replaces the whole file. The added lines continue the [APP] section unless they open
    // another, and a key given again comes after the version 7 written here.
    void Settings(const std::string& lines) { Write("settings.ini", "[APP]\nAPP_ASSET_VERSION=7\n" + lines); }
    // Into the fixture's own application folder, unless another is named.
    void PackGame(const std::string& app = "") {
        if (app.empty()) mFolder.Write("app.zip", "");
        Pack(mFolder / "game", mFolder / app);
    }
    // The folder must not exist after the refusal, which also lets one test call this several
    // times.
    void ExpectFault(const std::string& text) {
        EXPECT_THAT([&] { PackGame("refused"); }, FailsWith(text));
        EXPECT_FALSE(Files::FolderExists(mFolder / "refused"));
    }
    // The lines of the refusal to pack the game, which leaves no application behind.
    std::vector<std::string> Faults() {
        try {
            PackGame("refused");
            ADD_FAILURE() << "the game was packed";
        } catch (const Error& error) {
            EXPECT_FALSE(Files::FolderExists(mFolder / "refused"));
            return Text::Lines(error.what());
        }
        // Reached only when the packing succeeded. The empty list then fails the caller's matcher
        // as well.
        return {};
    }

    // Contents by path, so that two applications compare equal only if they have the same files
    // with the same bytes.
    Contents Tree(const std::string& folder) const {
        Contents tree;
        for (const std::string& path : Files::ListTree(mFolder / folder))
            tree[path] = mFolder.Read(folder + "/" + path);
        return tree;
    }
    Names Entries(const std::string& archive) const { return ZipArchive(mFolder / archive).Paths(); }

    void InstallBase() {
        // The manifest is read from the installed files, so the unpacking comes first. A failed
        // ASSERT leaves only this function, and the test that called it goes on.
        ASSERT_EQ(AppDLLImport::FileExtract(mFolder / "base.zip", mFolder / "home", nullptr, nullptr), 0);
        AssetBundleMgr::GetInstance().InitManifest();
    }
    static void ExpectAssetsLoad() {
        ShaderTools::InitShaderPackage();
        const auto wall = Resources().LoadObject("mat_wall");
        // The width of 8 shows that the material found its picture in the other bundle.
        EXPECT_EQ(Require(Require(As<Material>(wall)).MainTexture()).Width(), 8);
        EXPECT_EQ(LoadInstance("efx_dust@fine").Name(), "efx_dust@fine");
    }
};

TEST_F(Packing, APackedInstallCarriesTheWholeInstalledTree) {
    Write("files/maps/town.txt", "tiles");
    Write("game_bg.jpg", "picture");
    // This folder must be passed over: the packing succeeds and the text file is not reported.
    Write("bundles/.hidden/notes.txt", "");
    PackGame();
    EXPECT_THAT(Entries("app.zip"), ElementsAre("assets/base.zip", "assets/game_bg.jpg"));
    EXPECT_EQ(Text::AsText(ZipArchive(mFolder / "app.zip").Read("assets/base.zip")), mFolder.Read("base.zip"));

    InstallBase();
    EXPECT_EQ(mFolder.Read("home/res_version.txt"), "7");
    EXPECT_EQ(mFolder.Read("home/maps/town.txt"), "tiles");
    // The game has no files in these two folders, yet the install must have them.
    EXPECT_TRUE(Files::FolderExists(mFolder / "home/Runtimes/Lua") &&
                Files::FolderExists(mFolder / "home/Runtimes/Base"));
    ExpectAssetsLoad();
    EXPECT_THAT(*AssetBundleMgr::GetInstance().GetAllDependencies("mat_wall"), ElementsAre("rocks"));

    BuiltinResources::MountArchive(mFolder / "builtin");
    EXPECT_TRUE(BuiltinResources::Load<Shader>("Shaders/Engine/Lit"));
}

TEST_F(Packing, ARawInstallUnscramblesToTheSameTreeAndRunsInPlace) {
    // Scrambling uses the low byte of CRC: 300 is 0x12C, which leaves the 0x2C that is applied
    // below.
    Settings("INS_MODE=raw\nCRC=300\nRES_PREFIX=zz");
    PackGame();
    const ZipArchive base(mFolder / "base.zip");
    for (const std::string& path : base.Paths()) {
        // The version is stored under its plain name and unscrambled, and is checked after the
        // loop.
        if (path == "res_version.txt") continue;
        // The prefix goes before the file's name and not before its folder: "Runtimes/Main.lua" is
        // stored as "assets/Runtimes/zzMain.lua".
        Bytes stored = Files::ReadAll(mFolder / "assets/" + Files::FolderOf(path) + "/zz" + Files::NameOf(path));
        for (uint8_t& byte : stored) byte ^= 0x2C;
        EXPECT_EQ(stored, base.Read(path)) << path;
    }
    EXPECT_EQ(mFolder.Read("assets/res_version.txt"), "7");

    // Nothing is unpacked into "home" in this test. The settings are loaded before the manifest,
    // since they hold the prefix and the CRC that the stored files depend on.
    RunRoutine(GlobalSettings::InitGlobalSettings());
    EXPECT_EQ(GlobalSettings::BaseFileCount() + 1, std::ssize(base.Paths()));
    GlobalSettings::SetIsAppNumB(true);
    AssetBundleMgr::GetInstance().InitManifest();
    ExpectAssetsLoad();
}

TEST_F(Packing, TheSameGameGivesTheSameBytesWhateverWasPackedThereBefore) {
    Settings("INS_MODE=raw");
    PackGame("first");
    // The vendor's INS_MODE wins over the "raw" of settings.ini. The second packing must also
    // clear away the raw files of the first, as the listing below shows.
    Write("vdsettings.ini", "[APP]\nINS_MODE=net");
    PackGame("first");
    // A changed file time must not show in the packed bytes.
    std::filesystem::last_write_time(mFolder / "game/Runtimes/Main.lua", {});
    PackGame("second");
    EXPECT_TRUE(Tree("first") == Tree("second"));
    EXPECT_THAT(Files::ListTree(mFolder / "first/assets"),
                ElementsAre("app_languages.ini", "settings.ini", "vdsettings.ini"));
    EXPECT_THAT(Entries("first/app.zip"), testing::Not(testing::Contains("assets/base.zip")));
}

TEST_F(Packing, TheGameIsLaidOverTheDefaults) {
    mFolder.Write("data/settings.ini", "[APP]\nAPP_ASSET_VERSION=1\n[DEBUG]\nNO_HOTFIX=1");
    mFolder.Write("data/builtin/a.object.json", "{}");
    // The game has its own file of this name, so the broken default must not be read as an asset.
    mFolder.Write("data/builtin/b.object.json", "broken");
    // The game's "rocks" replaces the default bundle as a whole. Were the two merged, this empty
    // picture would be packed too.
    mFolder.Write("data/bundles/rocks/broken.png", "");
    Write("builtin/b.object.json", "{}");
    // The wall names the shader "Engine/Unlit", which this test's data folder does not hold.
    Files::Remove(mFolder / "game/bundles/mat_wall.material.json");
    Pack(mFolder / "game", mFolder / "out", mFolder / "data");

    const ConfigFile settings(mFolder / "out/assets/settings.ini");
    // Settings are merged key by key: the version 7 is the game's, the 1 of NO_HOTFIX comes from
    // the defaults, and joined they read "71".
    EXPECT_EQ(settings.GetString("APP", "APP_ASSET_VERSION", "") + settings.GetString("DEBUG", "NO_HOTFIX", ""), "71");
    EXPECT_THAT(Entries("out/builtin"), ElementsAre("a.object.json", "b.object.json"));
}

TEST_F(Packing, EveryFaultyAssetIsReportedOnceWithItsFileAndPlace) {
    Write("bundles/a.object.json", R"({"children": [{"components": [{"type": "Nonesuch"}]}]})");
    // Refers to the faulty "a" but has no fault of its own, so it must not appear in the list.
    Write("bundles/b.object.json", R"({"components": [{"type": "AssetsPackage", "Assets": [{"asset": "a"}]}]})");
    // "stone" exists, but as a picture, and a clip has to be a sound.
    Write("bundles/c.object.json", R"({"components": [{"type": "AudioSource", "clip": {"asset": "stone"}}]})");
    Write("bundles/d.jpeg", "");
    // A second "stone" makes the wall's reference ambiguous, hence the "both" in its message.
    Write("bundles/more/stone.png", Png(2, 2));
    Write("bundles/wav_bad.wav", "RIFF");
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr(mFolder / "game/bundles/a.object.json: children[0].components[0].type"),
                                      HasSubstr("c.object.json: components[0].clip.asset: there is no asset"),
                                      HasSubstr("d.jpeg: no kind of asset"),
                                      AllOf(HasSubstr("mat_wall.material.json: _MainTex.asset"), HasSubstr("both")),
                                      HasSubstr("wav_bad.wav: not a whole")));
}

TEST_F(Packing, EveryScriptThatDoesNotCompileIsRefusedWithItsLineBeforeAnyScrambling) {
    Settings("INS_MODE=raw\nCRC=300\nRES_PREFIX=zz");
    Write("Runtimes/Lua/datas/a.lua", "return 1");
    Write("Runtimes/Lua/define/broken.lua", "\nreturn return");
    // Would not compile as Lua, but only ".lua" files are tried.
    Write("Runtimes/Lua/notes.txt", "(");
    Write("files/Runtimes/Lua/works/w.lua", "return (");
    Write("Runtimes/Main.lua", "print('hello'");
    // The order is that of the installed paths, in which "files/" is dropped: Runtimes/Lua/define,
    // Runtimes/Lua/works, Runtimes/Main.lua. The messages still name the game's own files, without
    // the prefix.
    EXPECT_THAT(Faults(), ElementsAre(testing::StartsWith(mFolder / "game/Runtimes/Lua/define/broken.lua:2: "),
                                      testing::StartsWith(mFolder / "game/files/Runtimes/Lua/works/w.lua:1: "),
                                      testing::StartsWith(mFolder / "game/Runtimes/Main.lua:1: ")));
}

TEST_F(Packing, WhatCouldNotBeInstalledIsRefused) {
    // Matters to the last case of the loop, where raw mode refuses it.
    Write("files/notes.txt", "");
    for (const auto& [settings, fault] : Contents{{"APP_ASSET_VERSION=one", "settings.ini: [APP] APP_ASSET_VERSION"},
                                                  {"INS_MODE=raw\nRES_PREFIX=zz", "only when CRC is not 0"},
                                                  {"INS_MODE=raw", "files/notes.txt"}}) {
        Settings(settings);
        ExpectFault(fault);
    }
    Settings("");
    // A file that no packing made. ExpectFault would not do here, because this folder exists
    // beforehand.
    mFolder.Write("mine/assets/precious", "");
    EXPECT_THAT([&] { PackGame("mine"); }, FailsWith("no part of a packed application"));
    Files::Remove(mFolder / "game/Runtimes/Main.lua");
    ExpectFault("Runtimes/Main.lua: is missing");
}

TEST_F(Packing, ASettingsLineThatTheGameWouldPassOverIsRefusedWithItsFileAndNumber) {
    // The unclosed line opens no section, which leaves the key after it without one, so both lines
    // are reported.
    Write("settings.ini", "[APP\nAPP_ASSET_VERSION=5\n");
    EXPECT_THAT(
        Faults(),
        ElementsAre(mFolder / "game/settings.ini:1: a section's line without \"]\", which the game passes over",
                    mFolder / "game/settings.ini:2: a key under no section with a name, which the game passes over"));
    // Mends the settings, so that each round below meets only its own fault.
    Settings("");
    // Each text ends with its faulty line, so its count of lines is the number to expect: 4 for
    // the first, 3 for the second.
    const std::pair<const char*, const char*> faults[] = {
        {"vdsettings.ini", "# A vendor's.\n\n[APP]\nINS_MODE net"},
        {"app_languages.ini", "[en]\nLAN_OK=OK\nLAN_NO"},
        {"app_languages.ini", "[en]\nLAN_OK=OK\n[ ]\nLAN_NO=No"},
        {"settings.ini", "[APP]\nAPP_ASSET_VERSION=5\n[a = b]"},
    };
    for (const auto& [name, text] : faults) {
        Write(name, text);
        ExpectFault(fmt::format("game/{}:{}:", name, Text::Lines(text).size()));
        // The last round removes settings.ini as well, so the packing below runs without the
        // game's own.
        Files::Remove(mFolder / ("game/" + std::string(name)));
    }

    // Odd lines that are read and so must be accepted: a byte order mark, Windows line ends, a
    // value with "=" in it, and a key on a section's own line. That key is the whole "[x] y", and
    // "; k" is a key too, not a comment. The unnamed section does no harm, as no key follows it.
    Write("vdsettings.ini",
          "\xEF\xBB\xBF# A vendor's.\r\n\r\n[APP]\r\nPLATFORM_ID = a=b\r\n[x] y=1\n; k=v\n=v\n[]\n[NET]\n"
          "[ lvl=1 ]\nscore = 5\n");
    PackGame();
    const ConfigFile vendor(mFolder / "assets/vdsettings.ini");
    EXPECT_EQ(vendor.GetString("APP", "PLATFORM_ID", "") + vendor.GetString("x", "[x] y", "") +
                  vendor.GetString("x", "; k", "") + vendor.GetString("lvl=1", "score", ""),
              "a=b1v5");
}

TEST_F(Packing, AStepMakesAssetsFromThoseOfOtherBundles) {
    Write("bundles/measured.count", "rocks/stone");
    PackGame();
    InstallBase();
    EXPECT_EQ(LoadInstance("measured").Layer(), 8);
    // The step only read the picture's width, so the template does not depend on "rocks".
    EXPECT_THAT(*AssetBundleMgr::GetInstance().GetAllDependencies("measured"), IsEmpty());
}

TEST_F(Packing, ANavigationMeshIsBakedFromItsLevel) {
    Write("bundles/yard.object.json", R"({"components": [{"type": "MeshRenderer", "shape": "Plane"}]})");
    // The agent's radius is kept clear of the plane's edge. A radius of 6 leaves no ground at all,
    // while with 1 the point nearest to x = 5 lies at about 3.8.
    Write("bundles/nav_yard.navigation.json", R"({"level": {"asset": "yard"}, "agentRadius": 6})");
    ExpectFault("nav_yard.navigation.json: nothing is walkable");

    Write("bundles/nav_yard.navigation.json", R"({"level": {"asset": "yard"}, "agentRadius": 1})");
    // Shares the bundle "nav_yard" with the mesh and lists it in a package, through which it is
    // loaded below.
    Write("bundles/nav_yard.object.json",
          R"({"components": [{"type": "AssetsPackage", "Assets": [{"asset": "nav_yard"}]}]})");
    PackGame();
    InstallBase();
    const auto ground = Resources().LoadAssetsPackageObject("nav_yard", "nav_yard");
    EXPECT_NEAR(Require(As<NavMeshData>(ground)).NearestPoint({5, 0, 0}).value().x, 3.8, 0.25);
}

}  // namespace
}  // namespace Orvik
