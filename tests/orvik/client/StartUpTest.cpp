#include "orvik/client/StartUp.h"

#include "orvik/client/Client.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Text.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

struct Wired {
    Wired() { Client::Wire(); }
};

// The whole client, in this process, with scripts installed but no package and no bundles.
class Starting : Wired, public LoggerTest, public ScriptRig {
protected:
    Starting() {
        mFolder.Write("assets/settings.ini", "[DEBUG]\nNO_HOTFIX=1");
        mFolder.Write("assets/app_languages.ini", "");
        InstallBaseScripts(SourcePath("data/Runtimes/Base"));
        Application::SetHost([](const std::string&, const std::string&) {});
        Ports::Get().checkUpgrade = FailTwice;
        MessageMgr::GetInstance().AddReceicer(kGameMainStartOver, [this](const Value&, const Value&) { ++mOvers; });
    }

    ~Starting() override {
        for (const char* missing : {"assets/game_bg.jpg", "AssetBundleManifest", "shader_package"})
            ExpectError(missing);
    }

    static Routine FailTwice(DelegateMethod checkFinish) {
        sChecks.push_back(Time::FrameCount());
        co_await NextFrame();
        checkFinish(sChecks.size() == 3);
    }

    static inline std::vector<int> sChecks;
    int mOvers = 0;
};

TEST_F(Starting, RepeatsTheUpgradeCheckUntilItPassesAndOnlyThenStartsTheScripts) {
    WriteScript("Main.lua", "loadedIn = Engine.Time.frameCount");
    ASSERT_TRUE(Client::Launch());
    ASSERT_TRUE(StepUntil(StartUp::IsOver));
    ExpectError("tex_bg_mask");
    const int first = sChecks.at(0);
    EXPECT_THAT(sChecks, ElementsAre(first, first + 2, first + 4));
    EXPECT_EQ(Eval("loadedIn"), Value(first + 7));

    Client::Launch();
    Step(30);
    EXPECT_EQ(mOvers, 1) << "loading the first scene again must start nothing";
}

template <class T>
std::string NamesIn(InterfaceCollecter<T>& list) {
    std::vector<std::string> names;
    for (const Held<T>& item : list.Items()) names.push_back(AsObject(item.Get())->TypeName());
    return Runtime::Text::Join(names, " ");
}

TEST_F(Starting, LeavesTheManagersAndTheRunnersInTheirOrder) {
    WriteScript("Main.lua", "");
    ASSERT_TRUE(Client::Launch());
    EXPECT_EQ(NamesIn(GameMain::Instance()->Managers),
              "CheckPointMgr Debugger GameTimeMgr GameUIMgr AppUpgradeMgr LuaFramework ResourceMgr AssetBundleMgr "
              "VendorSDKMgr NetworkMgr AudioMgr FXEffectMgr RayCastMgr ASNavigationMgr MessageMgr AlertDialogMgr "
              "MotionMgr VoiceMgr LightMgr LocalDataMgr ICodeMgr TextureMgr");

    ASSERT_TRUE(StepUntil([] { return !sChecks.empty(); }));
    EXPECT_EQ(NamesIn(GameMain::Runables()),
              "Debugger GameTimeMgr AppUpgradeView ResourceMgr AssetBundleMgr VendorSDKMgr AudioMgr MotionMgr");

    ASSERT_TRUE(StepUntil(StartUp::IsOver));
    ExpectError("tex_bg_mask");
    EXPECT_EQ(NamesIn(GameMain::Runables()),
              "Debugger GameTimeMgr ResourceMgr AssetBundleMgr VendorSDKMgr AudioMgr MotionMgr LuaFramework");
    EXPECT_EQ(NamesIn(GameMain::LateRunables()), "RayCastMgr VoiceMgr TextureMgr");
    EXPECT_EQ(NamesIn(GameMain::GUIDrawables()), "Debugger");
}

TEST_F(Starting, EndsAtAFailingMainScript) {
    WriteScript("Main.lua", "function OnMainStart() print('started') end assert(false, 'broken')");
    ASSERT_TRUE(Client::Launch());
    Step(100);
    ExpectError("broken");
    EXPECT_FALSE(StartUp::IsOver());
    EXPECT_EQ(mOvers, 0);
    EXPECT_THAT(TakePrinted(), ElementsAre());
}

}  // namespace
}  // namespace Orvik
