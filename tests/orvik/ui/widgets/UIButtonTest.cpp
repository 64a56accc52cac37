/*
 * Checks how a button turns pointer input into events, when it holds them back, and how far a
 * click travels to what lies beneath it. The fixture splices message keys into a JSON view; the
 * tests then tap and compare the collected events in order. TakeEvents empties the collection, so
 * each check sees what came since the last one.
 */
#include "orvik/ui/widgets/UIButton.h"

#include "platform/canvas/controls/Toggle.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public UiTest {
protected:
    UIButton& ShowButton(const std::string& keys) {
        return Show<UIButton>(R"({"rect": {}, "components": [{"type": "Image"},
            {"type": "UIButton", "MsgClickable": {)" +
                              keys + "}}]}");
    }

    // A tap takes two frames.
    std::vector<std::string> TapEvery(int frames, int times, const UIButton& button) {
        for (int i = 0; i < times; ++i) {
            Tap(button);
            // The tap has used two of the frames, so frames is the distance from one tap to the
            // next and may not be below 2.
            Step(frames - 2);
        }
        StepSeconds(1);
        return TakeEvents();
    }
};

TEST_F(Buttons, ATapSendsDownUpAndClickWithTheParameters) {
    UIButton& button = ShowButton(R"("EnvetPressDownKey": "E_DOWN", "EnvetPressUpKey": "E_UP",
        "EnvetPressClickKey": "E_BUY", "ExtendParam": ["sword", "3"])");
    Click(button, {10, 20});
    EXPECT_THAT(TakeEvents(), ElementsAre("E_DOWN(sword, 3)", "E_UP(sword, 3)", "E_BUY(sword, 3)"));
    EXPECT_THAT(button.ClickPosition(), IsNear(Vector2(650, 380), 0.1f));
    EXPECT_THAT(AudioMgr::GetInstance().ToString(), testing::HasSubstr("wav_click"));
}

TEST_F(Buttons, TheRhythmDecidesBetweenClickDoubleClickAndNothing) {
    UIButton& button = ShowButton(R"("EnvetPressClickKey": "one", "EnvetDoubleClickKey": "two")");
    // Taps 0.2 s apart pair up as click and double click, and taps 0.4 s apart are separate
    // clicks. At 0.3 s they are too slow for a pair and too quick for a new click. Since the third
    // tap, 0.6 s after the first, is dropped as well, a dropped tap must start the wait anew.
    EXPECT_THAT(TapEvery(6, 4, button), ElementsAre("one", "two", "one", "two"));
    EXPECT_THAT(TapEvery(9, 4, button), ElementsAre("one"));
    EXPECT_THAT(TapEvery(12, 2, button), ElementsAre("one", "one"));

    Tap(button);
    // Coming right after a tap, a second tap would count as a double click; InvokeClick bypasses
    // the rhythm and sends the plain click.
    button.InvokeClick();
    EXPECT_THAT(TakeEvents(), ElementsAre("one", "one"));
}

TEST_F(Buttons, ADisabledOneSaysNothing) {
    UIButton& button = ShowButton(R"("EnvetPressClickKey": "E_BUY")");
    button.SetEnable(false);
    Click(button);
    // Calling the handler directly skips the hit test, so the button itself has to refuse.
    button.OnPointerClick(*New<UI::PointerEventData>());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    button.SetEnable(true);
    Click(button);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_BUY"));
}

TEST_F(Buttons, AClickIsPassedOnOnlyAsFarAsTheButtonsAsk) {
    const auto layer = [](const std::string& key, const std::string& passes) {
        return R"({"rect": {}, "components": [{"type": "Image"}, {"type": "UIButton", "UseIngoreRaycastOnClick": )" +
               passes + R"(, "MsgClickable": {"EnvetPressClickKey": ")" + key + R"("}}]})";
    };
    // Later views lie on top. The guide passes the click to the middle one, which keeps it, so the
    // floor hears nothing.
    Click(ShowView(layer("floor", "true") + "," + layer("middle", "false") + "," + layer("guide", "true")));
    EXPECT_THAT(TakeEvents(), ElementsAre("guide", "middle"));
}

TEST_F(Buttons, AToggleTakesAClickThatIsPassedOn) {
    Click(ShowView(R"({"rect": {}, "components": [{"type": "Image"},
        {"type": "UIToggle", "mUpdateKey": "tab", "isOn": false}]},
        {"rect": {}, "components": [{"type": "Image"}, {"type": "UIButton", "UseIngoreRaycastOnClick": true}]})"));
    EXPECT_TRUE(Element<UI::Toggle>("tab").IsOn());
}

TEST_F(Buttons, AListenerMayDestroyItsButton) {
    UIButton& button = ShowButton(R"("EnvetPressClickKey": "E_BUY")");
    button.UseIngoreRaycastOnClick = true;
    // With passing on enabled, the click is not finished when the listener returns, although the
    // button's object is already destroyed. The reference must not be used after Click.
    button.onClick.AddListener([&button] { button.sceneObject().Destroy(); });
    Click(button);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_BUY"));
}

TEST(ClickParameters, WritingBeyondTheEndLeavesNullsBetween) {
    UIMsgClickable clickable;
    // A fresh parameter list already holds one empty string, which is why slot 0 is not null. A
    // negative index is ignored, and reading past the end gives an empty string.
    clickable.SetExtenParam(3, "last");
    clickable.SetExtenParam(-1, "lost");
    EXPECT_THAT(clickable.Arguments(), ElementsAre(Value(""), Value(), Value(), Value("last")));
    EXPECT_EQ(clickable.GetExtenParam(4), "");
    EXPECT_THROW(clickable.SetExtenParam(INT32_MAX, ""), RangeError);

    clickable.ClearExtenParam();
    EXPECT_THAT(clickable.Arguments(), ElementsAre(Value("")));
}

}  // namespace
}  // namespace Orvik
