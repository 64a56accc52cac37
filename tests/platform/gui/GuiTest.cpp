/*
 * Draws immediate-mode GUI through a component's OnGUI, feeds it taps, drags and keys, and judges
 * text by the pixels on a screenshot. Show swaps the drawing action and steps a few frames; input
 * and screenshots then work on whatever was shown last. The layout tests colour the letters of
 * interest and compare their extents with those of a simpler text, so they need no fixed font
 * sizes.
 */
#include "platform/gui/Gui.h"

#include <imgui.h>

#include "platform/engine/Screen.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/runtime/Text.h"
#include "support/device/Photographer.h"

namespace Engine {
namespace {

struct Drawer : ScriptComponent {
    void OnGUI() override { draw.CallIfSet(); }

    Action draw;
};

class ImmediateGui : public DrawingTest {
protected:
    // The action stays set and runs again in later frames, so what it captures by reference must
    // live at least until the next Show.
    void Show(Action draw) {
        mDrawer.draw = std::move(draw);
        Step(3);
    }
    // Screen positions count y from the bottom while the GUI lays out from the top: on a screen
    // 600 high, 30 from the top is 570.
    static Vector2 FromTop(float x, float y) { return {x, Screen::Size().y - y}; }

    Drawer& mDrawer = SceneObject::Create("drawer").AddComponent<Drawer>();
};

TEST_F(ImmediateGui, AButtonTakesAWholeTapThoughItsCaptionChanges) {
    int presses = 0, passes = 0;
    // The caption is a new number in each pass, so a button known by its caption would be a
    // different one at release than at press.
    const Action draw = [&] { presses += Gui::Button(std::to_string(++passes), {100, 60}); };
    Show(draw);
    Tap(FromTop(50, 30));
    EXPECT_EQ(presses, 1);

    // Neither a press that leaves the button nor one that began outside may count, and the same
    // goes for a press made before the button was there.
    Drag(FromTop(50, 30), FromTop(300, 30));
    Drag(FromTop(300, 30), FromTop(50, 30));
    Show(nullptr);
    Press(FromTop(50, 30));
    Show(draw);
    Release(FromTop(50, 30));
    EXPECT_EQ(presses, 1);
}

TEST_F(ImmediateGui, AFieldTakesTextAndEveryKeyInOrder) {
    std::string text;
    bool changed = false;
    Show([&] {
        Gui::TextField(text, {200, 30});
        // Collects over all passes, so a change seen in one pass is not lost in the next.
        changed |= Gui::Changed();
    });
    Tap(FromTop(50, 20));
    EXPECT_FALSE(changed);

    // All of this is posted before a single frame runs. The two backspaces must remove both
    // exclamation marks before the question mark arrives; any other order gives a different text.
    Input::PostText("区 and more than a short text holds!!");
    Input::PostKey(Key::Backspace);
    Input::PostKey(Key::Backspace);
    Input::PostText("?");
    Step(4);
    EXPECT_EQ(text, "区 and more than a short text holds?");
    EXPECT_TRUE(changed);
}

TEST_F(ImmediateGui, TextWrapsTakesItsTagsColoursAndScrollsInsideItsArea) {
    Vector2 position;
    Show([&] {
        const Gui::Area area({100, 100, 200, 200});
        const Gui::ScrollView scroll(position);
        Gui::Label("<color=red>" + std::string(2000, 'M') + "</color>\n<color=lime>MMM</color>");
    });
    const auto red = IsColor(Gui::kRed, 0.2f), green = IsColor(Gui::kGreen, 0.2f);
    const Rect extent = ExtentOf(Shoot(), red);
    // The area spans 100 to 300 from the top left. The smallest corner is the lower left one, as y
    // grows upwards, and the text stops about 24 short of the right edge.
    EXPECT_THAT(extent.Min(), IsNear(FromTop(104, 296), 8));
    EXPECT_THAT(extent.Max(), IsNear(FromTop(276, 104), 8));
    EXPECT_EQ(CountPixels(Shoot(), green), 0);

    // Drags within the strip to the right of the text, down past the area's end, which brings the
    // green last line into view.
    Drag(FromTop(292, 108), FromTop(292, 400));
    EXPECT_GT(position.y, 1000);
    EXPECT_GT(CountPixels(Shoot(), green), 0);

    Show(nullptr);
    EXPECT_EQ(CountPixels(Shoot(), red), 0);
}

TEST_F(ImmediateGui, OnlyALineFeedBreaksALine) {
    const auto extentOf = [&](const std::string& text) {
        Show([&] {
            const Gui::Area area({100, 100, 400, 400});
            Gui::Label(Runtime::Text::Replace(text, "M", "<color=lime>M</color>"));
        });
        return ExtentOf(Shoot(), IsColor(Gui::kGreen, 0.2f));
    };
    const Rect twoLines = extentOf("M\nM");
    // These all hold exactly one line feed, so with the carriage returns ignored they must look
    // like "M\nM".
    for (const char* text : {"M\r\nM", "\r\rM\n\r\rM\r", "M\r\n\rM"}) {
        const Rect extent = extentOf(text);
        EXPECT_THAT(extent.Min(), IsNear(twoLines.Min(), 0.5f)) << text;
        EXPECT_THAT(extent.Max(), IsNear(twoLines.Max(), 0.5f)) << text;
    }
}

TEST_F(ImmediateGui, AWordThatDoesNotFitStartsTheNextLineWhole) {
    const auto lime = [](const std::string& text) { return "<color=lime>" + text + "</color>"; };
    // Takes a function rather than a string, because the width and font it measures belong to the
    // area being drawn.
    const auto extentOf = [&](const std::function<std::string()>& text) {
        Show([&] {
            const Gui::Area area({100, 100, 200, 200});
            Gui::Label(text());
        });
        return ExtentOf(Shoot(), IsColor(Gui::kGreen, 0.2f));
    };
    const Rect alone = extentOf([&] { return lime("MMMM"); });
    // Behind a word that leaves room for one to three letters, whatever the padding.
    const Rect behind = extentOf([&] {
        const float letters = ImGui::GetContentRegionAvail().x / ImGui::GetFont()->GetCharAdvance('M');
        return std::string(static_cast<size_t>(letters) - 3, 'M') + " " + lime("MMMM");
    });
    EXPECT_NEAR(behind.x, alone.x, 0.5f);
    EXPECT_NEAR(behind.height, alone.height, 0.5f);
    // A lower line has a smaller y, so this places the word at least one letter height further
    // down.
    EXPECT_GT(alone.y - behind.y, alone.height);
}

TEST_F(ImmediateGui, ChineseBreaksBetweenAnyTwoCharactersAndKeepsThemAll) {
    const auto extentOf = [&](const std::string& before) {
        Show([&] {
            const Gui::Area area({100, 100, 200, 200});
            const float letters = ImGui::GetContentRegionAvail().x / ImGui::GetFont()->GetCharAdvance(U'池');
            std::string run;
            // One character fewer than fits: at 11.4 to a line the run has 10.
            for (int i = 1; i < static_cast<int>(letters); ++i) run += "池";
            Gui::Label(before + "<color=lime>" + run + "</color>");
        });
        const Picture screen = Shoot();
        return std::pair(ExtentOf(screen, IsColor(Gui::kGreen, 0.2f)), CountPixels(screen, IsColor(Gui::kGreen, 0.2f)));
    };
    const auto [alone, shown] = extentOf("");
    // The run fits a line of its own, but not behind the word.
    const auto [behind, shownBehind] = extentOf("MMMM ");
    // An equal top edge means the run begins on the word's own line; the height then shows that it
    // goes on below, and the pixel count that no character was lost.
    EXPECT_NEAR(behind.Max().y, alone.Max().y, 0.5f);
    EXPECT_GT(behind.height, 1.5f * alone.height);
    EXPECT_EQ(shownBehind, shown);
}

TEST_F(ImmediateGui, BlanksHangAtALinesEndRatherThanBreakIt) {
    const auto extentOf = [&](const std::string& text) {
        Show([&] {
            const Gui::Area area({100, 100, 200, 200});
            Gui::Label(text + "<color=lime>M</color>");
        });
        return ExtentOf(Shoot(), IsColor(Gui::kGreen, 0.2f));
    };
    const Rect secondLine = extentOf("M\n");
    // A hundred blanks are wider than the area. If they wrapped, the green letter would land
    // further down or away from the left edge instead of at the start of the second line.
    for (const std::string& text : {std::string(100, ' ') + "\n", "M" + std::string(100, ' ')}) {
        const Rect extent = extentOf(text);
        EXPECT_THAT(extent.Min(), IsNear(secondLine.Min(), 0.5f)) << text.size();
        EXPECT_THAT(extent.Max(), IsNear(secondLine.Max(), 0.5f)) << text.size();
    }
}

}  // namespace
}  // namespace Engine
