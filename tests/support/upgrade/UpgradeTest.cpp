/*
 * Sets up an application of version 1 and a server that leads it on to version 3, with the files
 * of each version made up by TreeOf. Launch comes first: it writes the assets, archives, settings
 * and texts, starts the managers and leaves the home folder empty. SetHome may then fill that
 * folder, Check drives the upgrade until it passes or an alert opens, and Home and Installed read
 * back the result. The assets, the home folder and the scratch files for archives and patches all
 * lie in mFolder.
 */
#include "support/upgrade/UpgradeTest.h"

#include <fmt/core.h>

#include <filesystem>

#include "orvik/core/AppDLLImport.h"
#include "orvik/core/AppLanguages.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/ui/AlertDialogMgr.h"
#include "orvik/ui/widgets/UIButton.h"
#include "orvik/ui/widgets/UILabel.h"
#include "orvik/upgrade/PatchList.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr const char* kVersionFile = "res_version.txt";
constexpr int kKey = 300;

UIView& SystemView(const std::string& name) {
    Transform& panel = Require(GameUIMgr::UIRootTransform()->Find(GameUIMgr::kSystemCanvas));
    return Require(Require(panel.Find(name)).GetComponent<UIView>());
}

}  // namespace

void UpgradeTest::Launch(const std::string& mode, const std::string& settings) {
    // The same five files are offered three ways: scrambled one by one under assets, as base.zip
    // within app.zip, and as base.zip on the server.
    Entries base;
    for (const auto& [path, content] : TreeOf(1)) {
        base.push_back({path, content});
        Bytes scrambled = Text::ToBytes(content);
        // The settings below repeat this key as CRC and the "r_" prefix as RES_PREFIX, so each
        // pair must change together.
        GHelper::ByteCrc(scrambled, kKey, static_cast<int>(scrambled.size()));
        mFolder.Write("assets/" + GHelper::InsertFilePrefix(path, "r_"), Text::AsText(scrambled));
    }
    mFolder.Write("assets/res_version.txt", "1");
    mFolder.Write("app.zip", Zip({{"assets/base.zip", Zip(base)}}));
    mServer.Serve("/base.zip", Zip(base));
    ServeUpgrades();

    LoadSettings(
        fmt::format("[NETWORK]\nURL_ASSET_UPGRADE={}\n"
                    "[APP]\nAPP_ASSET_VERSION=1\nINS_MODE={}\nCRC={}\nRES_PREFIX=r_\nFILE_COUNT=4\n{}",
                    mServer.Url(), mode, kKey, settings));
    mFolder.Write("assets/languages.ini",
                  "[ch]\nLAN_CONFIRM=OK\nLAN_INSTALL_ERROR=install\nLAN_ERROR_CHECK_UPGRADE=upgrade of {0} MB\n"
                  "LAN_DOWNLOAD_GAME=downloading\nLAN_START_UGRADE=upgrading\nLAN_START_INIT=starting\n"
                  "LAN_ERROR_MANUAL_FIX_VERSION=fix?\nLAN_ERROR_MANUAL_FIX_CONFURE=fixed");
    RunRoutine(AppLanguages::InitLanguageTable("languages.ini"));
    AddManager(AlertDialogMgr::GetInstance());
    AddManager(Manager());
    // Their file is made at the first use, and belongs to no version.
    GlobalSettings::UserSettings();
    // This stays last, because it clears away whatever the steps above have put in the home
    // folder.
    SetHome({});
}

// From 1 to 2, the version and Main.lua change, only1.lua goes and only2.lua comes, while the
// shaders and the bag stay as they are. From 2 to 3 the shaders change as well, and
// Runtimes/Lua/ui/bag.lua gives way to a file named Runtimes/Lua/ui.
UpgradeTest::Contents UpgradeTest::TreeOf(int version) {
    const std::string number = std::to_string(version);
    Contents tree{{kVersionFile, number},
                  {"Runtimes/Main.lua", "main " + number},
                  {"Runtimes/Lua/only" + number + ".lua", "only " + number},
                  {"BundleAssets/shader_package", version < 3 ? "old shaders" : "new shaders"}};
    // A folder that becomes a file.
    tree[version < 3 ? "Runtimes/Lua/ui/bag.lua" : "Runtimes/Lua/ui"] = "bag";
    return tree;
}

void UpgradeTest::ServeUpgrades() {
    // The figures are 3 and 1 times 1024 * 1024, written by hand and not measured from the small
    // packages served below.
    mServer.Serve("/res_version.txt", "version=3\n1-2;3145728\n2-3;1048576\n");
    mServer.Serve("/1-2.zip", PackageFrom(1));
    mServer.Serve("/2-3.zip", PackageFrom(2));
}

std::string UpgradeTest::Zip(const Entries& entries) const {
    // Each call overwrites made.zip. Nested calls still work, because the inner archive has been
    // read into a string before the outer one is written.
    Testing::WriteZip(mFolder / "made.zip", entries);
    return mFolder.Read("made.zip");
}

// Compares the two trees and packs only what differs. Deletions are listed ahead of additions and
// changes, so from 2 to 3 the removal of Runtimes/Lua/ui/bag.lua stands before the file that takes
// its folder's name.
std::string UpgradeTest::PackageFrom(int version) const {
    const Contents from = TreeOf(version), to = TreeOf(version + 1);
    PatchList list;
    list.version = to.at(kVersionFile);
    Entries files;
    for (const auto& [path, content] : from) {
        if (!to.contains(path)) list.entries.push_back(PatchList::Entry::For(FILE_TYPE::DELETE, path));
    }
    for (const auto& [path, content] : to) {
        const bool isNew = !from.contains(path);
        // The version file differs every time but gets no entry: its name in the package is taken
        // by the patch list, added at the end.
        if (path == kVersionFile || (!isNew && from.at(path) == content)) continue;
        list.entries.push_back(PatchList::Entry::For(isNew ? FILE_TYPE::ADD : FILE_TYPE::MODIFY, path));
        if (!isNew) {
            // A changed file travels as a patch from its old content to the new, an added one as
            // its full content. The three scratch files are overwritten for each change, so the
            // patch is read before the next turn.
            AppDLLImport::KvFileDiff(mFolder.Write("old", from.at(path)), mFolder.Write("new", content),
                                     mFolder / "patch");
        }
        files.push_back({list.entries.back().name, isNew ? content : mFolder.Read("patch")});
    }
    files.push_back({kVersionFile, list.ToText()});
    return Zip(files);
}

UpgradeTest::Contents UpgradeTest::Home() const {
    Contents files;
    for (const std::string& path : Files::ListTree(mFolder / "home")) files[path] = mFolder.Read("home/" + path);
    return files;
}

UpgradeTest::Contents UpgradeTest::Installed() const {
    Contents files = Home();
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("Cache/"); });
    return files;
}

void UpgradeTest::SetHome(const Contents& files) const {
    std::filesystem::remove_all(mFolder / "home");
    // The folder is made even when there are no files to write, so Home always has one to list.
    std::filesystem::create_directory(mFolder / "home");
    for (const auto& [path, content] : files) mFolder.Write("home/" + path, content);
}

bool UpgradeTest::Check() {
    // Shared with the delegate, because a check that stops at an alert may still report after this
    // method has returned.
    const auto hasPassed = std::make_shared<bool>(false);
    const DelegateMethod report = [hasPassed](const Value& passed) { *hasPassed = passed == Value(true); };
    RoutineHandle check;
    StepUntil([&] {
        // A new routine starts only when none is running and none has passed. An alert still open
        // from before ends the wait at the first poll unless the check passes at once, so answer
        // it before calling this again.
        if (!check && !*hasPassed) check = GameMain::AddRoutine(Manager().Check(report));
        return *hasPassed || !Alert().empty();
    });
    return *hasPassed;
}

std::string UpgradeTest::Alert() {
    UIView& box = SystemView("ui_alertbox");
    // The box stays in the scene while hidden, so its label counts only when it is active.
    return box.sceneObject().IsActive() ? Require(box.Get<UILabel>("content")).GetText() : "";
}

void UpgradeTest::Answer(const std::string& button) {
    Require(SystemView("ui_alertbox").Get<UIButton>(button)).onClick.Invoke();
    Step();
}

UIView& UpgradeTest::Screen() {
    // Found by position, not by name: the upgrade screen has to be the first child of the system
    // canvas.
    return Require(
        Require(GameUIMgr::UIRootTransform()->Find(GameUIMgr::kSystemCanvas)).GetChild(0).GetComponent<UIView>());
}

}  // namespace Orvik
