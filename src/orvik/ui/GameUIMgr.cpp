// The root, the panels and the geometry of the screen. Views are in GameUIMgrViews.cpp, atlases in
// GameUIMgrAtlases.cpp.

#include "orvik/ui/GameUIMgr.h"

#include <fmt/core.h>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/events/GraphicRaycaster.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/engine/Screen.h"
#include "platform/engine/scene/Scene.h"

namespace Orvik {
namespace {

// Far above any map.
constexpr Vector3 kRootPosition{0, 100, 0};
constexpr float kWorldPanelTilt = -20;

// Shared by the functions here and by the static accessors. The root is looked up once, when the
// instance is made; the camera is looked up again whenever its handle is empty.
Handle<SceneObject> uiRoot;
Handle<Camera> uiCamera;

// Marks the topmost object and not the one given, so the whole tree above and around it stays.
void KeepAcrossScenes(Transform& transform) {
    transform.Root().sceneObject().SetPersistent(true);
}

void FindRootAndCamera() {
    uiRoot = Scene::Find("UI Root");
    if (!uiRoot) throw Error("UI Root Is Mssing!");
    uiRoot->transform().SetPosition(kRootPosition);
    KeepAcrossScenes(uiRoot->transform());
    // This call also fills uiCamera, which the next line uses.
    if (!GameUIMgr::UICamera()) throw Error("UI Camera Is Mssing!");
    KeepAcrossScenes(uiCamera->transform());
}

SceneObject& CreatePanel(const std::string& name, Transform* parent, int sortingOrder) {
    SceneObject& panel = SceneObject::CreateRect(name, parent);
    panel.SetLayer(GameUIMgr::kUILayer);
    panel.RequireRectTransform().Stretch();
    panel.AddComponent<UI::Canvas>().SetSortingOrder(sortingOrder);
    return panel;
}

}  // namespace

GameUIMgr& GameUIMgr::GetInstance() {
    static GameUIMgr* instance = nullptr;
    if (!instance) {
        instance = new GameUIMgr;
        FindRootAndCamera();
    }
    return *instance;
}

SceneObject* GameUIMgr::UIRoot() {
    return uiRoot;
}

RectTransform* GameUIMgr::UIRootTransform() {
    return uiRoot ? uiRoot->transform().AsRect() : nullptr;
}

// The search by name runs only while no camera is held; otherwise the condition is null and the
// held one is returned. The result is null when the scene has no such object or it has no camera.
Camera* GameUIMgr::UICamera() {
    if (const SceneObject* object = uiCamera ? nullptr : Scene::Find("UI Camera"))
        uiCamera = object->GetComponent<Camera>();
    return uiCamera;
}

// Asking again for a panel that exists changes nothing, not even its sorting order. One whose
// object is gone is made anew under the same name.
void GameUIMgr::AddCanvasPanel(const std::string& namePanel, int sortingOrder) {
    if (Panel(namePanel)) return;
    SceneObject& panel = CreatePanel(namePanel, &uiRoot->transform(), sortingOrder);
    // The panel hangs below the UI root, so its canvas is told to go by its own sorting order.
    panel.GetComponent<UI::Canvas>()->SetOverrideSorting(true);
    panel.AddComponent<UI::GraphicRaycaster>();
    mDicCanvas[namePanel] = panel;
}

// Makes a panel outside the UI root, sized like it but scaled for the main camera. It gets no
// raycaster, unlike the panels under the root.
void GameUIMgr::AddtWorldSpaceCanvasPanel(const std::string& namePanel, int sortingOrder) {
    if (Panel(namePanel)) return;
    const RectTransform& root = Require(UIRootTransform());
    // With orthographic sizes of 10 for the main camera and 5 for the UI camera the zoom is 2, and
    // the root's scale is multiplied by (-2, 2, 2), which mirrors x. It is worked out once, so a
    // later change of either camera does not reach the panel.
    const float zoom = Require(Camera::Main()).orthographicSize / Require(UICamera()).orthographicSize;
    RectTransform& rect = CreatePanel(namePanel, nullptr, sortingOrder).RequireRectTransform();
    mDicCanvas[namePanel] = rect.sceneObject();
    // Without a parent the panel is its own root, so it needs this mark itself.
    KeepAcrossScenes(rect);
    rect.SetSizeDelta(root.Size());
    rect.SetLocalScale(root.LocalScale() * Vector3(-zoom, zoom, zoom));
    rect.SetLocalEulerAngles({kWorldPanelTilt, 0, 0});
}

void GameUIMgr::AddToCanvas(const std::string& canvas, UIView* view) {
    if (!view || !Panel(canvas)) return;
    AddToCanvas(canvas, &view->sceneObject());
    // Stretching has to follow the move, which resets the local transform. The view is checked
    // again, in case it did not outlive the move.
    if (view->IsAlive()) view->sceneObject().RequireRectTransform().Stretch();
}

void GameUIMgr::AddToCanvas(const std::string& canvas, UIItem* item) {
    if (item) AddToCanvas(canvas, &item->sceneObject());
}

// An unknown panel or a null object is ignored. An object that is already in the panel is not
// moved again, but its local transform is still reset.
void GameUIMgr::AddToCanvas(const std::string& canvas, SceneObject* object) {
    Transform* panel = Panel(canvas);
    if (!panel || !object) return;
    if (object->transform().Parent() != panel) object->transform().SetParent(panel, false);
    object->transform().ResetLocal();
}

void GameUIMgr::SetSafeOffset(float pixValue) {
    Debugger::Log(fmt::format("SetSafeOffset: Screem -> {} | {}  pixValue-> {} ", Screen::Width(), Screen::Height(),
                              ToText(pixValue)));
    const auto [x, y, width, height] = SafeViewRect(pixValue);
    Debugger::Log(fmt::format("viewrect-> {} | 0 | {} | 1 ", ToText(x), ToText(width)));
    for (Camera* camera : {UICamera(), Camera::Main()}) SetCameraViewRect(camera, x, y, width, height);
}

// The offset is taken from both sides, as a share of the screen's width: 60 pixels of 1200 give x
// 0.05 and width 0.9. A negative offset counts as 0, and from half the screen on the width is 0.
Rect GameUIMgr::SafeViewRect(float pixValue) {
    const float x = Clamp01(pixValue / Screen::Size().x);
    return {x, 0, Clamp01(1 - 2 * x), 1};
}

void GameUIMgr::SetCameraViewRect(Camera* camera, float x, float y, float width, float height) {
    if (camera) camera->rect = {x, y, width, height};
}

// Goes by way of screen pixels: the given camera projects the point, and the UI camera turns the
// pixels back into its own world. The result is therefore a position for UI objects, with z set to
// 0.
Vector3 GameUIMgr::WorldToScreen(const Camera* camera, Vector3 worldPos) {
    if (!camera) return {};
    return {Vector2(Require(UICamera()).ScreenToWorldPoint(camera->WorldToScreenPoint(worldPos))), 0};
}

Vector2 GameUIMgr::GetUIPosInScreen(Vector3 worldPos) const {
    return Require(UICamera()).WorldToScreenPoint(worldPos);
}

// Moves the origin to the middle of the screen, still in pixels: on 1920 by 1080, the point (1000,
// 600) becomes (40, 60).
Vector2 GameUIMgr::GetUIPosInRoot(Vector3 worldPos) const {
    return GetUIPosInScreen(worldPos) - Vector2(Screen::Width() / 2, Screen::Height() / 2);
}

// Gives zero for a null element and also for one whose target is not a ScriptComponent.
Vector2 GameUIMgr::GetUIPosInRoot(IUIUpdatable* element) const {
    const auto* script = element ? As<ScriptComponent>(&element->Target()) : nullptr;
    return script ? GetUIPosInRoot(script->transform().Position()) : Vector2();
}

// Pulls the target back inside the root, on each axis separately. With a root 1000 wide and a
// target 200 wide the room is 400 to either side: at 450 with a padding of 10 it moves to 390,
// while at 395 it stays, because padding counts only after an overrun.
void GameUIMgr::SetLocatioAdapter(RectTransform* target, const RectTransform* root, Vector2 padding) const {
    if (!target || !root) return;
    RectTransform::Layout layout = target->GetLayout();
    // The room is measured from the root's centre to the target's centre, so anchors and pivot
    // have to be in the middle.
    layout.anchorMin = layout.anchorMax = layout.pivot = Vector2(0.5f);
    const Vector2 position = layout.anchoredPosition, room = (root->Size() - layout.sizeDelta) / 2.f;
    for (const int axis : {0, 1}) {
        if (position[axis] > room[axis]) layout.anchoredPosition[axis] = room[axis] - padding[axis];
        if (position[axis] < -room[axis]) layout.anchoredPosition[axis] = padding[axis] - room[axis];
    }
    target->SetLayout(layout);
}

void GameUIMgr::SetLocatioAdapterInRoot(RectTransform* target, Vector2 padding) const {
    SetLocatioAdapter(target, UIRootTransform(), padding);
}

void GameUIMgr::LayoutRebuilder(RectTransform* rect) {
    if (rect) UI::Layout::RebuildNow(*rect);
}

// Null both for a name that was never added and for a panel whose object is gone, so callers need
// only one test.
Transform* GameUIMgr::Panel(const std::string& namePanel) const {
    const auto found = mDicCanvas.find(namePanel);
    return found != mDicCanvas.end() && found->second ? &found->second->transform() : nullptr;
}

}  // namespace Orvik
