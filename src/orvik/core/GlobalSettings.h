#pragma once

#include <array>

#include "orvik/core/ConfigFile.h"
#include "platform/engine/scene/Routine.h"

namespace Orvik {

// All that describes the installation and the device. Main thread only, except for the folders and the values that
// are read once at start-up.
class GlobalSettings : public Object {
public:
    static constexpr const char* Platform = "android";
    static constexpr std::array ASSET_PKGS{"base", "part1", "part2", "part3", "part4"};

    // The package file, and three folders without a slash at the end.
    static const std::string& AppPath();
    static const std::string& StreamingAssetsPath();
    static const std::string& PersistentPath();
    static const std::string& SystemCachPath();

    static std::string SpecifiResourcePath() { return "Assets/Prefabs/"; }
    static std::string ResourcePath() { return "Prefabs/"; }
    static std::string AssetBasesPath() { return AppPath() + "/AssetBases/"; }
    static std::string RawPath() { return StreamingAssetsPath() + "/"; }
    static std::string RawBundlePath() { return RawPath() + "BundleAssets/"; }
    static std::string RawScriptPath() { return RawPath() + "Runtimes/"; }
    static std::string ResPersistentPath() { return PersistentPath() + "/"; }
    static std::string CachPath() { return ResPersistentPath() + "Cache/"; }
    static std::string ConsolePath() { return CachPath() + "Console/"; }
    static std::string BundlePath() { return ResPersistentPath() + "BundleAssets/"; }
    static std::string ScriptPath() { return ResPersistentPath() + "Runtimes/"; }
    static std::string VoicePath() { return ResPersistentPath() + "Voices/"; }
    static std::string LocalPath() { return ResPersistentPath() + "Locals/"; }
    static std::string TexturePath() { return ResPersistentPath() + "Textures/"; }

    // The steps of start-up, in their order. None of them fails.
    // Extracts the start screen's picture from the package.
    static void PreDecompressionAndroidRes();
    // Reads "settings.ini", and "vdsettings.ini" over it.
    static Routine InitGlobalSettings();
    // During the few frames that takes.
    static bool AreBeingRead();
    // Asks the web service for the released application number. A package above it runs in B mode.
    static Routine InitCheckAppNum();

    // Made empty when no settings file has been read.
    static ConfigFile& Settings();
    // Empty when there is none.
    static std::string GetGlobalValue(const std::string& setion, const std::string& key);

    static bool DEBUG_MODE() { return Read("app settings", "DEBUG_MODE", "0") == "1"; }
    static std::string AppNameVersion() { return Read("APP", "VEDNOR_VER_FILE_NAME", "app.rev"); }
    static std::string AppVersion() { return GetGlobalValue("APP", "APP_VERSION"); }
    static std::string AppAssetVersion() { return GetGlobalValue("APP", "APP_ASSET_VERSION"); }
    static std::string PlatformID() { return GetGlobalValue("APP", "PLATFORM_ID"); }
    static std::string VendorName() { return GetGlobalValue("APP", "VENDOR_NAME"); }
    static std::string ChannelUID() { return Read("APP", "CHANNEL_UID", "1"); }
    static std::string APPNumVersion() { return GetGlobalValue("APP", "APP_NUM"); }
    static std::string InstallMode() { return GetGlobalValue("APP", "INS_MODE"); }
    static bool IsRawAsset() { return InstallMode() == "raw"; }
    static std::string UrlAssetsUpgrade();
    static std::string UrlCheckAllowUpgrade();
    static bool IsConsoleOn() { return GetGlobalValue("DEBUG", "CONSOLE") == "1"; }
    static bool IsNoHotFix() { return GetGlobalValue("DEBUG", "NO_HOTFIX") == "1"; }
    static bool IsNoAppCheck() { return GetGlobalValue("DEBUG", "NO_APP_CHECK") == "1"; }

    // Read once, at start-up. The first is the key with which a raw install's files are scrambled.
    static int Crc();
    static int BaseFileCount();
    static const std::string& RawResPrefix();
    static bool IsRawResPrefix() { return !RawResPrefix().empty(); }
    static std::string WithPrefix(const std::string& name) { return RawResPrefix() + name; }

    static bool IsAppNumB();
    static void SetIsAppNumB(bool value);
    // The client runs the scripts and bundles that came in the package, and does not upgrade.
    static bool IsRawAppNumB() { return IsAppNumB() && IsRawAsset(); }

    // "user_setting.ini", which is saved at every change.
    static ConfigFile& UserSettings();
    static std::string GetUserSettingValue(const std::string& setion, const std::string& key);
    static void SetUserSettingValue(const std::string& setion, const std::string& key, const std::string& value);

    // The upgrade manager's answers.
    static std::string AppAssetLocalVersion();
    static std::string AppVersionChunk();
    static void CheckNeedUpgrade(const DelegateBoolMethod& callback);

    // What the phone's application side reported; the offset is in pixels. Scripts may write them.
    static inline std::string SystemVersion;
    static inline int Emulator = 0;
    static inline float SafeOffset = 0;
    static inline std::string DeviceModel;

    // The width and the height with nothing between them, as the servers expect it.
    static std::string ScreenInfo();
    static std::string SystemDeviceModel();
    static std::string DeviceModelInfo() { return SystemDeviceModel(); }
    static float Battery();
    static std::string SystemDeviceType();
    static std::string SystemDeviceIMEI();
    static std::string SystemOS();
    // "wifi", "3G/4G" or "None".
    static std::string NetworkType();

    static void SetAntiAliasing(int value);
    static void GameQuit();
    static void ClearDirectory(const std::string& directory);
    static void SaveErrorFileTo(const std::string& filePath, const std::string& extraInfo);

private:
    static std::string Read(const std::string& section, const std::string& key, const std::string& defaultValue);
};

}  // namespace Orvik
