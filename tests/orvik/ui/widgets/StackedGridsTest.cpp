/*
 * Fills three kinds of item grid and checks where the items land, how far the grid scrolls and
 * when items leave. Items come from one small bundle, "row", registered by the fixture, and their
 * sizes are chosen so that each expected offset is a simple sum of sizes and gaps. Fixed grids
 * also grow and shrink with their content, sizeable ones scroll inside a separate view, and
 * floating words move and expire by real time.
 */
#include <fmt/core.h>

#include "orvik/ui/widgets/UIFixedGrid.h"
#include "orvik/ui/widgets/UIFloatWordGrid.h"
#include "orvik/ui/widgets/UILabel.h"
#include "orvik/ui/widgets/UISizeableGrid.h"
#include "platform/engine/Time.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

class StackedGrids : public UiTest {
protected:
    // The label hangs 10 below the row's top edge. The sizeable grid's test finds that 10 again
    // when it scrolls into a row.
    StackedGrids() {
        AddBundle(
            "row",
            R"({"rect": {"pivot": [0, 1]}, "components": [{"type": "UIItem"}, {"type": "UISprite", "color": [0.5, 0, 0, 1]}],
            "children": [{"rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "position": [0, -10], "size": [90, 30]},
                          "components": [{"type": "UILabel", "mUpdateKey": "text", "text": "row"}]}]})");
    }

    // A square row, so one number serves both vertical and horizontal grids.
    static UIItem* Row(float size, const std::string& key = "") {
        UIItem* row = Ui().LoadItem("row");
        row->SetUpdateKey(key);
        row->rectTransform().SetSizeDelta(Vector2(size));
        return row;
    }
    // The caller's text is pasted in as further JSON fields of the grid, so it must be a list of
    // pairs without braces or a trailing comma.
    UIFixedGrid& Fixed(const std::string& fields) {
        return Show<UIFixedGrid>(
            fmt::format(R"({{"rect": {{"size": [300, 300]}}, "children": [{{"rect": {{"size": [50, 50]}},
            "components": [{{"type": "UIFixedGrid", "space": [5, 5], {}}}]}}]}})",
                        fields));
    }
};

TEST_F(StackedGrids, AFixedGridGrowsAwayFromItsEdge) {
    const struct {
        const char* fields;
        // Distances from the edge with gaps of 5: the newest item, 60 long, starts at 5, the
        // pushed one at 5 + 60 + 5 = 70, and the appended one at 70 + 40 + 5 = 115. The last is 20
        // long, so the grid ends at 135. Only axis and signs differ between the directions.
        Vector2 atEdge, pushed, appended, size, scrolled;
    } cases[] = {
        {R"("layoutAxis": 1, "Dir": "Top")", {5, -5}, {5, -70}, {5, -115}, {50, 135}, {5, 85}},
        {R"("layoutAxis": 1, "Dir": "Bottom")", {5, 5}, {5, 70}, {5, 115}, {50, 135}, {-5, -85}},
        {R"("Dir": "Left")", {5, -5}, {70, -5}, {115, -5}, {135, 50}, {-85, 5}},
        {R"("Dir": "Right")", {-5, -5}, {-70, -5}, {-115, -5}, {135, 50}, {85, -5}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fields);
        UIFixedGrid& grid = Fixed(expected.fields);
        UIItem *older = Row(40), *newer = Row(60), *last = Row(20);
        grid.AddItemAtFirst(older);
        grid.AddItemAtFirst(newer);
        grid.AddItem(last);
        EXPECT_THAT(newer->GetAnchoredPosition(), IsNear(expected.atEdge));
        EXPECT_THAT(older->GetAnchoredPosition(), IsNear(expected.pushed));
        EXPECT_THAT(last->GetAnchoredPosition(), IsNear(expected.appended));
        EXPECT_THAT(grid.rectTransform().Size(), IsNear(expected.size));
        // An index below 0 counts as the first item. The distance of 85 is the grown length of 135
        // less the authored 50.
        grid.SetToIndex(-3);
        EXPECT_THAT(grid.GetAnchoredPosition(), IsNear(expected.scrolled));
    }
    Step();
    EXPECT_GT(CountPixels(Shoot(), IsColor({0.5f, 0, 0})), 3000);
}

TEST_F(StackedGrids, AFixedGridThatIsFilledWhileHiddenKeepsItsAuthoredSize) {
    ShowView(R"({"active": false, "rect": {"size": [50, 50]},
                 "components": [{"type": "UIFixedGrid", "mUpdateKey": "chat", "layoutAxis": 1}]})");
    auto& grid = Element<UIFixedGrid>("chat");
    // The grid has never been active while it fills, yet it must remember its authored height of
    // 50, not the height it has grown to. Three rows of 40 make 120, and 120 - 50 gives the 70
    // expected below.
    for (int row = 0; row < 3; ++row) grid.AddItem(Row(40));
    grid.SetActive(true);
    grid.SetToIndex(0);
    EXPECT_THAT(grid.GetAnchoredPosition(), IsNear(Vector2(0, 70)));
}

TEST_F(StackedGrids, AFullFixedGridDropsItsFarthestItem) {
    UIFixedGrid& grid = Fixed(R"("layoutAxis": 1, "maxItemCount": 2)");
    // The grid is still empty, so there is no item to scroll to yet.
    grid.SetToIndex(0);
    // Items go in at the front, so by the time c arrives, a is at the far end and has to make
    // room.
    for (const char* key : {"a", "b", "c"}) grid.AddItemAtFirst(Row(40, key));
    EXPECT_EQ(grid.ChildCount(), 2);
    EXPECT_FALSE(grid.CheckUI("a"));
    EXPECT_TRUE(grid.CheckUI("b"));

    grid.OnReset();
    EXPECT_EQ(grid.ChildCount(), 0);
    // An empty grid shrinks to nothing along its stacking axis and keeps its width of 50.
    EXPECT_THAT(grid.rectTransform().Size(), IsNear(Vector2(50, 0)));
}

TEST_F(StackedGrids, ASizeableGridScrollsToAnItemOrIntoIt) {
    for (const std::string layout : {"Vertical", "Horizontal"}) {
        auto& grid = Show<UISizeableGrid>(fmt::format(R"({{"name": "view", "rect": {{"size": [500, 500]}}, "children": [
            {{"rect": {{"size": [1200, 1200], "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}, "components": [
                {{"type": "{}LayoutGroup"}}, {{"type": "UISizeableGrid", "scroll_view": {{"object": "view"}}}}]}}]}})",
                                                      layout));
        // The rows are added from d to a but end up as a, b, c, d, which puts c at 2 * 300 = 600.
        for (const char* key : {"d", "c", "b", "a"}) grid.AddUIByOrder(Row(300, key), true, true);
        const bool vertical = layout == "Vertical";
        // A horizontal grid scrolls by moving left, so its x is negated to compare both layouts
        // with the same positive numbers.
        const auto scrolled = [&] { return vertical ? grid.GetAnchoredPosition().y : -grid.GetAnchoredPosition().x; };

        // Four rows of 300 make 1200 in a view of 500, so no scroll goes past 700. That is where
        // index 9 ends.
        for (const auto& [index, expected] : {std::pair(1, vertical ? 0 : 300), {9, 700}, {2, 600}}) {
            grid.SetToIndex(index);
            EXPECT_EQ(scrolled(), expected);
        }
        grid.SetToUpkey("nobody", {});
        // An unknown key leaves the grid where it was. For c the path leads on to its label, 10
        // below the row's top but at its left edge, hence 610 or 600. Nothing in the label is
        // called "deeper", so the part of the path that was found counts.
        grid.SetToUpkey("c", {"text", "deeper"});
        EXPECT_EQ(scrolled(), vertical ? 610 : 600);
        Step();
        EXPECT_THAT(PixelAt(*grid.GetUI("c"), {150, -150}), IsColor({0.5f, 0, 0}));
    }
}

TEST_F(StackedGrids, FloatingWordsPushEachOtherUpAndGoInRealTime) {
    auto& grid =
        Show<UIFloatWordGrid>(R"({"rect": {}, "components": [{"type": "UIFloatWordGrid", "FloatwordName": "row"}]})");
    // Game time stands still from here on, so the words can only rise and vanish if the grid uses
    // real time.
    Time::SetTimeScale(0);
    for (const char* word : {"+10", "+20", "+30"}) {
        grid.SetValue(word);
        Step(2);
    }
    StepSeconds(1);
    // The children are in order of arrival. The oldest word has been pushed up twice, by 30 each
    // time, and the newest stands at 0.
    for (float height = 60; const Transform* word : grid.transform().Children()) {
        EXPECT_THAT(word->LocalPosition(), IsNear(Vector3(0, height, 0)));
        height -= 30;
    }
    EXPECT_EQ(grid.transform().GetChild(2).GetComponent<UIItem>()->Get<UILabel>("text")->GetText(), "+30");
    EXPECT_GT(CountPixels(Shoot(), IsColor(Color::White(), 0.2f)), 20);
    // The words are still there about 2.7 seconds after the last one came, and are gone 0.4
    // seconds later.
    StepSeconds(1.7);
    EXPECT_EQ(grid.transform().ChildCount(), 3);
    StepSeconds(0.4);
    EXPECT_EQ(grid.transform().ChildCount(), 0);

    grid.FloatwordName = "missing";
    // The item cannot be loaded, which logs two errors: the grid's own message and one that names
    // the missing item.
    grid.GenFloatWord("lost");
    ExpectError("FloatWord Item[missing] Load Failed");
    ExpectError("missing");
}

}  // namespace
}  // namespace Orvik
