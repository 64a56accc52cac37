#include "orvik/console/ConsoleView.h"

#include "orvik/core/GlobalSettings.h"
#include "orvik/ui/AlertDialogMgr.h"
#include "orvik/upgrade/AppUpgradeMgr.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/PlayerSettings.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/script/ScriptTest.h"
#include "support/upgrade/UpgradeTest.h"

namespace Orvik {
namespace {

using testing::_, testing::AllOf, testing::ContainsRegex, testing::Each, testing::ElementsAre, testing::EndsWith;
using testing::HasSubstr, testing::IsEmpty, testing::Not, testing::Pair, testing::StartsWith;
using enum ConsoleView::ViewBoardType;

// The logger makes its console when it is made itself.
struct WithConsole {
    WithConsole() {
        Ports::Get().makeConsole = [this]() -> Ref<IConsole> { return mConsole; };
    }

    Ref<ConsoleView> mConsole = New<ConsoleView>();
};

// Places are pixels from the upper left corner of a screen of 1280 by 720.
class Console : protected WithConsole, public WithScripts<UpgradeTest> {
protected:
    enum Column { kClose, kConsole, kGm, kResourceState, kDataTrack, kNetwork, kSystem, kUpgrade };
    static constexpr Vector2 kWindowButton{55, 444};

    void Open(std::string_view mainScript = kPrintingMain) {
        StartScripts(mainScript);
        Debugger::Active = true;
        Step(3);
        Hit(kWindowButton);
    }
    static void Choose(Column button) { Hit({54, 114 + 64 * button}); }
    static void Hit(Vector2 place) {
        Tap({place.x, 720 - place.y});
        Step(2);
    }
    static void Type(Vector2 place, std::string_view text) {
        Hit(place);
        Input::PostText(text);
        Step(2);
    }
    int Count(Color color, Rect area = {120, 0, 1160, 630}) {
        return CountPixels(Shoot(), IsColor(color, 0.25f), area);
    }

    static constexpr Color kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1}, kCyan{0, 1, 1, 1};
};

TEST_F(Console, OpensAsAWindowThatIsDraggedAndComesBackWhereItWas) {
    const Picture closed = Shoot();
    for (const int quarter : Debugger::UnlockPassSqueue) Hit({quarter % 2 ? 300 : 900, quarter <= 2 ? 200 : 500});
    EXPECT_TRUE(Shoot() == closed);
    Hit(kWindowButton);
    EXPECT_EQ(mConsole->Board(), NONE) << "the tap that opens it presses nothing";
    EXPECT_FALSE(Shoot() == closed);

    Drag({60, 350}, {560, 450});
    const Vector2 moved = kWindowButton + Vector2(500, -100);
    Hit(moved);
    EXPECT_EQ(mConsole->Board(), CONSOLE_LOG);
    Choose(kClose);
    EXPECT_EQ(mConsole->Board(), NONE);
    Hit(moved);
    Choose(kSystem);
    Hit({180, 467});
    EXPECT_FALSE(Debugger::Active);
    EXPECT_TRUE(Shoot() == closed);
    EXPECT_EQ(mConsole->Board(), SYSTEM);
}

TEST_F(Console, TheLogBoardShowsOneTagSavesTheErrorsAndClears) {
    Open();
    Debugger::Warn("小心 low on coins");
    Debugger::Error("the bag is lost");
    ExpectError("the bag is lost");
    Debugger::LogTag("NET", "connected");
    Step();
    EXPECT_EQ(Count(kRed) + Count(kYellow), 0);
    Hit({385, 50});
    EXPECT_GT(Count(kRed), 0);
    Hit({490, 50});
    EXPECT_GT(Count(kYellow), 0);

    Type({675, 35}, "NET");
    Hit({595, 50});
    EXPECT_EQ(Count(kYellow), 0);
    EXPECT_EQ(PlayerSettings::GetString("Coustom_TAG"), "NET");

    Hit({760, 50});
    const std::string saved = GlobalSettings::ConsolePath() + Debugger::getNowDateTime("yyyy-MM-dd") + ".errorlog";
    EXPECT_THAT(Files::ReadText(saved), AllOf(HasSubstr("Save ErrorLog"), HasSubstr("the bag is lost")));
    Hit({175, 50});
    EXPECT_EQ(Debugger::GetTagMessage("ERROR"), "");
}

TEST_F(Console, TheStateBoardsShowTheManagersAndGmGoesBackToTheWindow) {
    Open();
    ShowView("");
    Choose(kResourceState);
    Step(15);
    EXPECT_GT(Count(kYellow, {770, 0, 510, 720}), 0) << "the bundle's references";

    Choose(kDataTrack);
    Step(30);
    EXPECT_GT(Count(kYellow, {120, 0, 200, 720}), 0);
    const auto& lines = mConsole->DataPoolInfo();
    EXPECT_THAT(std::vector(lines.begin(), lines.end()),
                ElementsAre(Pair("MapGridCountBuffer", _), Pair("ViewStatck", HasSubstr("ui_view_1")),
                            Pair("AudioMgr", _), Pair("TextureMgr", _), Pair("Shaders", _)));

    TakePrinted();
    Choose(kGm);
    EXPECT_THAT(TakePrinted(), ElementsAre("E_DEBUG_VIEW\topen_view"));
    EXPECT_EQ(mConsole->Board(), NONE);
}

TEST_F(Console, TheLoginIsSentWholeButItsTokenIsNeitherShownNorKept) {
    PlayerSettings::SetString("qz_ip", "10.0.0.1");
    Open("function OnHandleEventMsg(key, text) _G[key] = text end");
    Debugger::AddNetTrack(255, 12, 1, 0);
    Debugger::AddNetTrack(255, 40, 1, 1);
    Choose(kNetwork);
    EXPECT_GT(Count(kCyan, {120, 0, 512, 720}), 0);

    const auto shownAfterTyping = [&](std::string_view token) {
        Type({900, 150}, token);
        Hit({900, 600});
        const Picture screen = Shoot();
        Picture form(500, 720);
        form.Paste(screen, -640, 0);
        return form;
    };
    Type({900, 15}, "7");
    const Picture first = shownAfterTyping("abc");
    Hit({900, 150});
    for (int i = 0; i < 3; ++i) Input::PostKey(Key::Backspace);
    Step(4);
    EXPECT_TRUE(shownAfterTyping("Z9Z") == first);

    Hit({900, 275});
    Lua("login = loadstring(E_DEBUG_LOGIN)()");
    EXPECT_EQ(Eval("login.id .. '/' .. login.ip .. '/' .. login.token .. '/' .. login.playerid"),
              Value("7/10.0.0.1/Z9Z/"));
    Type({740, 410}, ",4");
    Hit({900, 360});
    EXPECT_EQ(Eval("E_DEBUG_AREAID"), Value("1,2,3,4"));

    EXPECT_EQ(PlayerSettings::GetString("qz_id"), "7");
    EXPECT_THAT(Home(), Each(Pair(_, Not(HasSubstr("Z9Z")))));
    EXPECT_THAT(Debugger::GetTagMessage("LOG") + Debugger::LuaEventTracker().ToString(), Not(HasSubstr("Z9Z")));
}

TEST_F(Console, TheUpgradeBoardSetsItsSwitchesAndListsTheBundlesUsed) {
    AddManager(AlertDialogMgr::GetInstance());
    Open();
    AddBundle("stone", "{}");
    LoadInstance("stone");
    Choose(kUpgrade);
    EXPECT_GT(Count(kYellow, {120, 620, 1160, 100}), 0);
    Hit({200, 143});
    EXPECT_EQ(GlobalSettings::GetUserSettingValue("UPGRADE_INFO", "VorlLocalUpgrade"), "1");
    Hit({200, 207});
    EXPECT_EQ(GlobalSettings::GetUserSettingValue("UPGRADE_INFO", "VorlLocalUpgrade"), "0");
    Hit({200, 271});
    EXPECT_TRUE(AppUpgradeMgr::IngoreAppVersionCheck && !AppUpgradeMgr::IngoreResVersionCheck);
    Hit({200, 335});
    EXPECT_TRUE(AppUpgradeMgr::IngoreResVersionCheck);

    Hit({200, 483});
    EXPECT_THAT(Files::ReadText(GlobalSettings::LocalPath() + "BundleUsed.txt"),
                AllOf(StartsWith("\nBundleAssets/"), EndsWith("\nBundleAssets/base/stone/stone\n")));
    Hit({200, 409});
    EXPECT_NE(Alert(), "");
}

TEST_F(Console, TheUpgradeBoardShowsTheServersAddressWithoutItsPassword) {
    Open();
    Choose(kUpgrade);
    const auto boardFor = [this](const std::string& server) {
        GlobalSettings::Settings().SetString("NETWORK", "URL_ASSET_UPGRADE", server);
        Step();
        return Shoot();
    };
    EXPECT_TRUE(boardFor("http://u:PASS@127.0.0.1/") == boardFor("http://127.0.0.1/"));
}

TEST_F(Console, TheUpgradeBoardWarnsOnceOfItsMissingSection) {
    Open();
    Choose(kUpgrade);
    Step(90);
    const std::string warnings = Debugger::GetTagMessage("WARN");
    EXPECT_EQ(Text::Split(warnings, "not contain section:UPGRADE_INFO\n").size(), 2U) << warnings;
}

TEST_F(Console, TheSystemBoardReachesTheScriptsAndCollects) {
    AddBundle("stone", "{}");
    Open();
    Choose(kSystem);
    Hit({180, 29});
    Type({180, 423}, "E_MINE");
    Hit({180, 379});
    Hit({820, 22});
    EXPECT_THAT(TakePrinted(), ElementsAre("E_DEBUG_VIEW\tclose_guide", "E_MINE\t", "E_INPUT_DOWN\t"));
    EXPECT_EQ(Eval("DEBUG_EVENT"), Value(true));
    Hit({940, 22});
    EXPECT_EQ(Eval("DEBUG_EVENT"), Value(false));

    const Handle<SceneObject> stone = LoadInstance("stone");
    SetGlobal("stone", stone.Get());
    Lua("timers = {Orvik.Timer.New(), Orvik.Timer.New()}; weak = setmetatable({{}}, {__mode = 'v'})");
    Debugger::AddLuaEventTrack("E_SLOW", 200);
    for (const Vector2& button : {Vector2(180, 67), Vector2(330, 22), Vector2(660, 22)}) Hit(button);
    EXPECT_THAT(Debugger::GetTagMessage("LOG"), AllOf(HasSubstr("DLL Version---> RoReve:"),
                                                      ContainsRegex("Orvik.Timer : 2\n.*Engine.SceneObject : 1\n"),
                                                      HasSubstr("stone(Engine.SceneObject)   |   1\n")));
    EXPECT_GT(Count(kRed, {762, 0, 500, 720}), 0);

    Resources().Recover(stone);
    for (const float y : {105, 143, 181, 219, 257}) Hit({180, y});
    EXPECT_FALSE(stone);
    EXPECT_EQ(Eval("#weak"), Value(0));
}

TEST_F(Console, TheScriptListsSayWhatIsWrongAndTheGameOutlivesItsScripts) {
    Open();
    Choose(kSystem);
    EXPECT_THAT(ConsoleView::GetLuaGInfo(), HasSubstr("no LOG_G_INFO"));
    Lua("function LOG_G_INFO() return 'globals' end");
    EXPECT_EQ(ConsoleView::GetLuaGInfo(), "globals");
    Lua("function LOG_G_INFO() assert(false, 'broken') end");
    Hit({495, 22});
    ExpectError("broken");

    Lua("Orvik.GameTimeMgr.GetInstance().Timers:Add(1, function() print('late') end, false)");
    auto& button = SceneObject::Create("button").AddComponent<UI::Button>();
    SetGlobal("button", &button);
    Lua("button.onClick:AddListener(function() print('clicked') end)");
    Hit({180, 315});
    button.onClick.Invoke();
    EXPECT_FALSE(LuaFramework::GetInstance().IsLuaFrameworkInit());
    StepSeconds(2);
    EXPECT_THAT(TakePrinted(), IsEmpty());
    for (const auto list : {ConsoleView::GetLuaRefInfo, ConsoleView::GetLuaGInfo, ConsoleView::GetLuaRefEngineObject})
        EXPECT_EQ(list(), "No script host is running");
}

}  // namespace
}  // namespace Orvik
