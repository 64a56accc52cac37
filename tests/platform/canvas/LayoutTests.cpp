/*
 * Checks where layout groups put their children and how large the fitted groups become. Each test
 * builds a tree from JSON, changes it, lets `Step` run the layout and reads the result through
 * `Cells`, which turns rectangles into offsets from the group's upper left corner. One test calls
 * `Layout::RebuildNow` instead, to get the new size without a frame in between. Objects that give
 * no size are 100 by 100, and many expected numbers rest on that.
 */
#include "platform/canvas/layout/LayoutElement.h"
#include "platform/canvas/text/Text.h"
#include "support/canvas/CanvasTest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;

class Layouts : public CanvasTest {
protected:
    // Left, top, width and height of each active child, from the group's upper left corner.
    static std::vector<Vector4> Cells(SceneObject& group) {
        const Rect whole = group.RequireRectTransform().GetRect();
        std::vector<Vector4> cells;
        for (Transform* child : group.transform().Children()) {
            const Rect own = child->AsRect()->GetRect();
            // `own` is relative to the child's pivot, so adding it to the local position gives the
            // upper left corner in the group's space. Below, y is turned round to grow downwards
            // from the group's top.
            const Vector2 corner = Vector2(child->LocalPosition()) + Vector2(own.x, own.Max().y);
            // Inactive children leave no gap in the result, so an index counts active children.
            if (child->sceneObject().IsActive())
                cells.emplace_back(corner.x - whole.x, whole.Max().y - corner.y, own.Size());
        }
        return cells;
    }
};

TEST_F(Layouts, AColumnFollowsItsChildrenAsTheyComeGoAndGrow) {
    SceneObject& column = Show(R"({"name": "list", "components": [
            {"type": "VerticalLayoutGroup", "spacing": 5, "padding": {"top": 10}, "childAlignment": "UpperCenter"},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        "children": [{"name": "a", "rect": {"size": [60, 40]}}, {"name": "b", "rect": {"size": [100, 20]}}]})");
    // The column is 100 wide, so the first child is centred at (100 - 60) / 2 = 20, below the
    // padding of 10. The second starts at 10 + 40 + 5 = 55, and the whole is 55 + 20 = 75 high.
    EXPECT_THAT(Cells(column), ElementsAre(Vector4(20, 10, 60, 40), Vector4(0, 55, 100, 20)));
    EXPECT_EQ(Find<RectTransform>("list").Size().y, 75);

    Find<RectTransform>("list/a").SetSizeDelta({60, 50});
    Step();
    EXPECT_EQ(Cells(column)[1].y, 65);
    Find<RectTransform>("list/a").SetObjectActive(false);
    Step();
    // A hidden child gives up its spacing too: the other one moves right up to the padding.
    EXPECT_THAT(Cells(column), ElementsAre(Vector4(0, 10, 100, 20)));

    SceneObject::CreateRect("c", &column.transform());
    Layout::RebuildNow(column.transform());
    // 10 of padding, 20 for the second child, 5 of spacing and 100 for the new one. The inactive
    // child does not count.
    EXPECT_EQ(Find<RectTransform>("list").Size().y, 135);
}

TEST_F(Layouts, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
    SceneObject& row =
        Show(R"({"components": [{"type": "HorizontalLayoutGroup", "childControlWidth": true}], "children": [
        {"rect": {}, "components": [{"type": "LayoutElement", "minWidth": 20, "preferredWidth": 100}]},
        {"rect": {}, "components": [{"type": "LayoutElement", "minWidth": 40, "flexibleWidth": 1}]},
        {"rect": {}, "components": [{"type": "LayoutElement", "ignoreLayout": true}]}]})");
    // The minimums are 20 and 40. With 10 units both keep them and stick out. With 100, the 40
    // left over go to the first, which wants up to 100. With 300 the first has its 100 and the
    // second, being flexible, takes the remaining 200.
    for (const auto& [room, first, second] : {std::array{10.f, 20.f, 40.f}, {100, 60, 40}, {300, 100, 200}}) {
        row.RequireRectTransform().SetSizeDelta({room, 100});
        Step();
        // The third child ignores the layout and stays centred in the row at its own size, so its
        // left edge is at half the room less 50.
        EXPECT_THAT(Cells(row), ElementsAre(Vector4(0, 0, first, 100), Vector4(first, 0, second, 100),
                                            Vector4(room / 2 - 50, 0, 100, 100)));
    }
}

TEST_F(Layouts, AWrappedTextPushesWhatFollowsInTheSameFrame) {
    auto& text = Show<Text>(R"({"name": "chat", "rect": {"size": [200, 0]},
        "components": [{"type": "VerticalLayoutGroup"}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        "children": [
            {"rect": {"size": [200, 0]},
             "components": [{"type": "VerticalLayoutGroup", "childControlWidth": true, "childControlHeight": true},
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
             "children": [{"rect": {}, "components": [{"type": "Text"}]}]},
            {"rect": {"size": [200, 30]}}]})");
    text.SetText("a message that is far too long for one line of this chat");
    // One step has to be enough: the width must come down to the text before its wrapped height is
    // known, and that height must then go up through both fitters before the outer group places
    // the next child.
    Step();
    const float height = text.PreferredHeight();
    EXPECT_GT(height, 2 * text.HeightOf(""));
    EXPECT_EQ(text.rectTransform().Size(), Vector2(200, height));
    EXPECT_EQ(Cells(Find<Transform>("chat").sceneObject())[1].y, height);
    EXPECT_EQ(Find<RectTransform>("chat").Size().y, height + 30);
}

TEST_F(Layouts, AGridHasAsManyColumnsAsFitOrAsItIsTold) {
    // The third cell tells the number of columns. In a width of 100, two cells of 40 with a gap of
    // 10 take 90, so the flexible grid starts a second row at 20 + 10 = 30. A fixed count of three
    // goes past the edge instead. The row constraint gives no count and gets two rows, and a
    // column count of zero acts as one.
    const std::pair<std::string, Vector4> cases[] = {
        {R"("constraint": "Flexible")", {0, 30, 40, 20}},
        {R"("constraint": "FixedColumnCount", "constraintCount": 3)", {100, 0, 40, 20}},
        {R"("constraint": "FixedRowCount", "startAxis": "Vertical")", {50, 0, 40, 20}},
        {R"("constraint": "FixedColumnCount", "constraintCount": 0)", {0, 60, 40, 20}}};
    for (const auto& [fields, third] : cases) {
        SceneObject& grid =
            Show(R"({"components": [{"type": "GridLayoutGroup", "cellSize": [40, 20], "spacing": [10, 10], )" + fields +
                 R"(}], "children": [{"rect": {}}, {"rect": {}}, {"rect": {}}]})");
        EXPECT_EQ(Cells(grid)[2], third) << fields;
    }
}

}  // namespace

}  // namespace Engine::UI
