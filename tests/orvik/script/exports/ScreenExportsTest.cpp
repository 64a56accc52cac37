/*
 * Reaches the widgets of a view from Lua, where a name that is no member of the view is taken as a
 * widget's key. The fixture opens one view with a widget of each listed type, keyed by its type
 * name, and keeps ui and view as globals. Clicks and timed callbacks are checked through what they
 * print.
 */
#include "support/script/ScriptTest.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class ScriptedScreens : public WithScripts<UiTest> {
protected:
    ScriptedScreens() {
        AddAtlas("fx", {{"a1", {}}, {"a2", {}}});
        AddBundle("ui_page", R"({"rect": {}, "components": [{"type": "UIItem", "mUpdateKey": "1"}],
            "children": [{"rect": {}, "components": [{"type": "UILabel", "mUpdateKey": "count"}]}]})");
        std::string widgets;
        // The loop variable is a std::string and not a const char*, because joining it to the raw
        // literals with + needs a string object.
        for (const std::string type : {"UILabel", "UISprite", "UIAnimatedSprite", "UITexture", "UIButton", "UISlider",
                                       "UIContent", "UIEffect", "UIObject"}) {
            widgets += std::string(widgets.empty() ? "" : ",") + R"({"rect": {}, "components": [{"type": ")" + type +
                       R"(", "mUpdateKey": ")" + type + R"("}]})";
        }
        ShowView(widgets);
        StartScripts();
        Lua("ui = Orvik.GameUIMgr.GetInstance() view = ui:GetTopView()");
    }
};

TEST_F(ScriptedScreens, ANameThatIsNoMemberIsAKey) {
    // Assigning to a key sets the widget's value: 12.5 becomes text, nil empties it and false
    // hides the object. An unknown key reads as nil but raises an error when written. The number 1
    // finds the item whose key is the string "1".
    Lua(R"(
        view.UILabel = 12.5
        assert(view.UILabel.text == "12.5" and view.UILabel.Target == view:GetUI("UILabel"))
        view.UILabel = nil
        view.UIObject = false
        assert(view.UILabel.text == "" and not view.UIObject.sceneObject.active)
        assert(view.nobody == nil and view.name == "ui_view_1")
        assert(not pcall(function() view.nobody = 1 end))

        local item = ui:LoadItem("ui_page")
        view:AddUI(item, true)
        view[1].count = "3"
        item:SetAlpha(0.5)
        assert(item.count.text == "3" and item.count.color.a == 0.5)
        view:RemoveUI("1")
        view.UIContent:Show("ui_page")
        assert(view.UIContent.count == item.count and view.UIContent.ui_page == item))");
}

TEST_F(ScriptedScreens, AClicksParametersArriveAsArguments) {
    Lua(R"(
        view.UIButton:SetEventPressClickKey("E_BUY")
        view.UIButton = "sword"
        view.UIButton.ExtenParamC = 3
        view.UIButton:InvokeClick())");
    // The value assigned to the button is the first parameter. The second was not set and arrives
    // as nil, which keeps 3 in its place.
    EXPECT_THAT(TakePrinted(), ElementsAre("E_BUY\tsword\tnil\t3"));
}

TEST_F(ScriptedScreens, OverloadsAndCallbacksReachTheWidgets) {
    Lua(R"(
        assert(ui:GetAtla("ui_atlas_fx")["fx@a1"] == ui:GetSprite("fx@a1") and #ui:GetAnimateSqueueSprites("fx@a") == 2)
        assert(ui:GetUIPosInRoot(view.UIObject):Magnitude() < 0.01 and Orvik.GameUIMgr.UICamera.orthographic)
        view.UISprite:SmoothFillAmount(0.5, 0.1)
        view.UITexture:SetColor(Color.New(1, 0, 0, 1), 0.1, true)
        view.UIAnimatedSprite = "fx@a1"
        view.UIAnimatedSprite:PlayWithCallback(function() print("played") end)
        view.UISlider:SmoothToValue(1, 0.2, false, function() print("moved") end)
        view.UILabel = "abc"
        view.UILabel:PlayTypewriterWithCallback(0.01, function() print("typed") end))");
    StepSeconds(1);
    // The order follows the durations, not the starts: three letters at 0.01 s each, then 0.2 s
    // for the slider, then the animation, which was started first.
    EXPECT_THAT(TakePrinted(), ElementsAre("typed", "moved", "played"));
    Lua("assert(view.UISprite.fillAmount == 0.5 and view.UISlider.value == 1) ui:CloseView(view, true, true)");
}

}  // namespace
}  // namespace Orvik
