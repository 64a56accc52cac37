/*
 * Covers the groups that find UI elements by their update key, the items that can join and leave
 * them, and the slots that load a panel on demand. Elements are declared in JSON and belong to a
 * group by their place in the tree, or are added by code and then last until the reset. Slots
 * builds a view with one UIContent and two panels; its tests ask for a panel, let frames pass in
 * Settle and compare the events sent.
 */
#include "orvik/ui/UIObject.h"
#include "orvik/ui/UIUpdateTools.h"
#include "orvik/ui/widgets/UILabel.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Groups = UiTest;

TEST_F(Groups, AnElementBelongsToTheNearestKeyedGroupAboveIt) {
    UIView& view = ShowView(R"(
        {"name": "first", "active": false, "components": [{"type": "UIObject", "mUpdateKey": "twice"}]},
        {"name": "second", "components": [{"type": "UIObject", "mUpdateKey": "twice"}]},
        {"name": "row", "components": [{"type": "UIItem", "mUpdateKey": "row"}, {"type": "UIObject", "mUpdateKey": "beside"}],
         "children": [{"name": "cell", "components": [{"type": "UIObject", "mUpdateKey": "below"}]}]})");
    auto& row = Element<UIItem>("row");
    // Of two elements with the same key the first in the tree is found, even though it is
    // inactive.
    EXPECT_EQ(view.GetUI("twice")->Name(), "first");
    // A group does not own what sits on its own object: beside shares an object with the item row
    // and still belongs to the view, while below, one level down, belongs to row.
    EXPECT_TRUE(view.CheckUI("beside") && row.CheckUI("below"));
    EXPECT_FALSE(view.CheckUI("below") || row.CheckUI("beside") || view.SetKActive("nobody", true));

    EXPECT_EQ(
        UIUpdateTools::BuildUpdateTree(view)->ToString(),
        "[UIUpdateTree]\n<ui_view_1>\n\tbeside<row>\n\trow<row>\n\t\tbelow<cell>\n\ttwice<second>\n\ttwice<first>\n");
}

TEST_F(Groups, AGroupTakesThePreferredSizeOfTheAxisAskedFor) {
    auto& item = Show<UIItem>(R"({"rect": {"size": [10, 10]}, "components": [{"type": "UIItem"},
        {"type": "LayoutElement", "preferredWidth": 200, "preferredHeight": 50}]})");
    // With 1 only the height follows the preferred size; without an argument both axes do.
    item.FitContentSize(1);
    EXPECT_EQ(item.rectTransform().Size(), Vector2(10, 50));
    item.FitContentSize();
    EXPECT_EQ(item.rectTransform().Size(), Vector2(200, 50));
}

TEST_F(Groups, DynamicElementsLastUntilTheReset) {
    AddBundle("ui_item", R"({"rect": {}, "components": [{"type": "UIItem", "mUpdateKey": "item"}]})");
    UIView& view = ShowView(R"({"components": [{"type": "UIObject", "mUpdateKey": "fixed"}]})");
    UIItem *first = Ui().LoadItem("ui_item"), *second = Ui().LoadItem("ui_item");
    // Both items bring the key item, and the lookup gives the one added first.
    view.AddUI(first, true);
    view.AddUI(second, true);
    // A key that a fixed element already holds is not taken over by a dynamic one.
    view.MapDynamicUIUpdateKey("fixed", "none", second);
    EXPECT_EQ(view.GetUI("item"), first);
    EXPECT_NE(view.Get<UIObject>("fixed"), nullptr);

    view.RemoveUI("item");
    // The removed item is handed out again, so first is in use outside the group from here on.
    EXPECT_EQ(Ui().LoadItem("ui_item"), first);

    // This makes a ring, as second is itself in the view. The reset must neither follow it without
    // end nor give up second, which returns for reuse.
    second->AddUI(&view);
    view.transform().SetLocalEulerAngles({0, 0, 30});
    view.OnReset();
    EXPECT_TRUE(first->sceneObject().IsActive()) << "it has left the group";
    EXPECT_EQ(Ui().LoadItem("ui_item"), second);
    EXPECT_THAT(view.transform().LocalEulerAngles(), IsNear(Vector3()));
    EXPECT_TRUE(view.CheckUI("fixed"));
}

TEST_F(Groups, AnItemFadesAllThatItHolds) {
    auto& item = Show<UIItem>(R"({"rect": {}, "components": [{"type": "UIItem"}], "children": [
        {"rect": {}, "components": [{"type": "UILabel", "mUpdateKey": "shown"}]},
        {"rect": {}, "active": false, "components": [{"type": "UILabel", "mUpdateKey": "hidden"}]}]})");
    item.SetAlpha(0.5f);
    // The inactive label is reached too, so it will have the right alpha when it is switched on.
    EXPECT_EQ(item.Get<UILabel>("hidden")->GetColor().a, 0.5f);

    item.SetAlpha(0, 1, false);
    StepSeconds(0.5);
    // Half way from 1 to 0. The fade is kept apart from the label's colour, whose alpha is already
    // 0.5; starting from that would give 0.25.
    EXPECT_NEAR(item.Get<UILabel>("shown")->FadeColor().a, 0.5f, 0.05f);
}

class Slots : public UiTest {
protected:
    Slots() {
        for (const char* name : {"ui_page_a", "ui_page_b"}) {
            AddBundle(name,
                      R"({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "UIUpdateGroup"}],
                "children": [{"rect": {}, "components": [{"type": "UILabel", "mUpdateKey": "title"}]}]})");
        }
        mView = ShowView(R"({"rect": {"size": [300, 200]}, "components": [
            {"type": "UIContent", "mUpdateKey": "page", "contentName": "ui_page_a", "autoAdaptLayout": true}]})");
        mSlot = Element<UIContent>("page");
    }

    // Loading takes several frames, so events are taken after five.
    Names Settle() {
        Step(5);
        return TakeEvents();
    }

    // Handles, because a test destroys the view while the fixture still refers to it.
    Handle<UIView> mView;
    Handle<UIContent> mSlot;
};

TEST_F(Slots, APanelIsLoadedOnceAndHeldUntilItIsGivenBack) {
    // Two requests before the panel has arrived lead to one load and one event.
    mView->ShowContent("ui_page_a");
    mView->ShowKContent("page");
    EXPECT_THAT(Settle(), ElementsAre("E_CONTENT_SHOW(ui_page_a)"));
    EXPECT_THAT(mSlot->GetUI("ui_page_a")->rectTransform().Size(), IsNear(Vector2(300, 200)));
    EXPECT_TRUE(mSlot->SetKValue("title", "Bag"));

    // Closing with false keeps the panel in the slot. The next show brings it back even though it
    // names ui_page_b; that name takes effect one show later, after ui_page_a has been closed
    // again.
    mSlot->Close(false);
    mView->ShowKTContent("page", "ui_page_b");
    EXPECT_THAT(Settle(), ElementsAre("E_CONTENT_CLOSE(ui_page_a)", "E_CONTENT_SHOW(ui_page_a)"));

    mView->CloseKContent("page", false);
    mView->ShowKContent("page");
    EXPECT_THAT(Settle(), ElementsAre("E_CONTENT_CLOSE(ui_page_a)", "E_CONTENT_SHOW(ui_page_b)"));

    // The slot closes its panel before the view reports its own end.
    Ui().CloseView(mView.Get(), false, false);
    EXPECT_THAT(Settle(), ElementsAre("E_CONTENT_CLOSE(ui_page_b)", "E_VIEW_ON_CLOSE(ui_view_1)"));
}

TEST_F(Slots, APanelThatArrivesTooLateGoesToThePool) {
    // The slot is closed while the load is still under way, so no panel was ever shown and no
    // event may come. The loaded panel must end up in the pool and not in the slot. Destroying the
    // whole view during a load has to end the same way.
    mSlot->Show();
    mSlot->Close(true);
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_NE(Resources().LoadObjectFromPool("ui_page_a"), nullptr);

    mSlot->Show("ui_page_b");
    mView->sceneObject().Destroy();
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_NE(Resources().LoadObjectFromPool("ui_page_b"), nullptr);
}

}  // namespace
}  // namespace Orvik
