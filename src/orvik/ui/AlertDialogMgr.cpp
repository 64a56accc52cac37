#include "orvik/ui/AlertDialogMgr.h"

#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/ui/widgets/UIButton.h"
#include "orvik/ui/widgets/UILabel.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/canvas/layout/Layout.h"

namespace Orvik {
namespace {

Handle<UIView> alertbox;

void Write(const std::string& key, const std::string& text) {
    if (auto* label = alertbox->Get<UILabel>(key)) label->SetText(text);
}

// False when the box has no such button.
bool Bind(const std::string& key, const Action& listener) {
    auto* button = alertbox->Get<UIButton>(key);
    if (!button) return false;
    button->onClick.RemoveAllListeners();
    if (listener) button->onClick.AddListener(listener);
    return true;
}

}  // namespace

AlertDialogMgr& AlertDialogMgr::GetInstance() {
    static AlertDialogMgr* instance = nullptr;
    if (!instance) {
        instance = new AlertDialogMgr;
        Init();
    }
    return *instance;
}

void AlertDialogMgr::Show(const std::string& title, const std::string& btinfo, const std::string& content,
                          const DelegateMethod& callback) {
    if (!alertbox) return Debugger::Error("AlertDialogMgr is not init");
    alertbox->SetActive(true);
    // The upgrade screen shares the panel, and may have come later.
    alertbox->SetViewToBottom();
    Write("title", title);
    Write("btinfo", btinfo);
    Write("content", content);
    // The message's own size now, so that what limits the box by it acts from the coming frame on.
    UI::Layout::RebuildNow(alertbox->transform());
    // A message opens at its start, wherever the one before was scrolled to.
    if (const auto* label = alertbox->Get<UILabel>("content")) {
        if (auto* scroll = label->sceneObject().GetComponentInParent<UI::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1);
    }
    alertbox->SetKActive("bt_cancel", false);
    Bind("bt_ok", [callback] {
        Close();
        callback.CallIfSet();
    });
}

void AlertDialogMgr::ShowOkCancel(const std::string& title, const std::string& leftInfo, const std::string& rightInfo,
                                  const std::string& content, const DelegateMethod& callback) {
    Show(title, rightInfo, content, callback);
    if (!alertbox || !Bind("bt_cancel", &Close)) return;
    alertbox->SetKActive("bt_cancel", true);
    alertbox->SetKValue("btinfol", leftInfo);
}

void AlertDialogMgr::Close() {
    if (!alertbox) return;
    Bind("bt_ok", {});
    alertbox->SetActive(false);
}

void AlertDialogMgr::Init() {
    const auto* box = As<SceneObject>(ResourceMgr::GetInstance().LoadFromResources("Prefabs/ui/ui_alertbox"));
    alertbox = box ? box->GetComponent<UIView>() : nullptr;
    if (!alertbox) return;
    GameUIMgr& ui = GameUIMgr::GetInstance();
    ui.AddCanvasPanel(GameUIMgr::kSystemCanvas, GameUIMgr::kSystemSortingOrder);
    ui.AddToCanvas(GameUIMgr::kSystemCanvas, alertbox.Get());
    alertbox->SetActive(false);
}

}  // namespace Orvik
