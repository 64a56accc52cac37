#pragma once

#include <map>
#include <set>

#include "orvik/core/TStack.h"
#include "orvik/ui/UIAtlas.h"
#include "orvik/ui/UIItem.h"
#include "orvik/ui/UIView.h"
#include "platform/engine/graphics/Camera.h"

namespace Orvik {

// The screen as scripts manage it: named panels under the UI root, each a layer with its own sorting order; the views,
// cached by name and stacked as they are shown; and the atlases. A closed view goes to the release pool, from which
// the next load of its name takes the same object back.
//
// Scripts hear "E_VIEW_ON_SHOW" with the view and "E_VIEW_ON_CLOSE" with its name. Main thread only.
class GameUIMgr : public Object, public IManager {
public:
    static constexpr int kUILayer = 5;
    // The framework's own panel, for the alert box and the upgrade screen.
    static constexpr const char* kSystemCanvas = "CANVAS_SYSTEM";
    static constexpr int kSystemSortingOrder = 1000;

    // The first call throws when the scene has no "UI Root" or no "UI Camera".
    static GameUIMgr& GetInstance();

    static SceneObject* UIRoot();
    static RectTransform* UIRootTransform();
    static Camera* UICamera();

    // Neither replaces a panel of that name. The second is mirrored and tilted, for the map's camera.
    void AddCanvasPanel(const std::string& namePanel, int sortingOrder);
    void AddtWorldSpaceCanvasPanel(const std::string& namePanel, int sortingOrder);
    bool CheckCanvasPanelExist(const std::string& namePanel) const { return Panel(namePanel) != nullptr; }
    // These leave the stack alone, and ignore a panel that does not exist. Only a view is stretched.
    void AddToCanvas(const std::string& canvas, UIView* view);
    void AddToCanvas(const std::string& canvas, UIItem* item);
    void AddToCanvas(const std::string& canvas, SceneObject* object);

    // A view that was not cached comes hidden.
    UIView* LoadView(const std::string& viewName);
    // The view comes active. A second request for one that is still loading is dropped.
    void AsynLoadView(const std::string& viewName, const DelegateMethod& callback);
    UIView* GetView(const std::string& viewName) const;
    bool CheckViewExist(const std::string& viewName) const { return GetView(viewName) != nullptr; }

    // Puts the view on top of the stack. False when it or the panel is missing.
    bool ShowView(const std::string& canvas, const std::string& viewName, bool triggerShowEvent);
    bool ShowView(const std::string& canvas, UIView* view, bool triggerShowEvent);
    void AsynShowView(const std::string& canvas, const std::string& viewName, const DelegateMethod& callback,
                      bool triggerShowEvent);

    void CloseView(const std::string& viewName, bool needReset, bool triggerCloseEvent);
    void CloseView(UIView* view, bool needReset, bool triggerCloseEvent);
    // Closes the views above the named one.
    void CloseRangeAtShowStack(const std::string& viewName, bool needReset);
    // Only hides and unstacks it, and does not even that without `needReset`.
    void CloseTopView(bool needReset);
    void ClearAllView();
    // Closes it without any event.
    void DestroyView(const std::string& viewName);

    bool CheckViewOnShow(const std::string& viewName) const;
    UIView* GetTopView();
    std::string GetTopViewName();
    int GetFullViewCountInStack() const;
    // Below the highest FULL view, only ALWAYS views stay active.
    void AutoDisplayShowViewBaseType();
    std::string ToViewStackString() const;

    // Throws when the template's first script component is no element.
    IUIUpdatable& LoadUI(const std::string& uiName);
    UIItem* LoadItem(const std::string& itemName);

    // A cached atlas holds its bundle. Letting go of it ends the atlas, but not the sprites that are being shown.
    UIAtlas* GetAtla(const std::string& atlaName);
    void DestroyAtla(const std::string& atlaName);
    void ClearAtla();
    // "common@icon" is the sprite of that whole name in "ui_atlas_common". Null when there is none.
    Sprite* GetSprite(const std::string& spriteName);
    Sprite* GetSprite(const std::string& atlaName, const std::string& spriteName);
    // Prefix + "1", prefix + "2" and so on, up to the first that is missing. Nothing when the atlas is.
    std::optional<std::vector<Ref<Sprite>>> GetAnimateSqueueSprites(const std::string& prefixSpriteName);

    // Keeps that many pixels at the left and at the right free, for a notch.
    void SetSafeOffset(float pixValue);
    static Rect SafeViewRect(float pixValue);
    static void SetCameraViewRect(Camera* camera, float x, float y, float width, float height);
    // The place in the UI's plane that covers what a camera, by default the main one, shows at `worldPos`.
    static Vector3 WorldToScreen(const Camera* camera, Vector3 worldPos);
    static Vector3 WorldToScreen(Vector3 worldPos) { return WorldToScreen(Camera::Main(), worldPos); }
    // In pixels, from the screen's lower left corner and from its middle.
    Vector2 GetUIPosInScreen(Vector3 worldPos) const;
    Vector2 GetUIPosInRoot(Vector3 worldPos) const;
    Vector2 GetUIPosInRoot(IUIUpdatable* element) const;

    // Pulls a rectangle that hangs over an edge of `root` back to `padding` inside it.
    void SetLocatioAdapter(RectTransform* target, const RectTransform* root, Vector2 padding) const;
    void SetLocatioAdapterInRoot(RectTransform* target, Vector2 padding) const;
    static void LayoutRebuilder(RectTransform* rect);

private:
    static constexpr int kStackCapacity = 64;

    Transform* Panel(const std::string& namePanel) const;
    void OnViewLoaded(const std::string& viewName, SceneObject* loaded);
    void Stack(UIView& view);
    void DropDestroyedViews();
    static void PutAway(UIView& view, bool needReset, bool triggerCloseEvent);
    UIAtlas* AtlasOf(const std::string& spriteName);

    std::map<std::string, Handle<SceneObject>> mDicCanvas;
    OrderedMap<std::string, Handle<UIView>> mDicViewSets;
    std::set<std::string> mListViewLoading;
    TStack<Handle<UIView>> mStackViewOnShow{kStackCapacity};
    std::map<std::string, Held<UIAtlas>> mDicAtlaSets;
};

}  // namespace Orvik
