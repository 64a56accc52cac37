/*
 * Puts the upgrade screen on the system canvas and keeps it in step with AppFileUpgrade. Show
 * loads the template and looks its widgets up once, into handles that the setters write through;
 * while a handle is null its setter does nothing, so callers need not know whether a screen is
 * there. Run polls the installer for progress and status text. Clicks on the fix button, and a
 * video that cannot start, are passed on to AppUpgradeMgr.
 */
#include "orvik/upgrade/AppUpgradeView.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/net/CheckPointMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/ui/UIObject.h"
#include "orvik/ui/widgets/UIButton.h"
#include "orvik/ui/widgets/UILabel.h"
#include "orvik/ui/widgets/UISlider.h"
#include "orvik/upgrade/AppFileUpgrade.h"
#include "orvik/upgrade/AppUpgradeMgr.h"
#include "orvik/upgrade/videoPlayEvent.h"

namespace Orvik {
namespace {

// Null when the resource holds no scene object or the object has no UIView; Show then leaves every
// handle null, and a later call tries again.
UIView* LoadScreen() {
    const char* path = GlobalSettings::IsRawAppNumB() ? "Prefabs/ui/ui_view_upgrade_1" : "Prefabs/ui/ui_view_upgrade";
    const auto* screen = As<SceneObject>(ResourceMgr::GetInstance().LoadFromResources(path).Get());
    return screen ? screen->GetComponent<UIView>() : nullptr;
}

}  // namespace

AppUpgradeView::AppUpgradeView() = default;
AppUpgradeView::~AppUpgradeView() = default;

void AppUpgradeView::Start() {
    Show();
    CheckPointMgr::GetInstance().SendCreateDot("1002");
}

void AppUpgradeView::Show() {
    if (mView) return;
    mView = LoadScreen();
    if (!mView) return;
    GameUIMgr::GetInstance().AddCanvasPanel(GameUIMgr::kSystemCanvas, GameUIMgr::kSystemSortingOrder);
    GameUIMgr::GetInstance().AddToCanvas(GameUIMgr::kSystemCanvas, mView.Get());
    // Under the alert box.
    mView->transform().SetAsFirstSibling();

    mInfo = mView->Get<UILabel>("info");
    mVersion = mView->Get<UILabel>("version");
    mProgress = mView->Get<UISlider>("progress");
    if (UIButton* fix = mView->Get<UIButton>("bt_fix")) {
        // Listeners that the template's button already has are dropped, so that a click runs
        // OnClickFix alone.
        fix->onClick.RemoveAllListeners();
        fix->onClick.AddListener({this, &AppUpgradeView::OnClickFix});
    }
}

// Clearing the handles turns later setter calls into no-ops and lets Show load a new screen, since
// it returns early while mView is set.
void AppUpgradeView::Close() {
    if (mView) ResourceMgr::GetInstance().Recover(&mView->sceneObject());
    mView = nullptr;
    mInfo = mVersion = nullptr;
    mProgress = nullptr;
}

void AppUpgradeView::Run(float, float) {
    const AppFileUpgrade& installer = AppFileUpgrade::getInstance();
    // The comparison is exact because it only spares the slider a write that would change nothing.
    if (const float progress = installer.Progress(); mProgress && mProgress->RawValue() != progress) {
        SetProgress(progress);
    }
    SetInfo(installer.FileUpgradeInfo());
}

void AppUpgradeView::Display(bool value) {
    if (mView) mView->SetActive(value);
}

void AppUpgradeView::DisplayProgress(bool value) {
    if (!mView) return;
    mView->SetKActive("lb_progress", value);
    mView->SetKActive("progress", value);
}

void AppUpgradeView::DisplayFixButton(bool value) {
    if (mView) mView->SetKActive("bt_fix", value);
}

void AppUpgradeView::SetInfo(const std::string& info) {
    if (mInfo && !info.empty()) mInfo->SetText(info);
}

void AppUpgradeView::SetVersion(const std::string& version) {
    if (mVersion) mVersion->SetText(version);
}

void AppUpgradeView::SetProgress(float value) {
    if (mProgress) mProgress->SetRawValue(value);
}

void AppUpgradeView::OnClickFix() {
    AppUpgradeMgr::GetInstance().FixClient();
}

void AppUpgradeView::Play() {
    const UIObject* element = mView ? mView->Get<UIObject>("ob_video") : nullptr;
    Debugger::Log("ob_video is exist :" + ToText(element != nullptr));
    // Without a screen, an "ob_video" element or its player there is nothing that could report an
    // end, so the video counts as over at once.
    if (auto* video = element ? element->GetComponent<videoPlayEvent>() : nullptr) return video->Play();
    AppUpgradeMgr::GetInstance().isVideoOver = true;
}

}  // namespace Orvik
