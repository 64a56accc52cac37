#include "orvik/core/GlobalSettings.h"

#include "orvik/core/Ports.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/runtime/Text.h"
#include "support/core/CoreTest.h"
#include "support/runtime/HttpServer.h"

namespace Orvik {
namespace {

using Settings = CoreTest;

TEST_F(Settings, TheVendorsFileIsLaidOverTheFirst) {
    mFolder.Write("assets/vdsettings.ini", "[APP]\nAPP_NUM=6");
    LoadSettings("[APP]\nAPP_NUM=5\nCRC=abc\nFILE_COUNT=12\nRES_PREFIX=r_\n[DEBUG]\nCONSOLE=1\nNO_HOTFIX=true");
    EXPECT_EQ(GlobalSettings::APPNumVersion(), "6");
    EXPECT_EQ(GlobalSettings::Crc(), 0);
    EXPECT_EQ(GlobalSettings::BaseFileCount(), 12);
    EXPECT_EQ(GlobalSettings::WithPrefix("main.lua"), "r_main.lua");
    EXPECT_TRUE(Debugger::Active);
    EXPECT_FALSE(GlobalSettings::IsNoHotFix());

    LoadSettings("[APP]\nRES_PREFIX=nil");
    EXPECT_FALSE(GlobalSettings::IsRawResPrefix());
}

TEST_F(Settings, TheUserChoosesTheUpgradeServer) {
    LoadSettings("[NETWORK]\nURL_ASSET_UPGRADE=far\nURL_ASSET_UPGRADE_LOCAL=near");
    EXPECT_EQ(GlobalSettings::UrlAssetsUpgrade(), "far");
    GlobalSettings::SetUserSettingValue("UPGRADE_INFO", "VorlLocalUpgrade", "1");
    EXPECT_EQ(GlobalSettings::UrlAssetsUpgrade(), "near");
    EXPECT_EQ(mFolder.Read("home/user_setting.ini"), "[UPGRADE_INFO]\nVorlLocalUpgrade=1\n");

    GlobalSettings::SetUserSettingValue("UPGRADE_INFO", "[k]", "0");
    ExpectError("SetUserSettingValue: the key \"[k]\" would not read back");
    EXPECT_EQ(mFolder.Read("home/user_setting.ini"), "[UPGRADE_INFO]\nVorlLocalUpgrade=1\n");
}

using NoSettings = LoggerTest;

TEST_F(NoSettings, GiveTheDefaults) {
    EXPECT_EQ(GlobalSettings::ChannelUID(), "1");
    EXPECT_EQ(GlobalSettings::AppVersion(), "");
    ExpectError("GetGlobalValue Failed,mSettings is null");
    GlobalSettings::PreDecompressionAndroidRes();
    ExpectError("DecompressionAndroidResFormApk Failed,Retcode:");
}

class AppNumCheck : public CoreTest {
protected:
    AppNumCheck() {
        LoadSettings("[APP]\nAPP_NUM=13\nAPP_ID=7\nINS_MODE=raw\n[NETWORK]\nURL_GET_APPNUM=" + mServer.Url("/num?"));
        DeviceInfo::SetNetwork(Reachability::LocalArea);
        Ports::Get().showAlert = [this](auto, auto, auto, const DelegateMethod& confirm) {
            ++mAlerts;
            mConfirm = confirm;
        };
    }

    static std::string Verdict() { return GlobalSettings::GetGlobalValue("RUNTIME", "IsAppNumB"); }

    Testing::HttpServer mServer;
    int mAlerts = 0;
    DelegateMethod mConfirm;
};

TEST_F(AppNumCheck, APackageAboveTheReleasedNumberRunsInBMode) {
    for (const auto& [reply, isB] : {std::pair{" 12\n", true}, {"13", false}, {"soon", true}, {"14", false}}) {
        mServer.Serve("/num", reply);
        RunRoutine(GlobalSettings::InitCheckAppNum());
        EXPECT_EQ(GlobalSettings::IsRawAppNumB(), isB) << reply;
        EXPECT_EQ(Verdict(), isB ? "1" : "0");
    }
    EXPECT_THAT(mServer.Requests()[0].target, testing::MatchesRegex(R"(/num\?appId=7&param=[0-9]+)"));
}

TEST_F(AppNumCheck, TheLogShowsItsAddressWithoutItsPassword) {
    GlobalSettings::Settings().SetString("NETWORK", "URL_GET_APPNUM",
                                         Text::Replace(mServer.Url("/num?"), "http://", "http://u:PASS@"));
    mServer.Serve("/num", "13");
    Debugger::Active = true;
    RunRoutine(GlobalSettings::InitCheckAppNum());
    EXPECT_EQ(Verdict(), "0");
    EXPECT_THAT(Debugger::GetTagMessage("LOG"),
                testing::AllOf(testing::HasSubstr("Check AppNum URL:" + mServer.Url("/num") + " "),
                               testing::Not(testing::HasSubstr("PASS"))));
}

TEST_F(AppNumCheck, AsksNobodyWithoutAnId) {
    GlobalSettings::Settings().SetString("APP", "APP_ID", "0");
    RunRoutine(GlobalSettings::InitCheckAppNum());
    EXPECT_EQ(Verdict(), "0");
    EXPECT_TRUE(mServer.Requests().empty());
}

TEST_F(AppNumCheck, GivesUpAfterTwentyFailuresAndTenAlerts) {
    const RoutineHandle check = GameMain::AddRoutine(GlobalSettings::InitCheckAppNum());
    StepUntil([&] {
        std::exchange(mConfirm, {}).CallIfSet();
        return !check;
    });
    ExpectError("Check AppNum Error: ");
    EXPECT_EQ(mServer.Requests().size(), 20U);
    EXPECT_EQ(mAlerts, 10);
    EXPECT_EQ(Verdict(), "");
}

TEST_F(AppNumCheck, WaitsForANetworkAndThenForThePlayer) {
    mServer.Serve("/num", "1");
    DeviceInfo::SetNetwork(Reachability::None);
    const RoutineHandle check = GameMain::AddRoutine(GlobalSettings::InitCheckAppNum());
    StepSeconds(2.9);
    EXPECT_EQ(mAlerts, 0);
    StepSeconds(5);
    EXPECT_EQ(mAlerts, 1);
    ExpectError("Network Not Reachable to Check AppNum:10");

    DeviceInfo::SetNetwork(Reachability::CarrierData);
    mConfirm.CallIfSet();
    StepUntil([&] { return !check; });
    EXPECT_EQ(TakeErrors().back(), "Wait for Network to Check AppNum:11");
    EXPECT_TRUE(GlobalSettings::IsAppNumB());
}

}  // namespace
}  // namespace Orvik
