/*
 * Builds UI controls from Lua and checks them from outside, by pixels in a rendered picture, by
 * simulated taps and typing, and by what listeners print. The constructor starts the scripts and
 * defines the Lua helper Add, on which the tests rely to place their objects under the UI root.
 * Input and layout take effect as frames are stepped, so results are read after a Step or a Tap.
 */
#include "support/canvas/CanvasTest.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class CanvasExports : public ScriptTest, public UI::CanvasStage, public Photographer {
protected:
    // `Add("Image", "Button")` makes an object in the middle of the screen, and returns its components.
    CanvasExports() {
        StartScripts();
        // All the named components go on one object, and unpack returns them in the order of the
        // names, so Add("Text", "Dropdown") gives a label and a dropdown that share an object.
        Lua(R"(
            function Add(...)
                local object, added = Engine.SceneObject.New("widget"), {}
                object.transform:SetParent(Engine.SceneObject.Find("UI Root").transform, false)
                for i, name in ipairs({...}) do added[i] = object:AddComponent(typeof(Engine.UI[name])) end
                return unpack(added)
            end)");
    }
};

TEST_F(CanvasExports, AScriptDrawsWithGraphics) {
    // The bar is 400 wide around x = 640, so it starts at 440, and a fill of 0.25 leaves 100
    // pixels of it. The picture takes its size from the 8 by 4 texture, which puts its corner at
    // 636, 358. Two characters at size 30 make the preferred width of 60.
    Lua(R"(
        local bar = Add("Image")
        bar.color, bar.type, bar.fillAmount = Color.New(1, 0, 0, 1), 3, 0.25
        bar.rectTransform.sizeDelta = Vector2.New(400, 20)
        assert(bar.sprite == nil and bar.maskable and bar:IsActive())
        assert(not pcall(function() bar.fillMethod = 99 end))

        local picture = Add("RawImage")
        picture.texture = Engine.Texture2D.New(8, 4)
        picture:SetNativeSize()
        picture:CrossFadeColor(Color.New(0, 0, 1, 1), 0, true)

        local label = Add("Text")
        label.text = "你好"
        label.fontSize = 30
        label.font = label.font
        label.color = Color.New(0, 1, 0, 1)
        assert(label.preferredWidth == 60))");
    Step();
    const Picture picture = Shoot();
    EXPECT_EQ(ExtentOf(picture, IsColor({1, 0, 0})), (Rect{440, 350, 100, 20}));
    EXPECT_EQ(ExtentOf(picture, IsColor({0, 0, 1})), (Rect{636, 358, 8, 4}));
    // The exact number depends on the shapes of the glyphs, so only a lower bound is checked.
    EXPECT_GT(CountPixels(picture, IsColor({0, 1, 0})), 50);
}

TEST_F(CanvasExports, AListenerHearsTapsUntilItIsRemovedAndMayDestroyItsButton) {
    // The listener edits the list while it is being called. RemoveListener has to recognise the
    // same Lua function that AddListener was given, or "once" would be printed again.
    Lua(R"(
        image, button = Add("Image", "Button")
        assert(button.image == image)
        local function Once()
            print("once")
            button.onClick:RemoveListener(Once)
            button.onClick:AddListener(Engine.Events.Action(function() button.sceneObject:Destroy() end))
        end
        button.onClick:AddListener(Once))");
    // By the second tap the button has been destroyed from inside its own click, so the third
    // lands where no button is left.
    for (int i = 0; i < 3; ++i) Tap({640, 360});
    EXPECT_THAT(TakePrinted(), ElementsAre("once"));
    Lua("assert(not IsAlive(button))");
}

TEST_F(CanvasExports, ControlsReportTheirChanges) {
    // The slider reports 5, half of its new maximum of 10, and refuses a minimum that is not a
    // number. Setting the dropdown to 7 with two options settles on the last index, 1, and the
    // caption already reads "high" when the listener runs.
    Lua(R"(
        local group, toggle = Add("ToggleGroup", "Toggle")
        toggle.group = group
        toggle.onValueChanged:AddListener(print)
        toggle.isOn = true
        assert(group:ActiveToggles()[1] == toggle)

        local slider = Add("Slider")
        slider.onValueChanged:AddListener(print)
        slider.maxValue = 10
        slider.normalizedValue = 0.5
        assert(not pcall(function() slider.minValue = 0 / 0 end))

        local caption, dropdown = Add("Text", "Dropdown")
        dropdown:AddOptions({"low", "high"})
        dropdown.onValueChanged:AddListener(function(index) print(index, caption.text) end)
        dropdown.value = 7

        local scroll, content = Add("ScrollRect"), Add("Image").rectTransform
        content:SetParent(scroll.transform, false)
        content.sizeDelta = Vector2.New(100, 500)
        scroll.content = content
        scroll.onValueChanged:AddListener(function(position) print(position.y) end)
        scroll.verticalNormalizedPosition = 1)");
    Step();
    EXPECT_THAT(TakePrinted(), ElementsAre("true", "5", "1\thigh", "1"));
}

TEST_F(CanvasExports, AScriptValidatesWhatIsTyped) {
    // Characters cross as numeric codes, and returning 0 drops one. Positions 0 to 2 take A, B and
    // C; d is then refused at position 3, and so are e and f, since the position no longer moves.
    Lua(R"(
        local _, field = Add("Text", "InputField")
        field.onValidateInput = Engine.UI.InputField.OnValidateInput(function(text, position, character)
            return position < 3 and string.char(character):upper():byte() or 0
        end)
        field.onEndEdit:AddListener(print)
        field:ActivateInputField())");
    Input::PostText("abcdef");
    Input::PostKey(Key::Enter);
    Step();
    EXPECT_THAT(TakePrinted(), ElementsAre("ABC"));
}

}  // namespace
}  // namespace Orvik
