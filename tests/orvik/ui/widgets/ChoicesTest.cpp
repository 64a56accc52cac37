/*
 * Drives toggles, a text field, a dropdown and a scroll wheel as a player would, with posted
 * touches, typed text and stepped frames, and checks the state, pixels and event strings that
 * result. Each test shows its widgets from JSON, acts on them, lets frames pass and then reads the
 * outcome. Events pile up until TakeEvents hands them over and empties the queue, so a check
 * covers what was sent since the previous call. The wheel tests lean on one relation: entry n
 * rests at a content offset of n line heights.
 */
#include <fmt/core.h>

#include "orvik/ui/widgets/UIDropdown.h"
#include "orvik/ui/widgets/UIInputField.h"
#include "orvik/ui/widgets/UIScrollSelection.h"
#include "orvik/ui/widgets/UIToggle.h"
#include "platform/runtime/Text.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The wheels built here use one object as both the scrolled content and the label, so the
// content's y offset can be compared directly with multiples of the label's line height.
class Choices : public UiTest {
protected:
    // The text is untidy on purpose, with a space at both ends and an empty line after Jan. The
    // wheel has to make twelve entries of it, which the spinning test checks before it moves
    // anything.
    UIScrollSelection& Wheel() {
        return Show<UIScrollSelection>(R"({"name": "wheel", "rect": {"size": [200, 150]}, "components": [
            {"type": "UISprite", "color": [0, 0, 0.4, 1]}, {"type": "RectMask"},
            {"type": "UIScrollSelection", "mUpdateKey": "wheel", "horizontal": false, "EventValueChange": "E_PICK",
             "content": {"object": "wheel/list"}, "LabelContent": {"object": "wheel/list"}}], "children": [
            {"name": "list", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]}, "components": [
                {"type": "UILabel", "horizontalOverflow": "Overflow",
                 "text": " Jan\n\nFeb\nMar\nApr\nMay\nJun\nJul\nAug\nSep\nOct\nNov\nDec\n "}]}]})");
    }
    // Centred on the screen, with the default blank lines.
    UIScrollSelection& Wheel(Vector2 size, int fontSize, const std::vector<std::string>& entries) {
        // Doubled braces come out of fmt as single ones. The entries are joined with a backslash
        // and an n, not a real line break, because the text lands inside a JSON string, where the
        // parser turns that pair into the line break.
        return Show<UIScrollSelection>(fmt::format(R"({{"name": "wheel", "rect": {{"size": [{}, {}]}}, "components": [
            {{"type": "RectMask"}}, {{"type": "UIScrollSelection", "horizontal": false, "EventValueChange": "E_PICK",
             "content": {{"object": "wheel/list"}}, "LabelContent": {{"object": "wheel/list"}}}}], "children": [
            {{"name": "list", "rect": {{"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]}}, "components": [
                {{"type": "UILabel", "horizontalOverflow": "Overflow", "fontSize": {}, "text": "{}"}}]}}]}})",
                                                   size.x, size.y, fontSize, Text::Join(entries, "\\n")));
    }
    // One touch event in a frame of that length.
    static void Touch(TouchPhase phase, Vector2 position, double frame) {
        // The event is posted before the step so that this same frame handles it. Distance and
        // frame length together set the speed of a flick: 200 pixels in a frame of 1/60 s is 12000
        // pixels a second.
        Input::PostTouch(0, phase, position);
        Step(1, frame);
    }
    // Some seconds after it was let go: where it rests, unmoved for a second more.
    static float RestingPlace(const UIScrollSelection& wheel, double frame) {
        // At 1/60 s a frame this is about 180 frames to settle, then about 60 single ones to
        // watch.
        Step(static_cast<int>(3 / frame), frame);
        const float rest = wheel.content->AnchoredPosition().y;
        for (int step = 0; step < static_cast<int>(1 / frame); ++step) {
            Step(1, frame);
            // The comparison is exact, so even a tiny drift counts as movement. NAN equals nothing
            // and is near nothing, so the caller's check on the resting place then fails.
            if (wheel.content->AnchoredPosition().y != rest) return NAN;
        }
        return rest;
    }

    // Twelve entries, so the last index is 11.
    static inline const std::vector<std::string> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

// Two toggles share the group "tabs", and toggle a also shows and hides a green page through its
// true and false calls. The page starts inactive, so green pixels prove that the true call ran.
TEST_F(Choices, TogglesOfAGroupTakeTurnsAndAResetBringsAStrayOneBack) {
    UIView& view = ShowView(R"(
        {"name": "tabs", "rect": {}, "components": [{"type": "UIToggleGroup", "mUpdateKey": "tabs"}]},
        {"name": "other", "rect": {}, "components": [{"type": "UIToggleGroup", "mUpdateKey": "other"}]},
        {"name": "page", "active": false, "rect": {"position": [0, 200]}, "components": [{"type": "UISprite", "color": [0, 1, 0, 1]}]},
        {"rect": {"position": [-60, 0]}, "components": [{"type": "UISprite"},
            {"type": "UIToggle", "mUpdateKey": "a", "group": {"object": "tabs"}, "MsgClickable": {"EnvetPressClickKey": "E_A"},
             "onToggleTrue": [{"object": "page", "component": "UISprite", "call": "SetActive", "argument": true}],
             "onToggleFalse": [{"object": "page", "component": "UISprite", "call": "SetActive", "argument": false}]}]},
        {"rect": {"position": [60, 0]}, "components": [{"type": "UISprite"},
            {"type": "UIToggle", "mUpdateKey": "b", "group": {"object": "tabs"}}]})");
    auto &a = Element<UIToggle>("a"), &b = Element<UIToggle>("b");
    const Transform& page = *view.transform().Find("page");
    Tap(a);
    // The second tap hits a toggle that is already on. It stays on, since the page is still green
    // below, yet the click is reported again.
    Tap(a);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_A", "E_A"));
    EXPECT_THAT(PixelAt(page), IsColor({0, 1, 0}));
    // Turning b on by its key turns a off through their group, and that in turn runs a's false
    // call, which hides the page.
    view.SetKValue("b", true);
    EXPECT_FALSE(a.IsOn() || page.sceneObject().IsActive());
    EXPECT_THAT([&] { b.SetValue(1); }, FailsWith("neither true nor false"));

    // Once a belongs to the other group, switching it on no longer touches b, so both can be on
    // together.
    a.SetGroup(&Element<UIToggleGroup>("other"));
    a.InvokeClick();
    EXPECT_TRUE(a.IsOn() && b.IsOn());
    // A toggle given to a group as its value joins that group. Otherwise SetAllTogglesOff on
    // "other" would leave b on.
    view.SetKValue("other", &b);
    Element<UIToggleGroup>("other").SetAllTogglesOff();
    EXPECT_FALSE(b.IsOn());

    a.SetValue(true);
    // The two toggles meet the reset in different states: a is on and in a foreign group, b has no
    // group. The reset returns a to its authored group and switches it off, but leaves b without a
    // group.
    b.SetGroup(nullptr);
    view.OnReset();
    EXPECT_EQ(a.Group(), &Element<UIToggleGroup>("tabs"));
    EXPECT_EQ(b.Group(), nullptr);
    EXPECT_FALSE(a.IsOn());
}

// The toggle's object is inactive from the start, so the reset reaches it before it was ever
// shown. It must not lose the group named in its layout.
TEST_F(Choices, AToggleThatHasNeverBeenShownKeepsItsAuthoredGroup) {
    ShowView(R"({"name": "tabs", "rect": {}, "components": [{"type": "UIToggleGroup", "mUpdateKey": "tabs"}]},
        {"active": false, "rect": {}, "components": [{"type": "UIToggle", "mUpdateKey": "a", "group": {"object": "tabs"}}]})")
        .OnReset();
    EXPECT_EQ(Element<UIToggle>("a").Group(), &Element<UIToggleGroup>("tabs"));
}

TEST_F(Choices, TypingStopsAtALimitThatDoesNotCountSpriteTags) {
    auto& field = Show<UIInputField>(
        R"({"rect": {"size": [300, 40]}, "components": [{"type": "UISprite", "color": [0.2, 0.2, 0.2, 1]},
        {"type": "UIInputField", "maxCharCount": 5}], "children": [{"rect": {"size": [290, 36]}, "components": [{"type": "UILabel"}]}]})");
    // The tap gives the field the focus, without which the posted text would have nowhere to go.
    Tap(field);
    Input::PostText("勇者 hero");
    Step(2);
    // The limit counts characters, not bytes: two ideographs, a space, h and e make five, although
    // each ideograph takes three bytes in UTF-8.
    EXPECT_EQ(field.GetText(), "勇者 he");
    EXPECT_GT(CountPixels(Shoot(), IsColor(Color::White(), 0.2f)), 50);

    // The five letters use up the limit, the tag after them costs nothing and stays whole, and the
    // f that follows is one too many.
    field.SetValue("abcde<a@1/>fgh");
    EXPECT_EQ(field.GetText(), "abcde<a@1/>");
    // A number is not taken as text: the field ends up empty, neither showing "7" nor keeping its
    // former content.
    field.SetValue(7);
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(Choices, ADropdownReportsANewChoiceWhenItsListCloses) {
    auto& dropdown = Show<UIDropdown>(R"({"name": "realm", "rect": {"size": [200, 40]}, "components": [
        {"type": "UISprite", "color": [0.2, 0.2, 0.2, 1]},
        {"type": "UIDropdown", "options": ["East", "South"], "EventValueChange": "E_REALM", "EventExtraParam": "login"}],
        "children": [{"rect": {"size": [190, 36]}, "components": [{"type": "UILabel", "raycastTarget": false}]}]})");
    // This makes West the third option, at index 2, so the list has a third row to click.
    dropdown.AddOption("West");
    // Opens the list with one click and picks a row with another. Rows are 40 pixels high and hang
    // below the dropdown, so row 0 is clicked at y -40 and row 2 at y -120.
    const auto choose = [&](float row) {
        Click(dropdown);
        // The point lies in the third row, clear of the dropdown itself. If it were still
        // background black, the list would not have opened.
        EXPECT_THAT(PixelAt(dropdown, {90, -120}), testing::Not(IsColor(Color::Black())));
        Click(dropdown, {0, -40 * (row + 1)});
    };
    // East is selected from the start, so picking it changes nothing and reports nothing. For the
    // same reason the two picks of row 2 give a single event.
    choose(0);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    choose(2);
    choose(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_REALM(realm, login)"));
    EXPECT_EQ(dropdown.SelectOptionText(), "West");

    // East goes by its text, and the selection has to stay with West although its index drops from
    // 2 to 1. "North" was never an option and index 2 is now past the end, so the other two calls
    // remove nothing.
    dropdown.RemoveOption("East");
    dropdown.RemoveOption("North");
    dropdown.RemoveOption(2);
    EXPECT_THAT(dropdown.options, ElementsAre("South", "West"));
    EXPECT_EQ(dropdown.SelectOptionText(), "West");
    dropdown.ClearOption();
    EXPECT_EQ(dropdown.SelectOptionText(), "");
}

TEST_F(Choices, ASpunWheelSettlesOnAnEntryAndReportsIt) {
    auto& wheel = Wheel();
    EXPECT_EQ(wheel.SelectionCount(), 12);
    // The stray space and the empty line are gone, and two blank lines stand in front. They let
    // Jan, entry 0, sit at the chosen place while the content offset is 0.
    EXPECT_THAT(wheel.LabelContent->GetText(), testing::StartsWith("\n\nJan\nFeb\n"));

    Drag({640, 330}, {640, 390}, 5);
    // The wheel has been dragged but has not come to rest, and a choice is reported only once it
    // settles.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    StepSeconds(3);
    const int index = wheel.SelectedIndex();
    EXPECT_GT(index, 2);
    // Only the last event is compared, the one that must name the entry where the wheel stopped.
    EXPECT_EQ(TakeEvents().back(), "E_PICK(" + std::to_string(index) + ")");
    const float rest = wheel.content->AnchoredPosition().y;
    EXPECT_NEAR(rest, wheel.LabelContent->GetPreferredLineHeight() * static_cast<float>(index), 0.1f);
    EXPECT_GT(CountPixels(Shoot(), IsColor(Color::White(), 0.2f)), 100);
    Step(5);
    EXPECT_EQ(wheel.content->AnchoredPosition().y, rest);

    wheel.EventExtraParam = "month";
    // The wheel already rests on this entry, so setting it again is silent. Index 99 is brought
    // back to the last entry, 11, and gives the one event expected.
    wheel.SetToIndex(index);
    wheel.SetToIndex(99);
    StepSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(11, month)"));

    const Vector2 atLast = wheel.content->AnchoredPosition();
    // The reset must also clear the memory of what was last reported. The wheel is filled with
    // twelve new entries and put at the same offset as before, so a remembered 11 would swallow
    // the event.
    wheel.OnReset();
    for (int entry = 0; entry < 12; ++entry) wheel.AddContent("day", true);
    wheel.content->SetAnchoredPosition(atLast);
    Step(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(11, month)")) << "its next user has not heard of that entry";
}

TEST_F(Choices, AWheelFlickedInOneFrameCoastsAndSettlesOnAnEntry) {
    auto& wheel = Wheel();
    Press({640, 330});
    // No move comes between press and release, so the release alone carries the 20 pixels. The
    // wheel must take its speed from that one frame and coast past entry 2 without running into
    // the last entry.
    Release({640, 350});
    StepSeconds(3);
    const int index = wheel.SelectedIndex();
    EXPECT_THAT(index, testing::AllOf(testing::Gt(2), testing::Lt(11)));
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(" + std::to_string(index) + ")"));
    EXPECT_NEAR(wheel.content->AnchoredPosition().y,
                wheel.LabelContent->GetPreferredLineHeight() * static_cast<float>(index), 0.1f);
}

TEST_F(Choices, AWheelNudgedByASlowFingerSettlesOnTheEntryNearestToWhereItLetGo) {
    auto& wheel = Wheel();
    const float line = wheel.LabelContent->GetPreferredLineHeight();
    // Up a pixel a frame, let go in the frame of the last pixel: the first as far as the drag threshold, the second
    // past half a line.
    for (const auto& [pixels, entry] : {std::pair{10, 0}, {20, 1}}) {
        SCOPED_TRACE(pixels);
        // Both rounds use the same wheel, so each starts again from entry 0 with an empty event
        // queue.
        wheel.SetToIndex(0);
        TakeEvents();
        const Vector2 down{640, 330};
        Press(down);
        // The moves stop one pixel short and the release brings the last one: for 20, moves 1 to
        // 19 and then the release at 20.
        for (int moved = 1; moved < pixels; ++moved) MoveTo(down + Vector2(0, static_cast<float>(moved)));
        Release(down + Vector2(0, static_cast<float>(pixels)));
        StepSeconds(3);
        EXPECT_EQ(wheel.SelectedIndex(), entry);
        EXPECT_NEAR(wheel.content->AnchoredPosition().y, line * static_cast<float>(entry), 0.1f);
        // Falling back to entry 0 is no change of choice, so nothing is reported. Only the 20
        // pixel nudge reaches entry 1.
        EXPECT_EQ(TakeEvents(), entry == 0 ? std::vector<std::string>() : std::vector<std::string>{"E_PICK(1)"});
    }
}

TEST_F(Choices, AWheelTakenPastEitherEndGlidesToThatEndsEntryReportsItOnceAndStandsStill) {
    constexpr double kFrame60 = 1.0 / 60;
    // Its last entry lies beyond the scroll range: the view shows more lines than the two blank ones after it.
    auto& wheel = Wheel({300, 200}, 30, kMonths);
    const float line = wheel.LabelContent->GetPreferredLineHeight();
    Touch(TouchPhase::Began, {640, 300}, kFrame60);
    Touch(TouchPhase::Moved, {640, 500}, kFrame60);
    // The finger covers 200 pixels in each of two frames, which throws the wheel far past its end.
    Touch(TouchPhase::Ended, {640, 700}, kFrame60);
    EXPECT_FLOAT_EQ(RestingPlace(wheel, kFrame60), line * 11);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(11)"));

    // Pulled slowly on past the end, where the spring would bring it back nearer to the entry before.
    Touch(TouchPhase::Began, {640, 300}, kFrame60);
    // One hundred moves of 4 pixels, with the release at the place of the last one.
    for (int moved = 4; moved <= 400; moved += 4) Touch(TouchPhase::Moved, {640, 300.f + moved}, kFrame60);
    Touch(TouchPhase::Ended, {640, 700}, kFrame60);
    EXPECT_FLOAT_EQ(RestingPlace(wheel, kFrame60), line * 11);
    // The wheel was on entry 11 before this pull and comes back to it, so there is no new choice
    // to report.
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Flung hard back, past the start.
    Touch(TouchPhase::Began, {640, 440}, kFrame60);
    // The finger now goes down the screen, 190 pixels and then 200, which winds the wheel back
    // from entry 11 past entry 0. The entries it passes on the way are not reported.
    Touch(TouchPhase::Moved, {640, 250}, kFrame60);
    Touch(TouchPhase::Ended, {640, 50}, kFrame60);
    EXPECT_FLOAT_EQ(RestingPlace(wheel, kFrame60), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(0)"));

    // The same resting place has to be reached without a finger, so the bottom means the last
    // entry and not the end of the scroll range.
    wheel.SetToBottom();
    EXPECT_FLOAT_EQ(RestingPlace(wheel, kFrame60), line * 11);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(11)"));
}

TEST_F(Choices, AWheelFlickedFarPastEitherEndRestsOnThatEndsEntry) {
    constexpr double kFrame60 = 1.0 / 60;
    std::vector<std::string> entries;
    for (int entry = 0; entry < 30; ++entry) entries.push_back("L" + std::to_string(entry));
    auto& wheel = Wheel({300, 200}, 30, entries);
    const float line = wheel.LabelContent->GetPreferredLineHeight();
    Touch(TouchPhase::Began, {640, 300}, kFrame60);
    // The whole 300 pixels fall into the frame of the release.
    Touch(TouchPhase::Ended, {640, 600}, kFrame60);
    EXPECT_FLOAT_EQ(RestingPlace(wheel, kFrame60), line * 29);
    EXPECT_EQ(wheel.SelectedIndex(), 29);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(29)"));

    // In longer frames, the last step of a glide from far past an end takes it beyond the entry next to that end's.
    for (const auto& [from, to, entry] : {std::tuple{440.f, 140.f, 0}, {300.f, 600.f, 29}}) {
        Touch(TouchPhase::Began, {640, from}, kFrame);
        Touch(TouchPhase::Ended, {640, to}, kFrame);
        EXPECT_NEAR(RestingPlace(wheel, kFrame), line * static_cast<float>(entry), 0.01f);
        EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("E_PICK({})", entry)));
    }
}

TEST_F(Choices, AWheelPulledSlowlyPastItsStartRestsOnItsFirstEntry) {
    auto& wheel = Wheel({200, 150}, 26, kMonths);
    // Starting on entry 3 gives the finger three lines to wind back before it reaches the start.
    // The event of this setup is thrown away.
    wheel.SetToIndex(3);
    TakeEvents();
    // 30 pixels a second, 130 pixels: past the start by more than a line.
    const Vector2 down{640, 420};
    Press(down);
    for (int moved = 1; moved < 130; ++moved) MoveTo(down - Vector2(0, static_cast<float>(moved)));
    Release(down - Vector2(0, 130));
    EXPECT_NEAR(RestingPlace(wheel, kFrame), 0, 0.01f);
    EXPECT_EQ(wheel.SelectedIndex(), 0);
    // Entries 2 and 1 went by under the finger without a report, since the wheel did not settle on
    // them.
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(0)"));
}

TEST_F(Choices, AWheelFlungPastItsLastEntryReportsItOnceAndThenGoesWhereItIsSet) {
    // Its scroll range goes on past its last entry.
    auto& wheel = Wheel({300, 100}, 30, kMonths);
    const Vector2 down{640, 360};
    Press(down);
    MoveTo(down + Vector2(0, 60));
    // The release is at the same point as the move before it, so the fling lives on the speed of
    // the earlier frame.
    Release(down + Vector2(0, 60));
    EXPECT_NEAR(RestingPlace(wheel, kFrame), wheel.LabelContent->GetPreferredLineHeight() * 11, 0.01f);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(11)"));

    // The correction that held the wheel at its last entry must be over by now, or it would pull
    // the wheel away from entry 0 again.
    wheel.SetToIndex(0);
    EXPECT_NEAR(RestingPlace(wheel, kFrame), 0, 0.01f);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PICK(0)"));
}

TEST_F(Choices, AWheelWithoutALineHeightOrEntriesSettlesNothing) {
    auto& wheel = Wheel();
    // With no line height, n line heights is 0 for every entry, so an offset no longer tells which
    // entry is meant. The index must stay 0 through the drag.
    wheel.LabelContent->SetLineSpacing(0);
    wheel.Init();
    Drag({640, 330}, {640, 390}, 5);
    StepSeconds(2);
    EXPECT_EQ(wheel.SelectedIndex(), 0);

    // The reset empties the label, which leaves SetToBottom without a last entry to go to.
    Ui().GetTopView()->OnReset();
    wheel.SetToBottom();
    EXPECT_EQ(wheel.LabelContent->GetText(), "");
    // No event was taken earlier in this test, so this covers the drag as well as the call on the
    // empty wheel.
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace Orvik
