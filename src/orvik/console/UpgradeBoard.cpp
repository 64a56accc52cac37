/*
 * Draws the upgrade board, with the versions and the upgrade address on top and the buttons that
 * steer the upgrade below. It keeps nothing in the console, which is why area_Upgrade can be
 * static: presses change a user setting, flags of AppUpgradeMgr or files, and the labels are read
 * anew on each draw.
 */
#include <fmt/core.h>

#include "orvik/console/ConsoleView.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/resources/AssetBundleMgr.h"
#include "orvik/upgrade/AppUpgradeMgr.h"
#include "platform/gui/Gui.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr Gui::Size kUpgradeButton{180, 60};

// Goes by code points and not by bytes, so a character outside ASCII becomes a single question
// mark however many bytes it takes: "aé" gives "a?".
std::string Ascii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : Runtime::Text::CodePoints(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

void SaveBundleUsed() {
    std::string list = "\n";
    for (const auto& [name, path] : AssetBundleMgr::GetInstance().DicBundleUsered()) {
        // Cuts off what precedes the folder: "/data/BundleAssets/ui/a" becomes
        // "BundleAssets/ui/a". A path without the folder throws, and as the file is written only
        // after the loop, an earlier list then stays as it was.
        const size_t start = path.find("BundleAssets");
        if (start == std::string::npos) throw Error(fmt::format("Bundle {} lies outside BundleAssets: {}", name, path));
        list += path.substr(start) + "\n";
    }
    Files::CreateFolder(GlobalSettings::LocalPath());
    Files::Replace(GlobalSettings::LocalPath() + "BundleUsed.txt", Ascii(list));
}

void UseLocalServer(bool local) {
    GlobalSettings::SetUserSettingValue("UPGRADE_INFO", "VorlLocalUpgrade", local ? "1" : "0");
}

void DrawVersions() {
    Gui::SetColor(Gui::kYellow);
    Gui::Space(20);
    Gui::Label(fmt::format("AppVersion:{}  |  ResVersion{}  |  BaseVersion:{}", GlobalSettings::AppAssetVersion(),
                           AppUpgradeMgr::LocalAssetVersion(), AppUpgradeMgr::LocalBaseVersion()));
    Gui::Space(4);
    // The address may carry secrets, and this label puts it on the screen, so it is shown only
    // after they are taken out.
    Gui::Label(Http::WithoutSecrets(GlobalSettings::UrlAssetsUpgrade()));
    Gui::SetColor(Gui::kWhite);
    Gui::Space(4);
    Gui::Label(AppUpgradeMgr::WebUpgradeInfo());
    Gui::Space(4);
}

void DrawUpgradeButtons() {
    Gui::SetColor(Gui::kCyan);
    if (Gui::Button("Vorl To Local Upgrade", kUpgradeButton)) UseLocalServer(true);
    if (Gui::Button("Vorl To Release Upgrade", kUpgradeButton)) UseLocalServer(false);
    // This and the next flag are static and are only switched on here, so a second press changes
    // nothing.
    if (Gui::Button("Ingore App Version Check", kUpgradeButton)) AppUpgradeMgr::IngoreAppVersionCheck = true;
    if (Gui::Button("Ingore Res Version Check", kUpgradeButton)) AppUpgradeMgr::IngoreResVersionCheck = true;
    Gui::Space(10);
    Gui::SetColor(Gui::kRed);
    if (Gui::Button("Fix Client", kUpgradeButton)) AppUpgradeMgr::GetInstance().FixClient();
    Gui::Space(10);
    Gui::SetColor(Gui::kBlue);
    // SaveBundleUsed can throw, and it would do so in the middle of the drawing, so it is run
    // through Guard and not called directly.
    if (Gui::Button("Save BundleUsed", kUpgradeButton)) Debugger::Guard(SaveBundleUsed);
    Gui::SetColor(Gui::kWhite);
}

}  // namespace

void ConsoleView::area_Upgrade() {
    const Gui::Area area({120, 0, 0.9f * Screen::Size().x, Screen::Size().y});
    DrawVersions();
    DrawUpgradeButtons();
}

}  // namespace Orvik
