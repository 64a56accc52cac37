#include <fmt/core.h>

#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/net/CheckPointMgr.h"
#include "orvik/net/NetworkMgr.h"
#include "orvik/net/VendorSDKMgr.h"
#include "orvik/ui/widgets/UIButton.h"
#include "orvik/ui/widgets/UILabel.h"
#include "orvik/ui/widgets/UISlider.h"
#include "orvik/upgrade/AppFileUpgrade.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/upgrade/UpgradeTest.h"

namespace Orvik {
namespace {

using namespace testing;
using Reply = Testing::HttpServer::Reply;

class Upgrading : public UpgradeTest {
protected:
    static std::string TextOf(const std::string& key) { return Require(Screen().Get<UILabel>(key)).GetText(); }
    static bool IsShown(const std::string& key) { return Require(Screen().GetUI(key)).sceneObject().IsActive(); }

    void ExpectAlert(const std::string& message, const std::string& error) {
        ASSERT_FALSE(Check());
        EXPECT_EQ(Alert(), message);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        Answer();
    }
    // The range of each request for the path.
    Names RequestsFor(const std::string& path) const {
        Names ranges;
        for (auto request : mServer.Requests()) {
            if (request.path == path) ranges.push_back(request.headers["Range"]);
        }
        return ranges;
    }
    // Installs version 1, and offers one package after it.
    void Offer(const Entries& package) {
        SetHome(TreeOf(1));
        const std::string zip = Zip(package);
        mServer.Serve("/res_version.txt", fmt::format("version=2\n1-2;{}", zip.size()));
        mServer.Serve("/1-2.zip", zip);
    }
};

TEST_F(Upgrading, AFirstStartInstallsAndUpgrades) {
    Launch();
    EXPECT_FALSE(IsShown("bt_fix"));
    ASSERT_TRUE(Check());
    EXPECT_EQ(Home(), TreeOf(3));
    EXPECT_EQ(TextOf("version"), "version:1.1.3");
    EXPECT_EQ(TextOf("info"), "starting");
    EXPECT_TRUE(IsShown("bt_fix"));
    EXPECT_FALSE(IsShown("progress"));
    EXPECT_EQ(AppUpgradeMgr::WebBaseVersion(), "3");

    ASSERT_TRUE(Check());
    EXPECT_THAT(RequestsFor("/1-2.zip"), SizeIs(1)) << "a second start has nothing to do";
    const SceneObject& screen = Screen().sceneObject();
    MessageMgr::GetInstance().Send(kGameMainStartOver, "", "");
    EXPECT_FALSE(screen.IsActive());
}

TEST_F(Upgrading, AnalyticsAndThePlatformHearHowFarAStartHasCome) {
    Names calls;
    Application::SetHost([&](const std::string&, const std::string& argument) { calls.push_back(argument); });
    GlobalSettings::Settings().SetString("NETWORK", "URL_LOG_CHECK_POINT", mServer.Url("/points"));
    mServer.Serve("/points", "");
    AddManager(NetworkMgr::GetInstance());
    AddManager(CheckPointMgr::GetInstance());
    AddManager(VendorSDKMgr::GetInstance());
    Launch();
    ASSERT_TRUE(Check());

    StepUntil([&] { return RequestsFor("/points").size() == 6; });
    Names points;
    for (const auto& request : mServer.Requests()) {
        if (request.path == "/points") points.push_back(request.body.substr(request.body.size() - 4));
    }
    EXPECT_THAT(points, UnorderedElementsAre("1001", "1002", "1003", "1004", "1005", "1006"));
    EXPECT_THAT(calls, ElementsAre(_, HasSubstr("point=101"), HasSubstr("point=102")));
}

TEST_F(Upgrading, AnInstallationUndoesFilesAndFoldersThatHaveChangedPlaces) {
    Launch();
    SetHome({{"BundleAssets", "a file"}});
    ASSERT_TRUE(Check());
    EXPECT_EQ(Home(), TreeOf(3));
    SetHome({{"BundleAssets/shader_package/part", "in a folder"}});
    ASSERT_TRUE(Check());
    EXPECT_EQ(Home(), TreeOf(3));
}

TEST_F(Upgrading, TheClientStartsUnpatchedWhenItMayNotAskOrIsNotInTheList) {
    Launch();
    mServer.Serve("/res_version.txt", "version=11\n10-11;5");
    EXPECT_TRUE(Check());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not in UpdatePackage List"), _, HasSubstr("10-11")));

    AppUpgradeMgr::IngoreResVersionCheck = true;
    EXPECT_TRUE(Check());
    AppUpgradeMgr::IngoreResVersionCheck = false;
    GlobalSettings::Settings().SetString("DEBUG", "NO_HOTFIX", "1");
    EXPECT_TRUE(Check());
    EXPECT_THAT(RequestsFor("/res_version.txt"), SizeIs(1));
    EXPECT_EQ(Installed(), TreeOf(1));
}

TEST_F(Upgrading, EveryKindOfBadServerEndsInAnAlertAndAHealthyOneThenSucceeds) {
    Launch();
    const struct {
        const char* path;
        Reply reply;
        const char* alert;
        const char* error;
    } cases[] = {
        {"/res_version.txt", {.status = 404}, "upgrade of {0} MB", "www_res_version_file error"},
        {"/res_version.txt", {.body = "<html>\n</html>"}, "upgrade of 0 MB", "path separator"},
        {"/res_version.txt", {.body = "version=2\n../1-2;9"}, "upgrade of 0 MB", "path separator"},
        {"/1-2.zip", {.status = 404}, "upgrade of 4 MB", "retcode:[404]"},
        {"/1-2.zip", {.status = 416}, "upgrade of 4 MB", "retcode:[416]"},
        {"/2-3.zip", {.body = "garbage"}, "upgrade of 4 MB", "KvFileExtrac Failed"},
    };
    for (const auto& [path, reply, alert, error] : cases) {
        SCOPED_TRACE(error);
        SetHome(TreeOf(1));
        mServer.Answer(path, reply);
        const size_t before = RequestsFor(path).size();
        ExpectAlert(alert, error);
        EXPECT_THAT(RequestsFor(path), SizeIs(before + (reply.status == 416 ? 2 : 1)));
        EXPECT_THAT(Installed(), AnyOf(TreeOf(1), TreeOf(2)));
        ServeUpgrades();
        ASSERT_TRUE(Check());
        EXPECT_EQ(Home(), TreeOf(3));
    }
}

TEST_F(Upgrading, TheLogShowsTheServersAddressWithoutItsPassword) {
    Launch("net");
    // Every line of every tag, as --verbose prints them.
    const auto lines = std::make_shared<Names>();
    Debugger::Active = true;
    Debugger::SetListener([this, lines](const std::string& tag, const std::string& message, const std::string& all) {
        lines->push_back(all);
        if (tag == Debugger::TAG_ERROR) RecordError(message);
    });
    const auto setServer = [](const std::string& url) {
        GlobalSettings::Settings().SetString("NETWORK", "URL_ASSET_UPGRADE", url);
    };
    setServer(Text::Replace(mServer.Url(), "http://", "http://u:PASS@"));

    mServer.Answer("/res_version.txt", {.status = 404});
    ExpectAlert("upgrade of {0} MB", "www_res_version_file error[" + mServer.Url("/res_version.txt") + "]");
    ServeUpgrades();
    mServer.Answer("/2-3.zip", {.status = 416});
    ExpectAlert("upgrade of 4 MB", "url:[" + mServer.Url("/2-3.zip") + "]");
    mServer.Answer("/res_version.txt", {.status = 500});
    std::optional<Runtime::Value> newest;
    Manager().GetWebResVersion([&](const Runtime::Value& version) { newest = version; });
    StepUntil([&] { return newest.has_value(); });
    ExpectError("IRequestResVersion error[" + mServer.Url("/res_version.txt") + "]");
    SetHome({});
    mServer.Answer("/base.zip", {.status = 404});
    ExpectAlert("install:404", "url:[" + mServer.Url("/base.zip") + "]");

    // A port above 65535 makes the address unreadable, and the web client's error quotes such an address.
    setServer("http://u:PASS@127.0.0.1:99999/");
    ExpectAlert("install:-30", "url:[http://127.0.0.1:99999/base.zip]");
    SetHome(TreeOf(1));
    ExpectAlert("upgrade of {0} MB", "\"http://127.0.0.1:99999/res_version.txt\" is not an http or https address");
    EXPECT_THAT(*lines, Contains(HasSubstr("DownLoad Asset:" + mServer.Url("/2-3.zip"))));
    EXPECT_THAT(*lines, Each(Not(HasSubstr("PASS"))));
}

TEST_F(Upgrading, ANetInstallOutlastsAServerThatIsDownAndResumesWhatHadArrived) {
    Launch("net");
    const std::string gone = Testing::HttpServer().Url();
    GlobalSettings::Settings().SetString("NETWORK", "URL_ASSET_UPGRADE", gone);
    ExpectAlert("install:-40", "Download zipfile Failed");

    GlobalSettings::Settings().SetString("NETWORK", "URL_ASSET_UPGRADE", mServer.Url());
    mServer.Answer("/1-2.zip", {.body = PackageFrom(1), .cutAfter = 100});
    ExpectAlert("upgrade of 4 MB", "Download zipfile Failed");
    ServeUpgrades();
    ASSERT_TRUE(Check());
    EXPECT_THAT(RequestsFor("/1-2.zip"), ElementsAre("", "bytes=100-"));
    EXPECT_EQ(Home(), TreeOf(3));
}

TEST_F(Upgrading, APartThatCallsItselfTheWholePackageIsThrownAwayAndTheNextStartInstallsItWhole) {
    Launch();
    SetHome(TreeOf(1));
    const std::string package = PackageFrom(1);
    mServer.Answer("/1-2.zip", {.body = package, .cutAfter = 100});
    ExpectAlert("upgrade of 4 MB", "Download zipfile Failed");
    // The rest after the cut, said to be bytes 0 to the end.
    const std::string range = fmt::format("bytes 0-{}/{}", package.size() - 1, package.size());
    mServer.Answer("/1-2.zip", {package.substr(100), 206, {{"Content-Range", range}}});
    ExpectAlert("upgrade of 4 MB", "retcode:[206]");
    ServeUpgrades();
    ASSERT_TRUE(Check());
    EXPECT_THAT(RequestsFor("/1-2.zip"), ElementsAre("", "bytes=100-", "", ""));
    EXPECT_EQ(Home(), TreeOf(3));
}

TEST_F(Upgrading, ArchivesServedWithoutALengthInstallAndUpgradeUnlessTheyAreCut) {
    Launch("net");
    Entries base;
    for (const auto& [path, content] : TreeOf(1)) base.push_back({path, content});
    const std::pair<std::string, std::string> archives[] = {
        {"/base.zip", Zip(base)}, {"/1-2.zip", PackageFrom(1)}, {"/2-3.zip", PackageFrom(2)}};
    for (const auto& [path, body] : archives) mServer.Answer(path, {.body = body, .isChunked = true});
    mServer.Answer("/base.zip", {.body = archives[0].second, .cutAfter = 100, .isChunked = true});
    ExpectAlert("install:200", "Download zipfile Failed retcode:[200]");

    mServer.Answer("/base.zip", {.body = archives[0].second, .isChunked = true});
    ASSERT_TRUE(Check());
    EXPECT_THAT(RequestsFor("/base.zip"), ElementsAre("", "bytes=100-"));
    EXPECT_EQ(Home(), TreeOf(3));

    // Killed after its download: the next start asks past the archive's end.
    Contents home = TreeOf(2);
    home["Cache/2-3.zip"] = archives[2].second;
    for (const bool honoursRanges : {true, false}) {
        SetHome(home);
        mServer.Answer("/2-3.zip", {.body = archives[2].second, .honoursRanges = honoursRanges, .isChunked = true});
        ASSERT_TRUE(Check());
        EXPECT_EQ(Home(), TreeOf(3));
        if (honoursRanges) ExpectError("Download breakpoint continue Failed");
    }
    const std::string pastTheEnd = fmt::format("bytes={}-", archives[2].second.size());
    EXPECT_THAT(RequestsFor("/2-3.zip"), ElementsAre("", pastTheEnd, "", pastTheEnd));
}

TEST_F(Upgrading, APackageLongerThanTheListSaysFailsAndTakesNoMoreRoom) {
    Launch();
    const Reply replies[] = {{.body = std::string(100'000, 'x')},
                             {.body = std::string(100'000, 'x'), .isEndless = true}};
    for (const Reply& reply : replies) {
        SetHome(TreeOf(1));
        mServer.Serve("/res_version.txt", "version=2\n1-2;1000");
        mServer.Answer("/1-2.zip", reply);
        ExpectAlert("upgrade of 0 MB", "retcode:[-50]");
        size_t room = 0;
        for (const auto& [path, content] : Home()) room += path.starts_with("Cache/") ? content.size() : 0;
        EXPECT_LE(room, 1000U);
        EXPECT_EQ(Installed(), TreeOf(1));
    }
}

TEST_F(Upgrading, ABadPatchListIsRefusedBeforeAnythingIsTouched) {
    Launch();
    const std::string first = "2\nD\tRuntimes#Main.lua\n";
    const std::pair<std::string, std::string> cases[] = {{"", "is null or empty"},
                                                         {first + "  \n", "Line Split Error"},
                                                         {first + "D\tRuntimes#Main.lua", "listed twice"},
                                                         {first + "D\t..#app.zip", "leads out"},
                                                         {first + "D\t..patch.#app.zip", "leads out"},
                                                         {first + "A\t#tmp#x", "leads out"},
                                                         {first + "A\t../res_version.txt", "leads out"}};
    for (const auto& [list, error] : cases) {
        SCOPED_TRACE(list);
        Offer({{"res_version.txt", list}});
        EXPECT_FALSE(Check());
        EXPECT_THAT(TakeErrors(), IsSupersetOf({HasSubstr(error), HasSubstr("retcode:[-104]")}));
        EXPECT_THAT(Debugger::GetTagMessage("ERROR"), Not(HasSubstr("]:\n"))) << "a line that says nothing";
        EXPECT_EQ(Home(), TreeOf(1));
        Answer();
    }
}

TEST_F(Upgrading, EntriesWithNothingBehindThemChangeNothing) {
    Launch();
    Offer({{"res_version.txt",
            "9\r\n\r\nA\t\tRuntimes#Main.lua\tmore\r\nD\tmissing\nX\tRuntimes#Lua#only1.lua\n"
            "A\tLua/left.lua\nA\tConsole/errors.errorlog"}});
    mFolder.Write("home/Cache/Runtimes#Main.lua", "left by another package");
    mFolder.Write("home/Cache/Lua/left.lua", "left by another package");
    mFolder.Write("home/Cache/Console/errors.errorlog", "saved by the console");
    ASSERT_TRUE(Check());
    Contents expected = TreeOf(1);
    expected["res_version.txt"] = "2";
    EXPECT_EQ(Home(), expected);
}

TEST_F(Upgrading, APackageThatFailsHalfWayKeepsTheOldVersionAndIsNeverStartedOn) {
    Launch();
    const std::pair<std::string, std::string> cases[] = {{"M\tmissing.patch", "Old File not Exist"},
                                                         {"M\tBundleAssets#shader_package.patch", "Patch File not"},
                                                         {"M\tRuntimes#Main.lua.patch", "KvFilePatch Failed"}};
    for (const auto& [line, error] : cases) {
        Offer({{"res_version.txt", "2\nA\tres_version.txt\nD\tRuntimes#Lua#only1.lua\n" + line},
               {"Runtimes#Main.lua.patch", "no patch"}});
        ExpectAlert("upgrade of 0 MB", error);
        EXPECT_EQ(mFolder.Read("home/res_version.txt"), "1");
    }
    GlobalSettings::Settings().SetString("DEBUG", "NO_HOTFIX", "1");
    ASSERT_TRUE(Check());
    EXPECT_EQ(Installed(), TreeOf(1));
}

TEST_F(Upgrading, AMixedTreeIsInstalledAgainOnlyOnce) {
    Launch("net");
    SetHome({{"res_version.txt", "3"}, {"res_version.next", "4"}});
    mServer.Answer("/2-3.zip", {.status = 404});
    ExpectAlert("upgrade of 4 MB", "retcode:[404]");
    ServeUpgrades();
    ASSERT_TRUE(Check());
    EXPECT_EQ(Home(), TreeOf(3));
    EXPECT_THAT(RequestsFor("/base.zip"), SizeIs(1));
}

TEST_F(Upgrading, InstallingThePackagedVersionClearsWhatAnAbandonedUpgradeLeftInTheCache) {
    Launch();
    SetHome(TreeOf(1));
    // Killed as the patched script was to take its place.
    static std::function<void(const std::string&)> watcher;
    Contents killed;
    watcher = [&](const std::string& path) {
        if (path.ends_with("/Runtimes/Main.lua") && killed.empty()) killed = Home();
    };
    Files::WatchChanges([](const std::string& path) { watcher(path); });
    const bool hasPassed = Check();
    Files::WatchChanges(nullptr);
    ASSERT_TRUE(hasPassed);
    ASSERT_THAT(killed, Contains(testing::Key("Cache/Main.lua.new")));
    const Contents logs{{"Cache/Console/errors.errorlog", "saved by the console"}};
    killed.insert(logs.begin(), logs.end());

    SetHome(killed);
    // The server has withdrawn the package.
    mServer.Serve("/res_version.txt", "version=1");
    ASSERT_TRUE(Check());
    Contents expected = TreeOf(1);
    expected.insert(logs.begin(), logs.end());
    EXPECT_EQ(Home(), expected);
    ServeUpgrades();
    ASSERT_TRUE(Check());
    EXPECT_EQ(Installed(), TreeOf(3));
}

TEST_F(Upgrading, TheScreenFollowsADownloadAndQuittingEndsItQuietly) {
    Launch("net");
    mServer.Answer("/base.zip", {.body = std::string(1000, 'x'), .cutAfter = 400, .stalls = true});
    GameMain::AddRoutine(Manager().Check(nullptr));
    StepUntil([] { return Screen().Get<UISlider>("progress")->RawValue() == 0.4f; });
    EXPECT_EQ(TextOf("info"), "downloading");
    EXPECT_EQ(TextOf("lb_progress"), "40%");

    Application::Shutdown();
    EXPECT_EQ(AppFileUpgrade::getInstance().Download_Speed(), -1);
    EXPECT_EQ(Home(), (Contents{{"Cache/base.zip", std::string(400, 'x')}}));
}

TEST_F(Upgrading, FixingTheClientAsksFirstAndInstallsAgainAtTheNextStart) {
    Launch();
    ASSERT_TRUE(Check());
    Screen().Get<UIButton>("bt_fix")->onClick.Invoke();
    EXPECT_EQ(Alert(), "fix?");
    Answer("bt_cancel");
    EXPECT_EQ(Installed(), TreeOf(3));

    MessageMgr::GetInstance().Send(AppUpgradeMgr::kClientFix, "", "");
    static Names removed;
    Files::WatchChanges([](const std::string& path) { removed.push_back(path); });
    Answer();
    Files::WatchChanges(nullptr);
    EXPECT_THAT(removed.at(0), EndsWith("res_version.txt"));
    EXPECT_THAT(Installed(), ElementsAre(testing::Key("BundleAssets/shader_package")));
    EXPECT_EQ(Alert(), "fixed");
    Answer();

    ASSERT_TRUE(Check());
    EXPECT_EQ(Installed(), TreeOf(3));
}

TEST_F(Upgrading, ARunningGameCanAskWhatTheServerHas) {
    Launch();
    const auto ask = [&](const Reply& list) {
        mServer.Answer("/res_version.txt", list);
        std::optional<bool> isNeeded;
        Runtime::Value newest;
        Manager().CheckNeedUpgrade([&](bool answer) { isNeeded = answer; });
        Manager().GetWebResVersion([&](const Runtime::Value& version) { newest = version; });
        StepUntil([&] { return isNeeded && !newest.IsNull(); });
        return std::pair(isNeeded.value(), newest.ToString());
    };
    ASSERT_TRUE(Check());
    EXPECT_THAT(ask({"version=3\n2-3;1"}), Pair(false, "3"));
    EXPECT_THAT(ask({"version=4\n2-3;1\n3-4;1"}), Pair(true, "4"));
    EXPECT_THAT(ask({"version=9\n8-9;1"}), Pair(false, "9"));
    EXPECT_THAT(ask({.status = 500}), Pair(false, "3"));
    ExpectError("IRequestResVersion error");
    EXPECT_EQ(Installed(), TreeOf(3));
}

TEST_F(Upgrading, RawBModePassesAtOnceOnAScreenOfItsOwn) {
    GlobalSettings::SetIsAppNumB(true);
    Launch("raw", "APP_NUM=7");
    EXPECT_TRUE(Check());
    EXPECT_EQ(Screen().Name(), "ui_view_upgrade_1");
    EXPECT_EQ(TextOf("info"), "starting");
    EXPECT_EQ(AppUpgradeMgr::VersionChunk(), "0.1.7");
    EXPECT_THAT(Home(), IsEmpty());
}

}  // namespace
}  // namespace Orvik
