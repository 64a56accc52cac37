/*
 * Measures what a view of 500 widgets costs in allocations, rebuilt meshes, time and draw calls,
 * and how the time of one label grows with the length of awkward markup. The tests of the large
 * view begin with ShowWidgets, which collects the graphics and runs one frame, so that the work of
 * a first showing is over before anything is measured. A frame here means a step of the scene and
 * the collecting of its draw calls. The markup test shows a single label of its own instead.
 */
#include <fmt/core.h>

#include "Bench.h"
#include "orvik/ui/widgets/UILabel.h"
#include "platform/runtime/Text.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

constexpr int kWidgets = 500;

class ScreenBench : public UiTest {
protected:
    // Two components without brackets round them, since ShowWidgets puts the text inside the array
    // of a cell.
    static constexpr auto kButton = R"({"type": "UISprite", "sprite": {"asset": "art@a"}}, {"type": "UIButton"})";
    static constexpr auto kIcon = R"({"type": "UISprite", "sprite": {"asset": "art@b"}})";
    static constexpr auto kLabel =
        R"({"type": "UILabel", "fontSize": 10, "text": "Sword of <color=orange>Dawn</color> +1"})";

    // The two kinds take turns.
    void ShowWidgets(const char* even, const char* odd) {
        AddAtlas("art", {{"a", {}}, {"b", {}}});
        Names cells;
        for (int i = 0; i < kWidgets; ++i) {
            // Ten columns and fifty rows, from (-576, -350) for cell 0 to (576, 336) for cell 499.
            // The steps of 128 and 14 exceed the size of 126 x 13, so cells do not overlap.
            cells.push_back(
                fmt::format(R"({{"rect": {{"position": [{}, {}], "size": [126, 13]}}, "components": [{}]}})",
                            i % 10 * 128 - 576, i / 10 * 14 - 350, i % 2 == 0 ? even : odd));
        }
        mGraphics =
            ShowView(Text::Join(cells, ","), {"ui_atlas_art"}).sceneObject().GetComponentsInChildren<UI::Graphic>();
        RunFrame();
    }

    // All that a frame costs up to the graphics device. Returns the number of draw calls.
    size_t RunFrame() {
        Step();
        return CollectDrawCalls();
    }

    std::vector<Handle<UI::Graphic>> mGraphics;
};

TEST_F(ScreenBench, AnUnchangedView) {
    ShowWidgets(kButton, kLabel);
    // Taken before the measured frame. One threshold serves for all graphics as long as a new
    // revision is higher than any given out before.
    const uint64_t latest = std::ranges::max(mGraphics, {}, &UI::Graphic::Revision)->Revision();
    const auto allocations = Bench::Allocations([&] { RunFrame(); });
    const auto rebuilt =
        std::ranges::count_if(mGraphics, [&](const UI::Graphic* each) { return each->Revision() > latest; });
    Bench::Report("a view of 500 widgets, unchanged: allocations a frame", static_cast<double>(allocations),
                  Bench::AtMost(0));
    Bench::Report("a view of 500 widgets, unchanged: meshes rebuilt", static_cast<double>(rebuilt), Bench::AtMost(0));
}

TEST_F(ScreenBench, OneChangedLabel) {
    ShowWidgets(kButton, kLabel);
    const auto markAll = [&] {
        for (UI::Graphic* graphic : mGraphics) graphic->SetAllDirty();
    };
    // Odd cells hold labels, so with one graphic a cell, 201 is a label.
    UILabel& label = Require(As<UILabel>(mGraphics[201]));
    int count = 0;
    // The count makes each text differ from the one before, so there is a change to draw in every
    // run.
    const auto change = [&] { label.SetText(fmt::format("Sword of <color=orange>Dawn</color> +{}", ++count)); };
    const Bench::Pair seconds = Bench::Seconds({[&] { change(), RunFrame(); }}, {[&] { markAll(), RunFrame(); }}, 50);
    Bench::Report("a view of 500 widgets: one changed label / all rebuilt", seconds.Ratio(), Bench::AtMost(0.05));
}

TEST_F(ScreenBench, SpritesOfOneAtlas) {
    ShowWidgets(kButton, kIcon);
    // A view that draws nothing would also meet the limit of one draw call below.
    ASSERT_GT(RunFrame(), 0);
    Bench::Report("a view of 500 sprites of one atlas: draw calls", static_cast<double>(RunFrame()), Bench::AtMost(1));
}

TEST_F(ScreenBench, HostileChat) {
    AddAtlas("face", {{"a", {}}});
    auto& label = Show<UILabel>(R"({"rect": {"size": [600, 100]}, "components": [{"type": "UILabel", "UseURL": true,
        "UseUrlUnderLine": true, "UseLabelSprite": true, "UsePreferredHeight": true}]})");
    double worst = 0;
    // Mostly tags that are begun and not finished, where a reader that searches to the end of the
    // text for each one would take quadratic time.
    for (const std::string_view piece :
         {"{", "{face@a}", "<u=", "<u=a v=1>", "<u=a v=1>x</u>", "<u=a v=v=>", "<quad=", "<quad=a width="}) {
        const auto showing = [&](size_t repeats) -> Bench::Side {
            std::string text;
            for (size_t i = 0; i < repeats; ++i) text += piece;
            // The text is captured by value, since it is gone once this lambda returns. The
            // preparation empties the label, so each run sets the text anew.
            return {[&, text] { label.SetText(text), Step(); }, [&] { label.SetText(""), Step(); }};
        };
        worst = std::max(worst, Bench::Seconds(showing(50'000), showing(5'000)).Ratio());
    }
    // Ten times the text takes about ten times as long if the work is linear and about a hundred
    // times if it is quadratic. The limit of 20 tells the two apart with room for noise.
    Bench::Report("a label's text ten times as long, worst case", worst, Bench::AtMost(20));
}

}  // namespace
}  // namespace Orvik
