/*
 * Exercises a grid that lays out items in lines and, in dynamic mode, shows a long list with a few
 * cells that are moved round as it scrolls. The fixture keeps the list's data itself, and the grid
 * tells a listener which index a cell now holds, so that the listener can write the matching
 * datum. After scrolls, jumps and removals, ExpectSound compares the cells with the data. The data
 * must therefore be changed before the grid gets a chance to call the listener.
 */
#include "orvik/ui/widgets/UIGrid.h"

#include <fmt/core.h>

#include <random>

#include "orvik/ui/widgets/UIButton.h"
#include "orvik/ui/widgets/UILabel.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

// A view of 180 by 180 on cells of 60, and a script that writes each item's datum into its label.
class Grid : public UiTest {
protected:
    Grid() {
        AddBundle("cell", R"({"rect": {}, "components": [{"type": "UIItem"}], "children": [
            {"rect": {"size": [56, 56]}, "components": [{"type": "UISprite", "color": [0, 0, 1, 1]}]},
            {"rect": {"size": [56, 56]}, "components": [{"type": "UILabel", "mUpdateKey": "text"}]}]})");
    }

    // Builds a clamped scroll view around a grid of count items, by default three to a line, and
    // fills the data to match. It may be called again within a test; mGrid then refers to the new
    // grid, while mHeard keeps what was not yet taken.
    UIGrid& Make(const std::string& axis, int count, const std::string& fields = R"("UseDynamicGrid": false)") {
        mGrid = Show<UIGrid>(fmt::format(R"({{"rect": {{"size": [180, 180]}}, "components": [{{"type": "RectMask"}},
            {{"type": "UIScrollView", "content": {{"object": "view/grid"}}, "movementType": "Clamped"}}], "name": "view",
            "children": [{{"name": "grid", "rect": {{}}, "components": [{{"type": "UIGrid", "mUpdateKey": "grid",
                "itemName": "cell", "layoutAxis": "{}", "MaxShowItemCount": 15, {}}}]}}]}})",
                                         axis, fields));
        mData.clear();
        for (int index = 0; index < count; ++index) {
            mData.push_back("d" + std::to_string(index));
            // GenItem gives null for an item that gets no cell, as happens in a dynamic grid
            // beyond the fifteenth. Such an item still counts, and its text comes through the
            // listener once it scrolls into view.
            if (UIUpdateGroup* item = mGrid->GenItem()) item->SetKValue("text", mData.back());
        }
        // Set after the filling, so mHeard starts with the first change that a test makes. at()
        // throws when the data lacks the index, which one test uses to make the listener fail.
        mGrid->SetOnItemResposListner([this](int index, UIItem* item, int oldIndex) {
            mHeard.push_back(fmt::format("{}<{}", index, oldIndex));
            item->SetKValue("text", mData.at(static_cast<size_t>(index)));
        });
        return *mGrid;
    }
    UIGrid& MakeDynamic(const std::string& axis, int count) {
        return Make(axis, count, R"("UseDynamicGrid": true, "LimitSize": [180, 180])");
    }

    void Remove(int index) {
        // The grid calls the listener during the removal, and the listener reads mData, so the
        // datum has to go first.
        mData.erase(mData.begin() + index);
        mGrid->RemoveItem(index);
    }
    // An item's key is its index in the whole list, not the position of its cell among the
    // children.
    UIItem& Item(int index) { return Require(mGrid->Get<UIItem>(std::to_string(index))); }
    // Children stand in the order of their items, so the first child has the lowest index shown.
    int FirstKey() { return std::stoi(mGrid->transform().GetChild(0).GetComponent<UIItem>()->UpdateKey()); }
    std::vector<std::string> TakeHeard() { return std::exchange(mHeard, {}); }

    // The cells hold a run of items, each found by its key, in its place and with its datum; and the view shows no
    // hole.
    void ExpectSound() {
        // The axis along which lines follow each other: y for a vertical grid, x for a horizontal
        // one.
        const int along = mGrid->layoutAxis == UI::Axis::Vertical ? 1 : 0, first = FirstKey();
        for (int index = first; const Transform* cell : mGrid->transform().Children()) {
            ASSERT_EQ(cell->GetComponent<UIItem>(), &Item(index));
            ASSERT_EQ(Item(index).UpdateKey(), std::to_string(index));
            ASSERT_EQ(Item(index).Get<UILabel>("text")->GetText(), mData.at(static_cast<size_t>(index)));
            // In a vertical grid item 4 is in column 1 of row 1, so its centre is at (90, -90); y
            // is negative because rows run downwards.
            const Vector2 place = along == 1 ? glm::ivec2(index % 3, index / 3) : glm::ivec2(index / 3, index % 3);
            ASSERT_THAT(Item(index++).GetAnchoredPosition(), IsNear((place * 60.f + 30.f) * Vector2(1, -1)));
        }
        const float scrolled = std::abs(mGrid->GetAnchoredPosition()[along]);
        ASSERT_LE(first, ToInt((scrolled + 1) / 60) * 3);
        ASSERT_GE(first + mGrid->ChildCount(), std::min(ToInt((scrolled + 179) / 60) * 3 + 1, mGrid->ItemCount()));
    }

    Handle<UIGrid> mGrid;
    std::vector<std::string> mData;
    std::vector<std::string> mHeard;
};

TEST_F(Grid, ItemsFillLinesAndCloseUpAfterARemoval) {
    UIGrid& grid = Make("Vertical", 7);
    EXPECT_THAT(grid.rectTransform().Size(), IsNear(Vector2(180, 180)));
    // Indices just outside the list are ignored; the removal reports below show that nothing moved
    // before.
    for (const int outside : {-1, 7}) grid.RemoveItem(outside);
    Remove(4);
    EXPECT_THAT(TakeHeard(), ElementsAre("4<5", "5<6"));
    EXPECT_THAT(grid.rectTransform().Size(), IsNear(Vector2(180, 120)));
    EXPECT_FALSE(grid.CheckUI("6"));
    ExpectSound();

    grid.BatchSetItemKValue("text", "sold");
    EXPECT_EQ(Item(5).Get<UILabel>("text")->GetText(), "sold");
    // A constraint of 0 works as 1, giving two columns of one item. The space is added after the
    // last cell too: 2 * (60 + 5) = 130 by 60 + 1 = 61.
    EXPECT_THAT(Make("Horizontal", 2, R"("constraintCount": 0, "space": [5, 1])").rectTransform().Size(),
                IsNear(Vector2(130, 61)));
}

TEST_F(Grid, AFlingBringsTheCellsRound) {
    for (const auto& [axis, fling] :
         {std::pair("Vertical", Vector2(0, 150)), std::pair("Horizontal", Vector2(-150, 0))}) {
        UIGrid& grid = MakeDynamic(axis, 300);
        const Vector2 middle(640, 360);
        Drag(middle - fling / 2.f, middle + fling / 2.f, 4);
        const int released = FirstKey();
        StepSeconds(4);
        // More than nine items past the point of release means over three further lines, which
        // only coasting can bring.
        EXPECT_GT(FirstKey(), released + 9);
        EXPECT_EQ(grid.ChildCount(), 15);
        ExpectSound();
        // Sprites of 56 leave a gap of 2 at each side of a cell, so a view of 180 without holes
        // shows about 178 of blue.
        EXPECT_THAT(ExtentOf(Shoot(), IsColor({0, 0, 1})).Size(), IsNear(Vector2(178), 3));
        Ui().ClearAllView();
    }
}

// A list as the guide to widgets has it: a clear sprite for the touches, a mask, and a grid at the top left whose
// buttons say which item they show.
TEST_F(Grid, InAScrollViewAOneFrameFlickScrollsAndCoastsAndACellTellsItsParameters) {
    AddBundle("ui_item_goods", R"({ "rect": {"size": [92, 92]}, "components": [{"type": "UIItem"}],
  "children": [
    { "name": "tile", "rect": {"size": [88, 88]},
      "components": [
        {"type": "UISprite", "color": "#2F9C95"},
        {"type": "UIButton", "mUpdateKey": "buy",
         "MsgClickable": {"EnvetPressClickKey": "E_BUY", "ExtendParam": ["", "shop"]}}] }] })");
    ShowView(R"({ "name": "list", "rect": {"size": [576, 440]},
  "components": [
    {"type": "UISprite", "color": "#00000000"},
    {"type": "RectMask"},
    {"type": "UIScrollView", "horizontal": false, "content": {"object": "list/grid"}}],
  "children": [
    { "name": "grid", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]},
      "components": [
        { "type": "UIGrid", "mUpdateKey": "grid", "itemName": "ui_item_goods", "itemSize": [96, 96],
          "layoutAxis": "Vertical", "constraintCount": 6, "UseDynamicGrid": true,
          "MaxShowItemCount": 42, "LimitSize": [576, 440] }] }] })");
    auto& grid = Element<UIGrid>("grid");
    // As a script's `item.buy = tostring(index + 1)`.
    const auto fill = [](int index, UIUpdateGroup& item) { item.SetKValue("buy", std::to_string(index + 1)); };
    grid.SetOnItemResposListner([&](int index, UIItem* item, int) { fill(index, *item); });
    for (int index = 0; index < 600; ++index) {
        if (UIUpdateGroup* item = grid.GenItem()) fill(index, *item);
    }
    // Seven rows of 96 are more than the view's 440 can touch at once, so cells are left over to
    // move round.
    EXPECT_EQ(grid.ChildCount(), 42);

    Press({640, 250});
    // The whole drag happens in one frame, so the speed for the coasting has to come from that
    // single move.
    MoveTo({640, 550});
    const float flicked = grid.GetAnchoredPosition().y;
    EXPECT_GT(flicked, 290);
    Release({640, 550});
    Step(5);
    EXPECT_GT(grid.GetAnchoredPosition().y, flicked + 100);

    StepSeconds(5);
    // The first row that is wholly in view, and its third column. At a scroll of 1000, for
    // example, row is 11 and index 68, and the button sends 69. The event shows whether the moved
    // cell got the parameter of its present item.
    const int row = ToInt(std::ceil(grid.GetAnchoredPosition().y / 96)), index = row * 6 + 2;
    const std::string key = std::to_string(index);
    Click(Require(Require(grid.Get<UIItem>(key)).Get<UIButton>("buy")));
    EXPECT_THAT(TakeEvents(), ElementsAre("E_BUY(" + std::to_string(index + 1) + ", shop)"));
    // Cut off at the edges of the view, which spans 352 to 928 across and 140 to 580 up.
    const Rect cells = ExtentOf(Shoot(), IsColor({0.184f, 0.612f, 0.584f}));
    EXPECT_THAT(cells.Min(), IsNear(Vector2(356, 140), 8));
    EXPECT_THAT(cells.Max(), IsNear(Vector2(924, 580), 8));
}

TEST_F(Grid, AJumpTellsOfEachCellOnceAndAHorizontalGridFollowsAColumnAFrame) {
    // Item 39 is in row 13, and one row is kept ready above it, so the cells start at item 36.
    MakeDynamic("Vertical", 1000).SetToIndex(39);
    EXPECT_EQ(FirstKey(), 36);
    const auto heard = TakeHeard();
    ASSERT_EQ(heard.size(), 15u);
    // A cell goes round in steps of fifteen, and a long jump takes several. It is reported once,
    // with the index of the last step as the old one: 45 after 30, although the cells began with
    // items 0 to 14.
    EXPECT_EQ(heard.front(), "45<30");
    mGrid->SetAnchoredPosition({90, 0});
    Step();
    EXPECT_EQ(FirstKey(), 0);

    MakeDynamic("Horizontal", 1000).SetToIndex(39);
    // A horizontal grid moves by one column of three items per frame: 3 at once, then 9 after two
    // steps. Tests that jump far along this axis have to allow a frame per column.
    EXPECT_EQ(FirstKey(), 3);
    Step(2);
    EXPECT_EQ(FirstKey(), 9);

    Make("Vertical", 9, R"("constraintCount": 1)").SetToTop();
    EXPECT_EQ(mGrid->GetAnchoredPosition().y, 60);
}

TEST_F(Grid, RandomScrollsJumpsAndRemovalsKeepEveryCellUnderItsOwnKey) {
    std::mt19937 random(8);
    // The standard fixes the output of mt19937 but not that of its distributions, so taking the
    // remainder gives the same run with any library. The limit must not be 0.
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    for (const char* axis : {"Vertical", "Horizontal"}) {
        UIGrid& grid = MakeDynamic(axis, 100);
        // A fatal assertion inside ExpectSound leaves only that helper, so the loop has to look
        // for it. Half of the choices remove an item, which brings the list down to one in the
        // end.
        while (grid.ItemCount() > 1 && !HasFatalFailure()) {
            switch (below(6)) {
                case 0: grid.SetAnchoredPosition(grid.GetAnchoredPosition() + Vector2(below(400) - 200)); break;
                case 1: grid.SetToIndex(below(grid.ItemCount())); break;
                case 2: grid.SetToBottom(); break;
                // Picks an item above the cells, or item 0 when there is none above.
                case 3: Remove(below(std::max(FirstKey(), 1))); break;
                default: Remove(FirstKey() + below(grid.ChildCount()));
            }
            Step(2 + (grid.layoutAxis == UI::Axis::Horizontal ? grid.ItemCount() / 3 : 0));
            ExpectSound();
        }
        Ui().ClearAllView();
    }
}

TEST_F(Grid, RemovingAnItemAboveTheCellsMovesEachShownItemUpByOne) {
    for (const char* axis : {"Vertical", "Horizontal"}) {
        UIGrid& grid = MakeDynamic(axis, 50);
        grid.SetToIndex(49);
        Step(20);
        TakeHeard();
        Remove(0);
        EXPECT_EQ(grid.ItemCount(), 49);
        ExpectSound();
        const auto heard = TakeHeard();
        ASSERT_EQ(heard.size(), 15u);
        // The cell for index 34 keeps its index but now stands for what was item 35. The listener
        // must hear of it although both numbers are equal, or the cell would keep the old datum.
        EXPECT_EQ(heard.front(), "34<34");

        grid.SetToIndex(30);
        Step(20);
        Remove(3);
        // Away from the end of the list the cells can go along with their items, so former item 31
        // reports itself as 30.
        EXPECT_THAT(TakeHeard(), testing::Contains("30<31"));
        ExpectSound();
        Ui().ClearAllView();
    }
}

TEST_F(Grid, RemovingACellOfAScrolledGridRemovesTheItemThatItShows) {
    UIGrid& grid = MakeDynamic("Vertical", 100);
    grid.SetToIndex(39);
    mData.erase(mData.begin() + 40);
    // The cells start at item 36 here, so the cell of item 40 is child 4; taking the child
    // position for the index would remove item 4 instead.
    grid.RemoveItem(&Item(40).transform());
    EXPECT_EQ(grid.ItemCount(), 99);
    ExpectSound();
}

TEST_F(Grid, WhatAFailingListenerMissedIsToldAgain) {
    UIGrid& grid = MakeDynamic("Vertical", 100);
    const auto data = std::exchange(mData, {});
    // With the data gone the listener throws, and the exception passes through SetToIndex. The
    // cells are then already moved but hold old texts, which the grid has to report again in the
    // next frame.
    EXPECT_ANY_THROW(grid.SetToIndex(30));
    mData = data;
    Step();
    ExpectSound();

    // The listener empties the grid while it is still being told about the cells, so the jump has
    // to cope with cells that vanish under it.
    grid.SetOnItemResposListner([&](int, UIItem*, int) { grid.OnReset(); });
    grid.SetToIndex(60);
    EXPECT_EQ(grid.ChildCount(), 0);
}

TEST_F(Grid, ASmoothScrollStopsAtTheEndOfTheList) {
    UIGrid& grid = MakeDynamic("Vertical", 30);
    // Item 29 is in row 9, at 540, but ten rows of 60 less the view's 180 allow only 420. After 15
    // of 30 frames the scroll is halfway, at 210.
    grid.SetToIndexSmooth(29, 1);
    Step(15);
    EXPECT_NEAR(grid.GetAnchoredPosition().y, 210, 1);
    Step(20);
    EXPECT_EQ(grid.GetAnchoredPosition().y, 420);
    ExpectSound();

    // Told of too small a view, it aims beyond the end, from where the scroll view keeps pulling it back.
    grid.LimitSize = {60, 60};
    grid.SetToIndexSmooth(29, 0.1f);
    Step(10);
    // A jump has to end the smooth scroll that is still running, or the next two frames would
    // carry the grid away from 0.
    grid.SetToIndex(0);
    Step(2);
    EXPECT_EQ(grid.GetAnchoredPosition().y, 0);

    grid.LimitSize = {};
    // Without a limit size there is no slide: the position is row 1's at once, before a frame has
    // passed.
    grid.SetToIndexSmooth(3, 1);
    EXPECT_EQ(grid.GetAnchoredPosition().y, 60);
}

TEST_F(Grid, ASmoothRemovalSlidesTheFollowersAndLeavesNoCellFaded) {
    for (const int count : {9, 40}) {
        UIGrid& grid = MakeDynamic("Vertical", count);
        Value removed;
        grid.SmoothRemoveItem(0, 1, [&](const Value& index) { removed = index; });
        Step(15);
        // Until the slide ends the items keep their keys. Item 1 is halfway from x 90 to item 0's
        // place at x 30.
        EXPECT_THAT(Item(1).GetAnchoredPosition(), IsNear(Vector2(60, -30), 1));
        EXPECT_TRUE(removed.IsNull());
        // The removal proper and its reports come at the end of the slide, after 30 frames, so the
        // datum has to go before the 17 steps that pass it.
        mData.erase(mData.begin());
        Step(17);
        EXPECT_EQ(removed, Value(0));
        ExpectSound();
        EXPECT_THAT(PixelAt(Item(0), {0, -20}), IsColor({0, 0, 1}));

        grid.SmoothRemoveItem(1, 1, nullptr);
        // The view is cleared after 25 of 30 frames, in the middle of a removal. The grid made
        // after the loop must nevertheless show its labels with full alpha.
        Step(25);
        Ui().ClearAllView();
    }
    Make("Vertical", 15);
    for (int index = 0; index < 15; ++index) EXPECT_EQ(Item(index).Get<UILabel>("text")->FadeColor().a, 1);
}

TEST_F(Grid, AResetEmptiesItAndATemplateThatIsNoGroupAddsNothing) {
    UIGrid& grid = MakeDynamic("Vertical", 100);
    const Vector2 start = grid.GetAnchoredPosition();
    grid.SetToIndex(50);
    Ui().GetTopView()->OnReset();
    EXPECT_EQ(grid.ItemCount() + grid.ChildCount(), 0);
    EXPECT_EQ(grid.GetAnchoredPosition(), start);
    const UIUpdateGroup* first = grid.GenItem();
    // After a reset the numbering starts again from 0.
    EXPECT_EQ(first, &Item(0));

    AddBundle("plain", R"({"rect": {}})");
    for (const char* name : {"plain", ""}) {
        grid.itemName = name;
        // The bundle "plain" has no group component, so no item is made and the count stays as it
        // was.
        EXPECT_EQ(grid.GenItem(), nullptr);
    }
    EXPECT_EQ(grid.ItemCount(), 1);
}

}  // namespace
}  // namespace Orvik
