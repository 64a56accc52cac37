#pragma once

#include "orvik/ui/GameUIMgr.h"
#include "support/canvas/CanvasTest.h"
#include "support/resources/ResourcesTest.h"

namespace Orvik {

// A ResourcesTest with the UI root and camera on a black screen of 1280 by 720, the UI manager, and one panel. What
// the scripts would hear is recorded from the start.
class UiTest : public ResourcesTest, public UI::CanvasStage, public Photographer {
protected:
    static constexpr const char* kPanel = "CANVAS_MAIN";

    UiTest();

    static GameUIMgr& Ui() { return GameUIMgr::GetInstance(); }

    // Installs a view whose children are described, comma by comma. `fields` are more of the UIView's.
    void AddView(const std::string& name, std::string_view children = "", const std::string& fields = "",
                 const Names& needs = {});
    // Installs such a view, shows it on the panel and steps one frame. The events of that are dropped.
    UIView& ShowView(std::string_view children, const Names& needs = {});
    // The same for one child; gives the first such component on or below it.
    template <class T>
    T& Show(std::string_view child, const Names& needs = {}) {
        return Require(ShowView(child, needs).transform().GetChild(0).sceneObject().GetComponentInChildren<T>());
    }
    // The top view's element with that key.
    template <class T>
    static T& Element(const std::string& key) {
        return Require(Require(Ui().GetTopView()).Get<T>(key));
    }

    // "ui_atlas_<word>", with a square of one colour for each sprite: {"coin", yellow} is "<word>@coin".
    void AddAtlas(const std::string& word, const std::map<std::string, Color>& sprites, int size = 16);

    using EngineTest::Tap;
    // At a point of its own space, by default its pivot.
    void Tap(const Component& component, Vector2 local = {}) const { Tap(ScreenPointOf(component, local)); }
    // A tap, and then the time in which a button would not take another.
    void Click(const Component& component, Vector2 local = {}) const;
    // The colour that is drawn there now.
    Color32 PixelAt(const Component& component, Vector2 local = {});

    // As the scripts would get them: "E_KEY", or "E_KEY(1, two)" with a clickable's parameters. An object is its name.
    std::vector<std::string> TakeEvents();

private:
    int mViews = 0;
};

}  // namespace Orvik
