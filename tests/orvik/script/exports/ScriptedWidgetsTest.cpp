/*
 * Runs grids, controls, drags, lines, a drawing board and tweens from Lua by their keys. Open puts
 * the given components on one object and stores its view in a global, so widgets in the same view
 * share a transform and its children. Chunks then set values and call methods, and C++ steps time
 * and compares the printed lines.
 */
#include "support/script/ScriptTest.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class ScriptedWidgets : public WithScripts<UiTest> {
protected:
    ScriptedWidgets() {
        StartScripts();
        AddBundle("cell", R"({"rect": {}, "components": [{"type": "UIItem"}],
            "children": [{"rect": {}, "components": [{"type": "UILabel", "mUpdateKey": "text"}]}]})");
    }

    // One object with those components, in the global `view`.
    void Open(const std::string& components) {
        SetGlobal("view", &ShowView(R"({"name": "it", "rect": {}, "components": [)" + components + "]}"));
        // Lines printed while the view opens are thrown away, so a test compares just its own
        // output.
        std::ignore = TakePrinted();
    }
};

TEST_F(ScriptedWidgets, AScriptFillsScrollsAndThinsARecyclingGrid) {
    Open(R"({"type": "UIGrid", "mUpdateKey": "grid", "itemName": "cell"})");
    // Two of the nine items have objects at a time, hence the ChildCount of 2. Later items move up
    // after a removal, so there is an item "4" to remove three times over, by index twice and by
    // transform once. That leaves 6, and the smooth removal makes it 5 before its callback prints.
    Lua(R"(local grid = view.grid
        grid.layoutAxis, grid.constraintCount, grid.UseDynamicGrid, grid.MaxShowItemCount = 1, 1, true, 2
        for i = 1, 9 do grid:GenItem() end
        grid:SetOnItemResposListner(Orvik.DelegateUIItemChange(function(index, item) item.text = "n" .. index end))
        grid:SetToIndex(5)
        assert(grid["4"].text.text == "n4" and grid.ChildCount == 2)
        grid:RemoveItem(4)
        grid:RemoveItem(4, true, false)
        grid:RemoveItem(grid["4"].transform)
        assert(grid:GetUpdatableItem(grid["5"].transform) == grid["5"])
        grid:SmoothRemoveItem(5, 0.1, function(index) print(index, grid.ItemCount) end))");
    StepSeconds(0.2);
    EXPECT_THAT(TakePrinted(), ElementsAre("5\t5"));
}

TEST_F(ScriptedWidgets, AScriptDrivesTheOtherGrids) {
    Open(R"({"type": "UIPagingGrid", "mUpdateKey": "pages", "itemName": "cell", "gridSize": [1, 1]})");
    Step(3);
    // With a grid of 1 by 1 a page holds one item, and page 7 holds item "8". A maxPage of 256
    // must be refused.
    Lua(R"(view.pages:SetOnPageChangeListner(print)
        view.pages:GotoPage(7, false)
        assert(view.pages.Page == 7 and view.pages:GetItem("8") and view.pages.HasInit)
        assert(not pcall(function() view.pages.maxPage = 256 end)))");
    EXPECT_THAT(TakePrinted(), ElementsAre("7"));

    Open(R"({"type": "UIFixedGrid", "mUpdateKey": "log"}, {"type": "UISizeableGrid", "mUpdateKey": "list"},
            {"type": "VerticalLayoutGroup"}, {"type": "UIFloatWordGrid", "mUpdateKey": "words", "FloatwordName": "cell"})");
    // The three widgets share one object, so ChildCount counts the children of them all: the log's
    // cell, the row and the words "+1" and "+2" make 4. SetToUpkey takes the row's key alone, with
    // a child key, or with a list of keys.
    Lua(R"(local ui = Orvik.GameUIMgr.GetInstance()
        view.log:AddItem(ui:LoadItem("cell"))
        local row = ui:LoadItem("cell")
        row.UpdateKey = "row"
        view.list:AddUIByOrder(row, true, false)
        view.list:SetToUpkey("row")
        view.list:SetToUpkey("row", "text")
        view.list:SetToUpkey("row", {"text"})
        view.words = "+1"
        view.words:GenFloatWord("+2", 30, 2)
        assert(view.log.ChildCount == 4 and view.list:GetAnchoredPosition().y > 0))");
}

TEST_F(ScriptedWidgets, AValueThatAnElementRefusesIsReportedUnderItsKey) {
    Open(R"({"type": "UIToggle", "mUpdateKey": "tw"})");
    Lua(R"(local ok, message = pcall(function() view.tw = "x" end)
        assert(message == 'test:1: UIUpdateGroup.tw: The value "x" is neither true nor false', message))");
    Lua(R"(local messages = {}
        for _, use in ipairs{function() view[true] = "x" end, function() local element = view[false] end} do
            messages[#messages + 1] = select(2, pcall(use))
        end
        assert(table.concat(messages, "|") == "test:2: UIUpdateGroup.true: argument 1: expected string, got boolean|" ..
               "test:2: UIUpdateGroup.false: argument 1: expected string, got boolean", table.concat(messages, "|")))");
}

TEST_F(ScriptedWidgets, AScriptSetsControlsByKeyAndHearsFromThem) {
    Open(R"({"type": "UILabel", "mUpdateKey": "label"}, {"type": "UIClock", "mUpdateKey": "clock"},
            {"type": "UIToggle", "mUpdateKey": "tab"}, {"type": "UIDropdown", "mUpdateKey": "realm"},
            {"type": "UIScrollSelection", "mUpdateKey": "wheel", "content": {"object": "it"}, "EventValueChange": "E_PICK"})");
    // Removing "2" and then 0 leaves the option "1". The wheel reports its bottom entry as index
    // 1, counted from 0. The clock starts at 100 s, but assigning 1 replaces the time left and
    // keeps the callback, so it ends within the 1.1 s stepped below.
    Lua(R"(view.tab.MsgClickable.EnvetPressClickKey, view.tab.ExtenParamA = "E_TAB", "bag"
        view.tab:InvokeClick()
        assert(view.tab.isOn and not pcall(view.tab.SetValue, view.tab, "on"))

        for _, name in ipairs{"0", "1", "2"} do view.realm:AddOption(name) end
        view.realm:RemoveOption("2")
        view.realm:RemoveOption(0)
        assert(#view.realm.options == 1 and view.realm.SelectOptionText == "1")

        view.wheel.LabelContent = view.label
        view.wheel:AddContent("a")
        view.wheel:AddContent("b", true)
        view.wheel:SetToBottom()

        assert(not pcall(view.clock.SetAsClock, view.clock, "HH"))
        view.clock.target = view.label
        view.clock:SetClock(100, "", function() print("over", view.label.text) end)
        view.clock = 1)");
    StepSeconds(1.1);
    EXPECT_THAT(TakePrinted(), ElementsAre("E_TAB\tbag", "E_PICK\t1", "over\t0"));
}

TEST_F(ScriptedWidgets, AScriptEditsDragsLinesAndFollowers) {
    Open(R"({"type": "UIDrag", "mUpdateKey": "drag"}, {"type": "UIDragGroup", "mUpdateKey": "bag"},
            {"type": "UIFollow", "mUpdateKey": "plate", "worldSpace": true},
            {"type": "LineRenderer"}, {"type": "UILineRender", "mUpdateKey": "line"})");
    // Lua evaluates the right side first, so bag receives the drag widget itself, and 12 then
    // becomes that widget's Param as text. The plate stands at 4 plus its offset of 1.
    Lua(R"(view.bag, view.drag = view.drag, 12
        view.drag:SetDragGroup(view.bag)
        assert(view.bag.ListUIDrag[1].Param == "12")
        view.line:AddPoint(1, 2, 3)
        view.line:RemovePoint(1, 2, 3)
        view.line:RemovePoint(0)
        view.line:SetLineUVTiling(2, 1)
        view.plate.Offset = Vector3.New(0, 1, 0)
        view.plate:SetPosition(0, 4, 0)
        assert(math.abs(view.plate.transform.position.y - 5) < 0.01))");

    Open(R"({"type": "UIDrawingBoard", "mUpdateKey": "board", "EventPenPressDown": "E_PEN", "Param": "rune"})");
    Lua("view.board:Clear(Color.New(1, 0, 0, 1))");
    // The middle of the 1280 by 720 screen, where the pixel is read afterwards.
    Tap(Vector2(640, 360));
    EXPECT_THAT(Shoot().At(640, 360), IsColor({1, 0, 0}));
    EXPECT_THAT(TakePrinted(), ElementsAre("E_PEN\trune\tnil"));
}

TEST_F(ScriptedWidgets, AScriptPlaysTweens) {
    Open(R"({"type": "UISprite", "mUpdateKey": "sprite"}, {"type": "UITweenAlpha", "mUpdateKey": "fade"},
            {"type": "UITweenPosition", "mUpdateKey": "move", "IsPlayOnActive": false})");
    // The move does not play on activation, so its callback prints first when Play has run for 0.1
    // s. The move borrows the curve of the fade, and SetToSource puts the listed sprite at the
    // fade's starting alpha of 0 at once.
    Lua(R"(view.move.duration, view.move.target, view.move.curve = 0.1, Vector3.New(50, 0, 0), view.fade.curve
        view.move:Play(function(tween) print(tween.rectTransform.anchoredPosition.x, tween.Progress) end)
        view.fade.ListGraphic = {view.sprite}
        view.fade:SetToSource()
        assert(view.sprite.color.a == 0))");
    StepSeconds(0.2);
    Lua("view.move:SetValue(false) assert(view.move.IsReverse)");
    StepSeconds(0.2);
    // SetValue(false) runs the move backwards, and the callback given to Play reports that end as
    // well, at position 0 and progress 0.
    EXPECT_THAT(TakePrinted(), ElementsAre("50\t1", "0\t0"));
}

}  // namespace
}  // namespace Orvik
