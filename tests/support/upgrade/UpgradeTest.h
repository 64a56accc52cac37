#pragma once

#include "orvik/upgrade/AppUpgradeMgr.h"
#include "support/roreve/Zip.h"
#include "support/runtime/HttpServer.h"
#include "support/ui/UiTest.h"

namespace Orvik {

// A UiTest with an application of version 1, an empty persistent folder, the upgrade screen, and a server that offers
// the packages to versions 2 and 3.
class UpgradeTest : public UiTest {
protected:
    using Entries = std::vector<Testing::ZipEntry>;

    // `settings` are more lines of the section APP.
    void Launch(const std::string& mode = "zip", const std::string& settings = "");
    static AppUpgradeMgr& Manager() { return AppUpgradeMgr::GetInstance(); }

    // The installed tree of version 1, 2 or 3.
    static Contents TreeOf(int version);
    // Serves the packages and their list as they should be.
    void ServeUpgrades();
    std::string Zip(const Entries& entries) const;
    // The package from that version to the next.
    std::string PackageFrom(int version) const;

    // The persistent folder's files; only the second has the cache folder's.
    Contents Installed() const;
    Contents Home() const;
    void SetHome(const Contents& files) const;

    // Runs the check, and again while it fails silently. False when it has come to an alert, which stays open.
    bool Check();
    // The alert's message; empty while there is none.
    static std::string Alert();
    // Presses one of its buttons.
    static void Answer(const std::string& button = "bt_ok");
    static UIView& Screen();

    Testing::HttpServer mServer;
};

}  // namespace Orvik
