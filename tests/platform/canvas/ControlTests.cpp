/*
 * Drives the controls by touches, keys and text and checks what they report, hold and draw.
 * Button, toggle, slider and dropdown are tapped or dragged directly, while scrolling and typing
 * have fixtures that build the same layout for each test. Input is taken in when a frame is
 * stepped, so the order of posting and stepping decides what one frame sees, and the flick tests
 * depend on it. Listeners gather notices in a list, which proves their order and that unchanged
 * values send none.
 */
#include <cmath>
#include <optional>

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/Time.h"
#include "support/canvas/CanvasTest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;

// The canvas is 720 units high, so on this screen a unit is one pixel and layout offsets can be
// added to this point as they are.
constexpr Vector2 kCentre{640, 360};

using Controls = CanvasTest;

TEST_F(Controls, AButtonDarkensWhileHeldAndClicksOnlyWhenInteractable) {
    auto& button = Show<Button>(R"({"components": [{"type": "Image"}, {"type": "Button"}]})");
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Press(kCentre);
    Step(5);
    EXPECT_THAT(Shoot().At(640, 360), IsColor({0.78f, 0.78f, 0.78f}));
    Release(kCentre);
    Step(5);
    EXPECT_THAT(Shoot().At(640, 360), IsColor(Color::White()));

    button.SetInteractable(false);
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, OneToggleOfAGroupIsOnAndOnlyCodeCanSwitchItOff) {
    Show(R"({"name": "tabs", "components": [{"type": "ToggleGroup"}], "children": [
        {"name": "a", "rect": {"position": [-100, 0]},
         "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": {"object": ""}}]},
        {"name": "b", "rect": {},
         "components": [{"type": "Image"}, {"type": "Toggle", "group": {"object": ""}, "graphic": {"object": "b/mark"}}],
         "children": [{"name": "mark", "components": [{"type": "Image", "color": [0, 1, 0]}]}]}]})");
    Toggle &a = Find<Toggle>("tabs/a"), &b = Find<Toggle>("tabs/b");
    std::vector<std::string> heard;
    a.onValueChanged.AddListener([&](bool on) { heard.push_back("a " + ToText(on)); });
    b.onValueChanged.AddListener([&](bool on) { heard.push_back("b " + ToText(on)); });
    EXPECT_THAT(Shoot().At(640, 360), IsColor(Color::White()));

    Tap(b);
    Tap(b);
    Step(5);
    // The toggle that was on reports first, then the new one. The second tap on b changes nothing
    // and so sends no notice.
    EXPECT_THAT(heard, ElementsAre("a False", "b True"));
    EXPECT_THAT(Shoot().At(640, 360), IsColor({0, 1, 0}));
    b.SetIsOn(false);
    EXPECT_FALSE(b.Group()->AnyTogglesOn());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Show<Slider>(R"({"rect": {"size": [400, 40]}, "components": [{"type": "Image"},
            {"type": "Slider", "maxValue": 10, "fillRect": {"object": "fill"}, "handleRect": {"object": "knob"}}],
        "children": [{"name": "fill", "rect": {"size": [0, 40]}},
                     {"name": "knob", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]})");
    Tap(kCentre + Vector2(100, 0));
    // The track runs from 440 to 840, so 740 lies at 300 / 400 of it: 0.75 of the range and 300
    // units of fill.
    EXPECT_NEAR(slider.CurrentValue(), 7.5f, 1e-3f);
    EXPECT_NEAR(slider.FillRect()->Size().x, 300, 0.1f);

    // Held off its centre, the handle does not jump.
    Drag(kCentre + Vector2(115, 0), kCentre + Vector2(15, 0));
    // The finger takes the handle 15 right of its centre at 740 and keeps that distance, so
    // letting go at 655 puts the centre at 640, half of the range. A jump to the finger would give
    // 5.375.
    EXPECT_NEAR(slider.CurrentValue(), 5, 1e-3f);

    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    for (const float input : {2.5f, 2.f, 3.5f, 99.f, NAN}) slider.SetCurrentValue(input);
    // 2.5 and 3.5 round to the even neighbour, the 2 in between is no change and stays unheard, 99
    // is held to the maximum and NaN becomes 0.
    EXPECT_THAT(heard, ElementsAre(2, 4, 10, 0));

    slider.SetDirection(SliderDirection::RightToLeft);
    // The last value was 0, which in the reversed direction lies at the right end, half of 400
    // from the centre.
    EXPECT_NEAR(slider.HandleRect()->LocalPosition().x, 200, 0.1f);
}

class Scrolling : public CanvasTest {
protected:
    // Content 2200 high in a view of 200 leaves 2000 to scroll. It hangs from its upper edge, so
    // its anchored y is 0 at normalized position 1 and grows to 2000 at 0.
    ScrollRect& scroll = Show<ScrollRect>(R"({"rect": {"size": [200, 200]},
        "components": [{"type": "Image"}, {"type": "ScrollRect", "horizontal": false, "content": {"object": "content"}}],
        "children": [{"name": "content",
                      "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 2200]}}]})");

    float Offset() const { return scroll.content->AnchoredPosition().y; }
};

// A finger that goes down at the centre and moves up by `travel` in `steps` equal steps, one a frame at 60 frames a
// second, then lets go there: in the frame of its last step, or in the next.
struct Stroke {
    const char* what;
    float travel;
    int steps;
    bool liftedWithTheLastStep;
    // How far the content coasts after the finger let go, at the least and at the most; at the most, otherwise, what
    // the finger's own speed carries it.
    float leastCoast;
    std::optional<float> mostCoast;
    // The game's, which the scroll rectangle does not follow.
    float timeScale = 1;
};

TEST_F(Scrolling, ContentFollowsTheFingerAndCoastsUntilItIsCaught) {
    Drag(kCentre, kCentre + Vector2(50, 200));
    const float released = Offset();
    EXPECT_NEAR(released, 200, 45);
    Step(10);
    EXPECT_GT(Offset(), released + 50);
    EXPECT_EQ(scroll.content->AnchoredPosition().x, 0);

    Press(kCentre);
    EXPECT_EQ(scroll.Velocity(), Vector2());
}

TEST_F(Scrolling, AQuickFlickMovesTheContentFromWhereTheFingerWentDownAndLetsItCoast) {
    // Lifted in the frame after the one in which the drag began, or in that very frame.
    for (const bool liftedWhereItMoved : {false, true}) {
        SCOPED_TRACE(liftedWhereItMoved ? "lifted where it moved" : "lifted a frame later");
        scroll.SetVerticalNormalizedPosition(1);
        const Vector2 flicked = kCentre + Vector2(0, 300);
        Press(kCentre);
        if (liftedWhereItMoved) {
            // No move is posted before the release, so the distance must come from the release
            // point itself.
            Release(flicked);
        } else {
            MoveTo(flicked);
            // The content covers the whole way from the point of touch, including the part below
            // the drag threshold.
            EXPECT_NEAR(Offset(), 300, 0.01f);
            Release(flicked);
        }
        const float released = Offset();
        EXPECT_GT(released, 290);
        Step(5);
        EXPECT_GT(Offset(), released + 100);
    }

    scroll.SetVerticalNormalizedPosition(1);
    Press(kCentre);
    for (int frame = 1; frame <= 8; ++frame) MoveTo(kCentre + Vector2(0, 48.f * static_cast<float>(frame)));
    EXPECT_NEAR(Offset(), 384, 0.01f);
    Release(kCentre + Vector2(0, 384));
}

TEST_F(Scrolling, ContentFollowsAFingerExactlyAndCoastsOnlyAtItsOwnSpeed) {
    constexpr double kFrame60 = 1.0 / 60;
    const Stroke strokes[] = {{"a creep of 12 px at 30 px/s", 12, 24, false, 0, 0},
                              {"a creep of 12 px at 30 px/s, let go with its last step", 12, 24, true, 0, 0},
                              {"a nudge let go as it begins to drag", 10, 20, true, 0, 0},
                              {"a drag of 120 px at 600 px/s", 120, 12, false, 100},
                              {"a one-frame flick of 300 px", 300, 1, true, 270},
                              {"a one-frame flick of 300 px, let go a frame later", 300, 1, false, 270},
                              {"a one-frame flick of 300 px while the game stands still", 300, 1, true, 270, {}, 0}};
    for (const auto& [what, travel, steps, liftedWithTheLastStep, leastCoast, mostCoast, timeScale] : strokes) {
        SCOPED_TRACE(what);
        Time::SetTimeScale(timeScale);
        // The middle, offset 1000, leaves 1000 to each end. A 300 pixel flick thus has 700 left to
        // coast over, and the end holds it far below what its speed alone would allow.
        scroll.SetVerticalNormalizedPosition(0.5f);
        const float start = Offset();
        const auto fingerAt = [&](int step) { return kCentre + Vector2(0, travel * static_cast<float>(step) / steps); };
        // Touches are posted by hand so that each frame lasts 1/60 s, the length from which the
        // finger's speed is computed below.
        Input::PostTouch(0, TouchPhase::Began, kCentre);
        Step(1, kFrame60);
        for (int step = 1; step <= steps; ++step) {
            const bool lifts = liftedWithTheLastStep && step == steps;
            Input::PostTouch(0, lifts ? TouchPhase::Ended : TouchPhase::Moved, fingerAt(step));
            Step(1, kFrame60);
            // Below the threshold the content need not move; from there on it must have caught up
            // with the full distance. The lifting frame is left out, since coasting may already
            // begin in it.
            if (!lifts && fingerAt(step).y - kCentre.y >= EventSystem::kDragThreshold) {
                EXPECT_NEAR(Offset(), start + fingerAt(step).y - kCentre.y, 0.01f) << "at step " << step;
            }
        }
        if (!liftedWithTheLastStep) {
            Input::PostTouch(0, TouchPhase::Ended, fingerAt(steps));
            Step(1, kFrame60);
        }
        Step(600, kFrame60);

        // What the finger's speed in its last step carries the content, as the speed decays.
        const float fingerSpeed = travel / static_cast<float>(steps) / static_cast<float>(kFrame60);
        // With a speed v that falls by the factor d each second, the way left is the integral of v
        // * d^t, which is v / -ln(d). At 600 px/s and a d of 0.135, for instance, that is about
        // 300 px.
        const float ownCoast = fingerSpeed / -std::log(scroll.decelerationRate);
        const float coast = Offset() - start - travel;
        EXPECT_GE(coast, leastCoast - 0.01f);
        EXPECT_LE(coast, mostCoast.value_or(ownCoast) + 0.01f);
        EXPECT_EQ(scroll.Velocity(), Vector2());
    }
}

TEST_F(Scrolling, WithoutInertiaContentStaysWhereTheFingerLetsItGoAndStillSpringsBack) {
    scroll.inertia = false;
    scroll.SetVerticalNormalizedPosition(0.5f);
    const float start = Offset();
    Press(kCentre);
    Release(kCentre + Vector2(0, 300));
    StepSeconds(2);
    EXPECT_NEAR(Offset(), start + 300, 0.01f);

    scroll.SetVerticalNormalizedPosition(1);
    Drag(kCentre, kCentre - Vector2(0, 300));
    EXPECT_LT(Offset(), -20);
    StepSeconds(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(Scrolling, BeyondItsEndContentSpringsBackOrIsHeld) {
    Drag(kCentre, kCentre - Vector2(0, 300));
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    StepSeconds(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);

    scroll.movementType = MovementType::Clamped;
    scroll.SetVelocity({0, 1e30f});
    Step();
    // Clamped content stops at its last offset, 2200 - 200, and loses the speed that took it
    // there, however great.
    EXPECT_NEAR(Offset(), 2000, 0.01f);
    EXPECT_EQ(scroll.Velocity(), Vector2());

    scroll.SetVerticalNormalizedPosition(0.75f);
    scroll.SetVelocity({0, NAN});
    Step();
    // (1 - 0.75) * 2000 is 500. A NaN speed must not reach the position, since NaN survives
    // further arithmetic.
    EXPECT_NEAR(Offset(), 500, 0.01f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.75f, 1e-4f);
}

class Typing : public CanvasTest {
protected:
    InputField& field = Show<InputField>(R"({"rect": {"size": [200, 40]},
        "components": [{"type": "Image", "color": [0.2, 0.2, 0.2]}, {"type": "InputField", "placeholder": {"object": "hint"}}],
        "children": [{"name": "hint", "rect": {"size": [200, 40]}, "components": [{"type": "Text", "text": "Name"}]},
                     {"name": "text", "rect": {"size": [200, 40]}, "components": [{"type": "Text"}]}]})");

    // Text and keys go into the same frame, and the keys act on the field with the text already in
    // it.
    static void Type(const std::string& text, std::initializer_list<Key> keys = {}) {
        Input::PostText(text);
        for (const Key key : keys) Input::PostKey(key);
        Step();
    }

    std::string Shown() const { return field.TextComponent()->GetText(); }
};

TEST_F(Typing, AFieldEditsWholeCharactersWhileItHasTheFocus) {
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    Type("ignored");
    EXPECT_TRUE(field.Placeholder()->Enabled());

    Tap(field);
    // The caret starts behind z: Left and Backspace remove the emoji, Home and Delete the a, and
    // Right steps over 你, so that 好 lands between 你 and z. Counted in bytes, the same keys would
    // tear characters apart.
    Type("a你\U0001F600z", {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right});
    Type("好");
    EXPECT_EQ(Shown(), "你好z");
    EXPECT_FALSE(field.Placeholder()->Enabled());

    Tap(ScreenPointOf(field, {-78, 0}));
    EXPECT_EQ(field.CaretPosition(), 1);
    EXPECT_THAT(Shoot().At(564, 379), IsColor(Color::White())) << "the top of the caret";
    Type("", {Key::Enter});
    Tap(field);
    Type("!");
    Tap({10, 10});
    Type("ignored");
    // Enter and a tap elsewhere each end the edit with one notice, and text that arrives without
    // the focus is dropped.
    EXPECT_THAT(ended, ElementsAre("你好z", "你好z!"));
}

TEST_F(Typing, OnlyWhatTheTypeTheLimitAndTheValidatorAllowGetsIn) {
    const std::tuple<ContentType, const char*, const char*> cases[] = {
        {ContentType::IntegerNumber, "-1-2.a3", "-123"},
        {ContentType::DecimalNumber, "1.2.3x", "1.23"},
        {ContentType::Alphanumeric, "a_Z 9你", "aZ9"},
        {ContentType::Standard, "a\nbcde\U0001F600", "abcde"},
        {ContentType::Password, "open sesame", "******"}};
    // The limit cuts the password to six characters and the emoji off the Standard text, whose
    // newline is refused as well.
    field.SetCharacterLimit(6);
    for (const auto& [type, given, shown] : cases) {
        field.SetContentType(type);
        field.SetText(given);
        EXPECT_EQ(Shown(), shown);
    }
    // Returning 0 refuses the character, anything else replaces it: a becomes b, x is dropped and
    // b becomes c.
    field.onValidateInput = [](const std::string&, int, int character) { return character == 'x' ? 0 : character + 1; };
    field.SetText("axb");
    // The loop ends on Password, so the shown text would be stars; the real one is read instead.
    EXPECT_EQ(field.GetText(), "bc");
}

TEST_F(Typing, ALongTextShowsThePartAroundTheCaret) {
    field.ActivateInputField();
    Type("the quick brown fox jumps over the lazy dog");
    EXPECT_THAT(Shown(), testing::EndsWith("lazy dog"));
    EXPECT_LE(field.TextComponent()->PreferredWidth(), 200);
    Type("", {Key::Home});
    EXPECT_THAT(Shown(), testing::StartsWith("the quick"));

    field.SetLineType(LineType::MultiLine);
    // With several lines allowed, Enter breaks the line instead of ending the edit. The field has
    // room for one line, so it shows the caret's.
    Type("", {Key::End, Key::Enter});
    Type("last");
    EXPECT_EQ(Shown(), "last");
}

TEST_F(Typing, AListenerMayRewriteTheTextOrDestroyTheField) {
    field.onValueChanged.AddListener([&](const std::string& text) {
        // The rewriting comes to rest, since abc cut to three is abc again.
        text == "die" ? field.sceneObject().Destroy() : field.SetText(text.substr(0, 3));
    });
    field.ActivateInputField();
    Type("abcdef");
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(field.CaretPosition(), 3);

    field.SetText("");
    // The text makes the listener destroy the field with two keys still to come in the same frame.
    // The field must not be touched afterwards, so the root's children are counted.
    Type("die", {Key::Backspace, Key::Enter});
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(Controls, ADropdownOpensAboveEverythingAndClosesOnAChoiceOrBesideIt) {
    auto& dropdown = Show<Dropdown>(R"({"rect": {"size": [200, 40]},
        "components": [{"type": "Image"}, {"type": "Dropdown", "options": ["Low", "Medium", "High", "最高"]}],
        "children": [{"rect": {"size": [176, 40]},
                      "components": [{"type": "Text", "color": [0, 0, 0], "alignment": "MiddleLeft"}]}]})");
    Show(
        R"({"rect": {"position": [0, -130], "size": [400, 200]}, "components": [{"type": "Image", "color": [1, 0, 0]}]})");
    std::vector<int> heard;
    dropdown.onValueChanged.AddListener([&](int index) { heard.push_back(index); });

    Tap(dropdown);
    // The four items of 40 hang from 340 down to 180 and cover the red, whose top is at 330, over
    // 200 by 150, though red is the later sibling.
    EXPECT_EQ(CountPixels(Shoot(), IsColor({1, 0, 0})), 400 * 200 - 200 * 150);
    Tap(kCentre - Vector2(0, 3 * 40));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "High");
    EXPECT_EQ(EventSystem::Selected(), &dropdown.sceneObject());

    Tap(dropdown);
    Tap({10, 10});
    EXPECT_FALSE(dropdown.IsOpen());

    // At the screen's lower edge the list opens upwards.
    dropdown.rectTransform().SetAnchoredPosition({0, -330});
    Tap(dropdown);
    // The list now rises from 50, the dropdown's upper edge, with its items in the same order, so
    // 70 hits the lowest one, index 3.
    Tap(ScreenPointOf(dropdown, {0, 40}));
    EXPECT_THAT(heard, ElementsAre(2, 3));

    Tap(dropdown);
    dropdown.sceneObject().Destroy();
    EXPECT_EQ(Root().ChildCount(), 1);
}

TEST_F(Controls, ADropdownRepeatsTheItemOfItsTemplateAndRefusesOneWithout) {
    auto& dropdown = Show<Dropdown>(R"({"name": "menu", "rect": {},
        "components": [{"type": "Dropdown", "options": ["a", "b", "c"], "template": {"object": "list"}}],
        "children": [{"name": "list", "rect": {"size": [100, 300]}, "children": [
            {"name": "item", "rect": {"size": [100, 30]}, "components": [{"type": "Text"}, {"type": "Toggle"}]}]}]})");
    dropdown.Show();
    auto& list = Find<RectTransform>("menu/Dropdown List");
    // The list shrinks from the template's 300 to its three items of 30.
    EXPECT_EQ(list.Size().y, 90);
    EXPECT_EQ(list.GetChild(2).GetComponent<Text>()->GetText(), "c");
    Tap(ScreenPointOf(list, {0, -30}));
    EXPECT_EQ(dropdown.CurrentValue(), 2);

    dropdown.listTemplate = Spawn(R"({"rect": {}, "components": [{"type": "Toggle"}]})").RequireRectTransform();
    // The Toggle sits on the template itself, which does not count; the item has to lie below it.
    EXPECT_THAT([&] { dropdown.Show(); }, FailsWith("has no Toggle below it"));
}

}  // namespace

}  // namespace Engine::UI
