#include "orvik/core/GlobalSettings.h"

#include <fmt/core.h>

#include "orvik/core/AppDLLImport.h"
#include "orvik/core/AppNumCheck.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/WebFetch.h"
#include "platform/engine/graphics/QualitySettings.h"

namespace Orvik {
namespace {

constexpr const char* kLoopBack = "http://127.0.0.1/";

struct SettingsState {
    std::optional<ConfigFile> settings;
    bool areBeingRead = false;
    int crc = 0;
    int baseFileCount = 0;
    std::string rawResPrefix;
    bool isAppNumB = false;
};

SettingsState& configuration = *new SettingsState;

Routine IELoadSettingsFile(std::string fileName) {
    const std::string path = GlobalSettings::RawPath() + fileName;
    const WebFetch fetch(path);
    do co_await NextFrame();
    while (!fetch.IsDone());

    if (fetch.ErrorText().empty()) {
        GlobalSettings::Settings().open(fetch.GetBytes());
    } else {
        Debugger::Warn(fmt::format("IELoadSettingsFile:[{}]  error:［{}］ ", path, fetch.ErrorText()));
    }
}

void ReadStartUpValues() {
    Debugger::Active = GlobalSettings::IsConsoleOn();
    configuration.crc = ParseInt(GlobalSettings::GetGlobalValue("APP", "CRC")).value_or(0);
    configuration.baseFileCount = ParseInt(GlobalSettings::GetGlobalValue("APP", "FILE_COUNT")).value_or(0);
    const std::string prefix = GlobalSettings::GetGlobalValue("APP", "RES_PREFIX");
    configuration.rawResPrefix = prefix == "nil" ? "" : prefix;
    Debugger::Log(fmt::format("App base file count: {}", configuration.baseFileCount));
}

}  // namespace

const std::string& GlobalSettings::AppPath() {
    return Application::Paths().package;
}

const std::string& GlobalSettings::StreamingAssetsPath() {
    return Application::Paths().packagedData;
}

const std::string& GlobalSettings::PersistentPath() {
    return Application::Paths().persistent;
}

const std::string& GlobalSettings::SystemCachPath() {
    return Application::Paths().temporaryCache;
}

void GlobalSettings::PreDecompressionAndroidRes() {
    const std::string entry = "assets/game_bg.jpg";
    Log::Info(fmt::format("Try Decompression File[{}] From Assets APK", entry));
    Debugger::Guard([&] {
        if (const int result = AppDLLImport::KvSpecifiedFileExtract(AppPath(), entry, ResPersistentPath())) {
            Log::Error(fmt::format("DecompressionAndroidResFormApk Failed,Retcode:{}  File:{}", result, entry));
        }
    });
}

Routine GlobalSettings::InitGlobalSettings() {
    Debugger::Log("AppPath:" + AppPath());
    Debugger::Log("StreamingAssetsPath:" + StreamingAssetsPath());
    Debugger::Log("PersistentPath:" + PersistentPath());
    configuration.areBeingRead = true;
    co_await IELoadSettingsFile("settings.ini");
    co_await IELoadSettingsFile("vdsettings.ini");
    configuration.areBeingRead = false;
    ReadStartUpValues();
}

bool GlobalSettings::AreBeingRead() {
    return configuration.areBeingRead;
}

Routine GlobalSettings::InitCheckAppNum() {
    co_await CheckAppNum();
    Debugger::Log("Is AppNum: " + ToText(IsAppNumB()));
}

ConfigFile& GlobalSettings::Settings() {
    return configuration.settings ? *configuration.settings : configuration.settings.emplace();
}

std::string GlobalSettings::GetGlobalValue(const std::string& setion, const std::string& key) {
    if (!configuration.settings) Debugger::Error("GetGlobalValue Failed,mSettings is null");
    return Read(setion, key, "");
}

std::string GlobalSettings::Read(const std::string& section, const std::string& key, const std::string& defaultValue) {
    return configuration.settings ? configuration.settings->GetString(section, key, defaultValue) : defaultValue;
}

std::string GlobalSettings::UrlAssetsUpgrade() {
    const bool isLocal = GetUserSettingValue("UPGRADE_INFO", "VorlLocalUpgrade") == "1";
    return Read("NETWORK", isLocal ? "URL_ASSET_UPGRADE_LOCAL" : "URL_ASSET_UPGRADE", kLoopBack);
}

std::string GlobalSettings::UrlCheckAllowUpgrade() {
    return Read("NETWORK", "URL_CHECK_ALLOW_UPGRADE", kLoopBack);
}

int GlobalSettings::Crc() {
    return configuration.crc;
}

int GlobalSettings::BaseFileCount() {
    return configuration.baseFileCount;
}

const std::string& GlobalSettings::RawResPrefix() {
    return configuration.rawResPrefix;
}

bool GlobalSettings::IsAppNumB() {
    return configuration.isAppNumB;
}

void GlobalSettings::SetIsAppNumB(bool value) {
    configuration.isAppNumB = value;
    if (configuration.settings) configuration.settings->SetString("RUNTIME", "IsAppNumB", value ? "1" : "0");
}

ConfigFile& GlobalSettings::UserSettings() {
    static auto& userSettings = *new ConfigFile(ResPersistentPath() + "user_setting.ini");
    return userSettings;
}

std::string GlobalSettings::GetUserSettingValue(const std::string& setion, const std::string& key) {
    return UserSettings().GetString(setion, key, "");
}

void GlobalSettings::SetUserSettingValue(const std::string& setion, const std::string& key, const std::string& value) {
    if (const std::string name = ConfigFile::UnreadableName(setion, key); !name.empty()) {
        return Debugger::Error("SetUserSettingValue: " + name + " would not read back, so nothing is stored");
    }
    UserSettings().SetString(setion, key, value);
    UserSettings().save();
}

std::string GlobalSettings::AppAssetLocalVersion() {
    return Ports::Get().localAssetVersion();
}

std::string GlobalSettings::AppVersionChunk() {
    return Ports::Get().versionChunk();
}

void GlobalSettings::CheckNeedUpgrade(const DelegateBoolMethod& callback) {
    Ports::Get().checkNeedUpgrade(callback);
}

std::string GlobalSettings::ScreenInfo() {
    return fmt::format("{}{}", Screen::Width(), Screen::Height());
}

std::string GlobalSettings::SystemDeviceModel() {
    return DeviceInfo::Model();
}

float GlobalSettings::Battery() {
    return DeviceInfo::BatteryLevel();
}

std::string GlobalSettings::SystemDeviceType() {
    return DeviceInfo::Type();
}

std::string GlobalSettings::SystemDeviceIMEI() {
    return DeviceInfo::UniqueIdentifier();
}

std::string GlobalSettings::SystemOS() {
    return DeviceInfo::OperatingSystem();
}

std::string GlobalSettings::NetworkType() {
    const Reachability network = DeviceInfo::Network();
    if (network == Reachability::None) return "None";
    return network == Reachability::LocalArea ? "wifi" : "3G/4G";
}

void GlobalSettings::SetAntiAliasing(int value) {
    QualitySettings::SetAntiAliasing(value);
}

void GlobalSettings::GameQuit() {
    Application::Quit();
}

void GlobalSettings::ClearDirectory(const std::string& directory) {
    GHelper::ClearDirectory(directory);
}

void GlobalSettings::SaveErrorFileTo(const std::string& filePath, const std::string& extraInfo) {
    Debugger::SaveErrorFileTo(filePath, extraInfo);
}

}  // namespace Orvik
