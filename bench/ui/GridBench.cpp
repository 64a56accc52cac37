#include "Bench.h"
#include "orvik/ui/widgets/UIGrid.h"
#include "platform/engine/scene/Scene.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

class GridBench : public UiTest {
protected:
    // Scrolls to and fro by a row a frame, in the middle of a list of `items`, which its preparation makes.
    Bench::Side Scrolling(UIGrid& grid, int items) {
        const auto fill = [this, &grid, items] {
            grid.OnReset();
            while (grid.ItemCount() < items) grid.GenItem();
            // Texts of one length, whatever the index.
            grid.SetOnItemResposListner(
                [](int index, UIItem* item, int) { item->SetKValue("text", 100 + index % 100); });
            grid.SetToIndex(items / 2 - 30);
            mStart = grid.GetAnchoredPosition();
        };
        const auto scroll = [this, &grid] {
            for (int frame = 0; frame < 4000; ++frame) {
                grid.SetAnchoredPosition(mStart +
                                         Vector2(0, PingPong(static_cast<float>(frame), 16) * grid.itemSize.y));
                Step();
            }
        };
        return {scroll, fill};
    }

    // The objects in the scene once the grid has scrolled through that many items.
    int ObjectsAfter(const Bench::Side& scrolling) {
        scrolling.prepare();
        scrolling.work();
        return Scene::ObjectCount();
    }

    Vector2 mStart;
};

TEST_F(GridBench, ALongListScrollsLikeAShortOne) {
    AddBundle("cell", R"({"rect": {}, "components": [{"type": "UIItem"}, {"type": "UISprite"}],
        "children": [{"rect": {}, "components": [{"type": "UILabel", "mUpdateKey": "text"}]}]})");
    auto& grid = Show<UIGrid>(R"({"rect": {}, "components": [{"type": "UIGrid", "itemName": "cell",
        "layoutAxis": "Vertical", "UseDynamicGrid": true, "MaxShowItemCount": 24}]})");
    const Bench::Side few = Scrolling(grid, 100), many = Scrolling(grid, 100'000);
    Bench::Report("recycling grid: a frame of 100,000 items against 100", Bench::Seconds(many, few, 9).Ratio(),
                  Bench::AtMost(1.2));
    const int fewObjects = ObjectsAfter(few);
    Bench::Report("recycling grid: further objects for 100,000 items", ObjectsAfter(many) - fewObjects,
                  Bench::AtMost(0));
}

}  // namespace
}  // namespace Orvik
