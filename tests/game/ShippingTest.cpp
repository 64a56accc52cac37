#include <fmt/core.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "platform/engine/assets/ZipArchive.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/game/GameTest.h"
#include "support/runtime/HttpServer.h"
#include "support/runtime/WaitFor.h"

namespace Orvik {
namespace {

using namespace Runtime;
using namespace testing;
using Engine::FileTree;

class Shipping : public GameTest {
protected:
    Shipping() { mServer.ServeFolder(mFolder / "server"); }

    // Packs that version of the game. The first is the application that is played; later ones go to the server.
    void Release(int version, const std::string& mode) {
        Write("settings.ini", fmt::format("[APP]\nAPP_ASSET_VERSION={}\nINS_MODE={}\nCRC=77\nRES_PREFIX=r_\n"
                                          "[NETWORK]\nURL_ASSET_UPGRADE={}\n[DEBUG]\nNO_HOTFIX=0",
                                          version, mode, mServer.Url()));
        Files::RemoveFolder(mFolder / "game/Runtimes");
        Write(fmt::format("Runtimes/Lua/datas/v{}.lua", version), "return 'module'");
        Write("bundles/prop_box.object.json", fmt::format(R"({{"children": [{{"name": "lid{}"}}]}})", version));
        WriteMain(fmt::format(R"(function OnMainStart()
            local box = Orvik.ResourceMgr.GetInstance():LoadObject("prop_box")
            print(Lua.datas.v{}, box.transform:GetChild(0).name, Orvik.GlobalSettings.AppVersionChunk)
        end)",
                              version));
        Pack(AppOf(version));
        if (version > 1) return void(Cleanly(Run({"diff", AppOf(version - 1), AppOf(version), "server"})));
        mFolder.Write("server/res_version.txt", "version=1");
        mFolder.Write("server/base.zip", mFolder.Read("app/base.zip"));
    }

    void ExpectInstalled(int version) const {
        FileTree expected, found;
        const Engine::ZipArchive base(mFolder / (AppOf(version) + "/base.zip"));
        for (const std::string& path : base.Paths()) expected[path] = base.Read(path);
        for (const std::string& path : Files::ListTree(mFolder / "home")) {
            if (path != "game_bg.jpg" && path != "user_setting.ini")
                found[path] = Files::ReadAll(mFolder / ("home/" + path));
        }
        EXPECT_TRUE(found == expected) << PrintToString(Files::ListTree(mFolder / "home"));
    }

    void ExpectToRun(int version) const {
        EXPECT_THAT(Cleanly(Play("await module\nquit")), ElementsAre(fmt::format("module\tlid{0}\t1.1.{0}", version)));
        ExpectInstalled(version);
    }

    static std::string AppOf(int version) { return version == 1 ? "app" : fmt::format("app-{}", version); }

    Testing::HttpServer mServer;
};

class ShippingIn : public Shipping, public WithParamInterface<const char*> {};

TEST_P(ShippingIn, AGameInstallsAndFollowsItsServerFromVersion1To3) {
    for (const int version : {1, 2, 3}) {
        Release(version, GetParam());
        ExpectToRun(version);
    }
    Files::RemoveFolder(mFolder / "home");
    ExpectToRun(3);
}

INSTANTIATE_TEST_SUITE_P(Modes, ShippingIn, Values("zip", "raw", "net"), [](const auto& mode) { return mode.param; });

TEST_F(Shipping, ADownloadOutlivesAQuitAndAKill) {
    Release(1, "net");
    const std::string base = mFolder.Read("server/base.zip"), partial = mFolder / "home/Cache/base.zip";
    mServer.Answer("/base.zip", {.body = base, .cutAfter = 100, .stalls = true});
    for (int64_t arrived = 0; const int signal : {SIGTERM, SIGKILL}) {
        const auto game = Start({"--headless"});
        arrived += 100;
        ASSERT_TRUE(Testing::WaitFor([&] { return Files::Exists(partial) && Files::SizeOf(partial) == arrived; }));
        game->Signal(signal);
        EXPECT_THAT(Finish(*game),
                    FieldsAre(signal == SIGTERM ? 1 : 128 + SIGKILL, IsEmpty(), Not(HasSubstr("ERROR"))));
    }
    mServer.Serve("/base.zip", base);
    ExpectToRun(1);
    EXPECT_THAT(mServer.Requests().at(2).headers, Contains(Pair("Range", "bytes=200-")));
}

TEST_F(Shipping, ATapOnTheAlertTriesAgain) {
    Release(1, "net");
    mServer.Answer("/base.zip", {.status = 404});
    ASSERT_EQ(mkfifo((mFolder / "input").c_str(), 0600), 0);
    std::fstream input(mFolder / "input");
    const auto game = Start({"--headless", "--step", "0.1", "--input", "input"});
    ASSERT_TRUE(Testing::WaitFor([&] { return Text::Contains(game->Err(), "retcode:[404]"); }));
    const std::string errors = game->Err();

    mServer.Serve("/base.zip", mFolder.Read("server/base.zip"));
    ASSERT_TRUE(Testing::WaitFor([&] {
        // The alert comes some frames after the error, and the script makes nothing of a spare tap.
        if (mServer.Requests().size() == 1) input << "wait 5\ndown 0 640 260\nup 0" << std::endl;
        return !game->Out().empty();
    }));
    game->Signal(SIGTERM);
    EXPECT_THAT(Finish(*game), FieldsAre(0, ElementsAre("module\tlid1\t1.1.1"), errors));
}

}  // namespace
}  // namespace Orvik
