/*
 * Checks what a frame of the UI costs in allocations, rebuilt meshes, draw calls and time. The
 * cases fill the canvas with sprites and labels through the fixture, then drive it with RunFrame,
 * which steps the scene and collects its draw calls. The last case leaves frames out and measures
 * only how text layout grows with length.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/engine/graphics/Texture2D.h"
#include "support/canvas/CanvasTest.h"

namespace Engine::UI {
namespace {

constexpr int kWidgets = 500;

class CanvasBench : public CanvasTest {
protected:
    SceneObject& AddCell(int index) {
        SceneObject& cell = SceneObject::CreateRect("cell", &Root());
        // Ten cells to a row, with a gap of 2 across and 1 down: index 23 is column 3, row 2, so
        // it goes to (384, 28).
        cell.RequireRectTransform().SetLayout({{0, 0}, {0, 0}, {0, 0}, {index % 10 * 128, index / 10 * 14}, {126, 13}});
        return cell;
    }

    void AddSprite(int index) {
        auto& image = AddCell(index).AddComponent<Image>();
        // Sixteen different regions take turns, all in one texture: index 17 takes x from 16 to 32
        // again, as index 1 does.
        image.SetSprite(New<Sprite>(
            *mAtlas, Rect::Between(Vector2(index % 16 * 16, 0), Vector2(index % 16 * 16 + 16, 16)), Vector4(4)));
        image.SetType(ImageType::Sliced);
    }

    // Half of them buttons, half labels.
    void AddWidgets() {
        for (int i = 0; i < kWidgets / 2; ++i) {
            AddSprite(i);
            // AddSprite returns nothing, so its cell is fetched as the root's last child. This
            // must come before AddCell adds the label's cell, which lies at the same place.
            Root().Children().back()->sceneObject().AddComponent<Button>();
            auto& label = AddCell(i).AddComponent<Text>();
            label.SetFontSize(10);
            label.SetText(fmt::format("Sword of <color=orange>Dawn</color> +{}", i));
            mLabels.push_back(&label);
        }
    }

    // All that a frame costs up to the graphics device. Returns the number of draw calls.
    size_t RunFrame() {
        Step();
        return CollectDrawCalls();
    }

    Ref<Texture2D> mAtlas = New<Texture2D>(256, 256);
    std::vector<Text*> mLabels;
};

TEST_F(CanvasBench, AnUnchangedScreen) {
    AddWidgets();
    // Two frames go by first, so that the first building of the meshes isn't counted.
    RunFrame();
    RunFrame();
    const auto graphics = Root().sceneObject().GetComponentsInChildren<Graphic>();
    // Each graphic is compared with this one maximum rather than with its own earlier revision, so
    // the count relies on a rebuild giving a number above all those given before.
    const uint64_t latest = std::ranges::max(graphics, {}, &Graphic::Revision)->Revision();

    const auto allocations = Bench::Allocations([&] { RunFrame(); });
    const auto rebuilt =
        std::ranges::count_if(graphics, [&](const Graphic* graphic) { return graphic->Revision() > latest; });
    Bench::Report("500 widgets, unchanged: allocations a frame", static_cast<double>(allocations), Bench::AtMost(0));
    Bench::Report("500 widgets, unchanged: meshes rebuilt", static_cast<double>(rebuilt), Bench::AtMost(0));
}

TEST_F(CanvasBench, OneChangedLabel) {
    AddWidgets();
    RunFrame();
    const auto graphics = Root().sceneObject().GetComponentsInChildren<Graphic>();
    const auto full = [&] {
        for (Graphic* graphic : graphics) graphic->SetAllDirty();
        RunFrame();
    };
    int count = 0;
    const auto one = [&] {
        // The rising count makes each text differ from the last, so that no run sets a text the
        // label already has.
        mLabels[100]->SetText(fmt::format("Sword of <color=orange>Dawn</color> +{}", ++count));
        RunFrame();
    };
    // `one` is the first side, so Ratio is the share of a full rebuild that a single label costs,
    // and `second` is the time of the full one.
    const Bench::Pair seconds = Bench::Seconds({one}, {full}, 50);
    Bench::Report("500 widgets: a frame that rebuilds all, ms", seconds.second * 1000);
    Bench::Report("500 widgets: a frame with one changed label / with all rebuilt", seconds.Ratio(),
                  Bench::AtMost(0.05));
}

TEST_F(CanvasBench, SpritesOfOneAtlas) {
    for (int i = 0; i < kWidgets; ++i) AddSprite(i);
    const size_t calls = RunFrame();
    // A frame that draws nothing would also meet the target of at most 1.
    ASSERT_GT(calls, 0);
    Bench::Report("500 sprites of one atlas: draw calls", static_cast<double>(calls), Bench::AtMost(1));
}

TEST_F(CanvasBench, HostileTexts) {
    auto& label = AddCell(0).AddComponent<Text>();
    double worst = 0;
    // Unclosed tags, a wide bracket and runs with many places to break: each is repeated to make
    // one long text.
    for (const std::string_view piece : {"<", "<b>", "<color=#", "（", "a-", "word "}) {
        const auto measuring = [&](size_t repeats) -> Bench::Side {
            std::string text;
            for (size_t i = 0; i < repeats; ++i) text += piece;
            // Copies `text`, which ends with the enclosing call, while the label is shared by both
            // sides.
            return {[&, text] { Bench::Keep(label.HeightOf(text)); }};
        };
        worst = std::max(worst, Bench::Seconds(measuring(2000), measuring(200), 20).Ratio());
    }
    // Time in proportion to length gives about 10, and quadratic time about 100, so 20 leaves room
    // for noise but not for the latter.
    Bench::Report("laying out a text ten times as long, worst case", worst, Bench::AtMost(20));
}

}  // namespace

}  // namespace Engine::UI
