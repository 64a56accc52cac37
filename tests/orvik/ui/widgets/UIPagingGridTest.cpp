#include "orvik/ui/widgets/UIPagingGrid.h"

#include <fmt/core.h>

#include "platform/canvas/events/EventSystem.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

// Pages of two rows and three columns of 100, so 330 from one to the next across, and 230 down.
class PagingGrid : public UiTest {
protected:
    PagingGrid() {
        AddBundle("cell", R"({"rect": {}, "components": [{"type": "UIItem"}], "children": [
            {"rect": {"size": [96, 96]}, "components": [{"type": "UISprite", "color": [0, 0.4, 0, 1]}]},
            {"rect": {"size": [96, 96]}, "components": [{"type": "UILabel", "mUpdateKey": "text"}]}]})");
    }

    UIPagingGrid& Make(const std::string& fields) {
        auto& grid =
            Show<UIPagingGrid>(fmt::format(R"({{"rect": {{"size": [300, 200]}}, "components": [{{"type": "RectMask"}}],
            "children": [{{"rect": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}, "components": [
                {{"type": "UIPagingGrid", "itemName": "cell", "canDrag": true, {}}}]}}]}})",
                                           fields));
        grid.SetOnItemResposListner([](int index, UIItem* item) { item->SetKValue("text", index); });
        grid.SetOnPageChangeListner(
            [this, &grid](int page) { mTurns.push_back(fmt::format("{}>{}", grid.m_currentPage, page)); });
        return grid;
    }

    void Swipe(Vector2 by, int frames = 20) {
        const Vector2 onACell = kMiddle + 30.f;
        Drag(onACell, onACell + by, frames);
        StepSeconds(1);
    }
    // Whether that item is in the upper left corner of the view.
    bool Leads(const UIPagingGrid& grid, int index) const {
        const UIItem* item = grid.GetItem(std::to_string(index));
        return item && glm::distance(ScreenPointOf(*item), kMiddle + Vector2(-150, 100)) < 0.1f;
    }

    static constexpr Vector2 kMiddle{640, 360};
    std::vector<std::string> mTurns;
};

TEST_F(PagingGrid, ItMakesThreePagesOfItemsAndADragTurnsThem) {
    for (const auto& [axis, onward] :
         {std::pair("Horizontal", Vector2(-1, 0)), std::pair("Vertical", Vector2(0, 0.7f))}) {
        auto& grid = Make(fmt::format(R"("gridSize": [2, 3], "maxPage": 4, "layoutAxis": "{}")", axis));
        Step(16);
        EXPECT_FALSE(grid.HasInit);
        Step(5);
        EXPECT_EQ(grid.ChildCount(), 18);

        Swipe(onward * 110.f);
        EXPECT_TRUE(Leads(grid, 0));
        for (const int first : {6, 12, 18, 18}) {
            Swipe(onward * 200.f);
            EXPECT_TRUE(Leads(grid, first)) << first;
        }
        Swipe(onward * -200.f);
        EXPECT_TRUE(Leads(grid, 12));
        EXPECT_THAT(std::exchange(mTurns, {}), ElementsAre("0>0", "0>1", "1>2", "2>3", "3>3", "3>2"));
        EXPECT_THAT(ExtentOf(Shoot(), IsColor({0, 0.4f, 0})).Size(), IsNear(Vector2(296, 196), 1));
        Ui().ClearAllView();
    }
}

TEST_F(PagingGrid, AQuickSwipeTurnsThePageByAllItMoved) {
    auto& grid = Make(R"("gridSize": [2, 3], "maxPage": 4)");
    Step(20);
    Swipe({-200, 0}, 1);
    EXPECT_TRUE(Leads(grid, 6));
    EXPECT_THAT(mTurns, ElementsAre("0>1"));
}

TEST_F(PagingGrid, ASlowDragFollowsTheFingerFromWhereItWentDownAndTurnsAtTwoFifthsOfAPage) {
    auto& grid = Make(R"("gridSize": [2, 3], "maxPage": 4)");
    Step(20);
    // 39 % and 40 % of the 330 from one page to the next, two pixels a frame.
    for (const auto& [pixels, turns] : {std::pair{128, false}, {132, true}}) {
        SCOPED_TRACE(pixels);
        const Vector2 down = kMiddle + 30.f;
        const float rest = grid.transform().LocalPosition().x;
        Press(down);
        for (int moved = 2; moved < pixels; moved += 2) {
            MoveTo(down - Vector2(moved, 0));
            if (moved >= UI::EventSystem::kDragThreshold) {
                EXPECT_NEAR(grid.transform().LocalPosition().x, rest - static_cast<float>(moved), 0.01f) << moved;
            }
        }
        Release(down - Vector2(pixels, 0));
        StepSeconds(1);
        EXPECT_TRUE(Leads(grid, turns ? 6 : 0));
    }
    Tap(kMiddle + 30.f);
    StepSeconds(1);
    EXPECT_TRUE(Leads(grid, 6));
    EXPECT_THAT(mTurns, ElementsAre("0>0", "0>1"));
}

// Whether the first item of the page it lands on comes nearer in every frame, from the last move of the finger on.
TEST_F(PagingGrid, AGlideAfterADragStartsWhereTheFingerLeftThePage) {
    struct Drag {
        int page;
        float pages;  // onward, to the left or upward
        int frames;
    };
    for (const auto& [axis, along] : {std::pair("Horizontal", 0), std::pair("Vertical", 1)}) {
        auto& grid = Make(fmt::format(R"("gridSize": [2, 3], "maxPage": 5, "layoutAxis": "{}")", axis));
        Step(20);
        const float extent = along == 0 ? 330 : 230;
        for (const auto& [page, pages, frames] : {Drag{0, 1, 20},
                                                  {1, 1, 20},
                                                  {2, 1, 2},
                                                  {3, 1, 20},
                                                  {4, 1, 20},
                                                  {4, -1, 20},
                                                  {3, -1, 2},
                                                  {2, -1, 20},
                                                  {1, -1, 20},
                                                  {0, -1, 20},
                                                  {2, 0.45f, 60},
                                                  {2, -0.45f, 60},
                                                  {1, 0.3f, 20},
                                                  {3, -0.3f, 2},
                                                  {2, 1.5f, 20}}) {
            SCOPED_TRACE(fmt::format("{} from page {} by {}", axis, page, pages));
            grid.GotoPage(page, false);
            const int lands = std::abs(pages) < 0.4f ? page : Clamp(page + (pages > 0 ? 1 : -1), 0, 4);
            const std::string first = std::to_string(lands * 6);
            const auto leading = [&] { return ScreenPointOf(Require(grid.GetItem(first)))[along]; };

            const Vector2 down = kMiddle + 30.f;
            Vector2 by;
            by[along] = pages * extent * (along == 0 ? -1.f : 1.f);
            Press(down);
            for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(down, down + by, float(frame) / float(frames)));
            std::vector<float> track{leading()};
            Release(down + by);
            for (int frame = 0; frame < 40; ++frame, Step()) track.push_back(leading());

            EXPECT_TRUE(Leads(grid, lands * 6));
            for (size_t frame = 1; frame < track.size(); ++frame) {
                const float end = track.back();
                ASSERT_LE(std::abs(track[frame] - end), std::abs(track[frame - 1] - end) + 0.01f) << frame;
            }
        }
        Ui().ClearAllView();
    }
}

TEST_F(PagingGrid, AGlideStartsFromThePageThatIsLeftAndClearingStartsAnew) {
    auto& grid = Make(R"("gridSize": [2, 3], "maxPage": 10)");
    Step(20);
    grid.GotoPage(5, false);
    grid.GotoPage(10, false);
    grid.GotoPage(4, true);
    EXPECT_TRUE(Leads(grid, 30));
    StepSeconds(1);
    EXPECT_TRUE(Leads(grid, 24));
    // So does a turn during a glide, and one after a script has set the page without moving the grid.
    grid.NextPage();
    Step(2);
    grid.NextPage();
    EXPECT_TRUE(Leads(grid, 30));
    StepSeconds(1);
    grid.m_currentPage = 0;
    grid.transform().SetLocalPosition(grid.transform().LocalPosition() + Vector3(0, 20, 0));
    grid.NextPage();
    EXPECT_TRUE(Leads(grid, 0));

    grid.ClearItem();
    EXPECT_EQ(grid.ChildCount(), 0);
    Step(20);
    EXPECT_TRUE(Leads(grid, 0));
    EXPECT_EQ(grid.GetUI("3"), grid.GetItem("3"));
}

TEST_F(PagingGrid, TwoPagesTakeTwoSlotsAndARefusedGridStaysEmpty) {
    auto& two = Make(R"("gridSize": [2, 3], "maxPage": 2)");
    Step(20);
    two.GotoPage(1, false);
    EXPECT_EQ(two.ChildCount(), 12);
    EXPECT_TRUE(Leads(two, 6));

    for (const char* fields : {R"("gridSize": [0, 3])", R"("gridSize": [2, 3], "maxPage": 1)",
                               R"("gridSize": [2, 3], "canDrag2Page": true, "drag2PagePer": 0)"}) {
        auto& refused = Make(fields);
        Step(3);
        ExpectError("Error OnInit Bag grid ------------>");
        EXPECT_EQ(refused.ChildCount(), 0);
    }
}

}  // namespace
}  // namespace Orvik
