#include "Bench.h"
#include "orvik/ui/widgets/UIGrid.h"
#include "platform/engine/scene/Scene.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

class GridBench : public UiTest {
protected:
    struct Cost {
        double seconds;
        int objects;
    };

    // Scrolls to and fro by a row a frame, in the middle of the list.
    Cost Scroll(UIGrid& grid, int items) {
        grid.OnReset();
        while (grid.ItemCount() < items) grid.GenItem();
        // Texts of one length, whatever the index.
        grid.SetOnItemResposListner([](int index, UIItem* item, int) { item->SetKValue("text", 100 + index % 100); });
        grid.SetToIndex(items / 2 - 30);
        const Vector2 start = grid.GetAnchoredPosition();
        const auto scroll = [&] {
            for (int frame = 0; frame < 4000; ++frame) {
                grid.SetAnchoredPosition(start + Vector2(0, PingPong(static_cast<float>(frame), 16) * grid.itemSize.y));
                Step();
            }
        };
        return {Bench::Seconds(scroll, 9), Scene::ObjectCount()};
    }
};

TEST_F(GridBench, ALongListScrollsLikeAShortOne) {
    AddBundle("cell", R"({"rect": {}, "components": [{"type": "UIItem"}, {"type": "UISprite"}],
        "children": [{"rect": {}, "components": [{"type": "UILabel", "mUpdateKey": "text"}]}]})");
    auto& grid = Show<UIGrid>(R"({"rect": {}, "components": [{"type": "UIGrid", "itemName": "cell",
        "layoutAxis": "Vertical", "UseDynamicGrid": true, "MaxShowItemCount": 24}]})");
    const Cost few = Scroll(grid, 100), many = Scroll(grid, 100'000);
    Bench::Report("recycling grid: a frame of 100,000 items against 100", many.seconds / few.seconds,
                  Bench::AtMost(1.2));
    Bench::Report("recycling grid: further objects for 100,000 items", many.objects - few.objects, Bench::AtMost(0));
}

}  // namespace
}  // namespace Orvik
