/*
 * Exercises the UI manager: its stack of views, loading over several frames, atlases and screen
 * geometry. ViewStack::Open registers a view under a name and type and shows it on one panel, and
 * ActiveViews reads back what is visible there. Most checks compare three things that can differ:
 * whether a view exists, whether it is on the stack and whether its object is active. The later
 * groups use the plain UiTest fixture, and the last one a scene without any UI.
 */
#include "orvik/core/MessageMgr.h"
#include "platform/engine/scene/Scene.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewStack : public UiTest {
protected:
    // The returned reference is good only until the view is destroyed, which closing can do as
    // well.
    UIView& Open(const std::string& name, const std::string& type = "FULL") {
        AddView(name, "", R"("ViewType": ")" + type + "\"");
        EXPECT_TRUE(Ui().ShowView(kPanel, name, true));
        return Require(Ui().GetView(name));
    }

    // In drawing order.
    Names ActiveViews() const {
        Names names;
        for (const Transform* view : Root().Find(kPanel)->Children()) {
            if (view->sceneObject().IsActive()) names.push_back(view->Name());
        }
        return names;
    }
};

TEST_F(ViewStack, AFullViewHidesAllButAlwaysViewsBelowIt) {
    Open("world"), Open("tip", "WINDOWS"), Open("chat", "ALWAYS"), Open("bag"), Open("ask", "WINDOWS");
    EXPECT_THAT(ActiveViews(), ElementsAre("chat", "bag", "ask"));
    EXPECT_EQ(Ui().GetFullViewCountInStack(), 2);

    // With bag gone no full view lies above world and tip any more, so both come back.
    Ui().CloseView("bag", true, true);
    EXPECT_THAT(ActiveViews(), ElementsAre("world", "tip", "chat", "ask"));

    // Showing a view that is already on the stack moves it to the top. As a full view it then
    // hides tip and ask, while chat stays.
    Ui().ShowView(kPanel, "world", false);
    EXPECT_THAT(ActiveViews(), ElementsAre("chat", "world"));
    EXPECT_EQ(Ui().ToViewStackString(),
              "\ntip\t|\t<WINDOWS>\nchat\t|\t<ALWAYS>\nask\t|\t<WINDOWS>\nworld\t|\t<FULL>\n");
}

TEST_F(ViewStack, EachWayOfClosingSaysWhatItPromises) {
    int shows = 0, closes = 0;
    // The listener is added after world was first shown, so it counts reappearances only.
    Open("world").onViewShow.AddListener([&] { ++shows; });
    for (const char* name : {"a", "b", "c", "d", "e"}) Open(name).onViewClose.AddListener([&] { ++closes; });
    TakeEvents();

    // With false the closed view keeps its place on the stack and is still the top one. With true
    // it leaves the stack, yet d below it is not shown again. Neither way sends an event, nor does
    // DestroyView.
    Ui().CloseTopView(false);
    EXPECT_EQ(Ui().GetTopViewName(), "e");
    Ui().CloseTopView(true);
    EXPECT_THAT(ActiveViews(), IsEmpty()) << "the full view below stays hidden";
    Ui().DestroyView("d");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(Ui().CheckViewExist("e") && !Ui().CheckViewOnShow("e") && !Ui().CheckViewExist("d"));

    Ui().CloseView("c", true, true);
    // The range is closed from the top down and stops above world, which becomes visible again and
    // gives the single show. The five views share one close counter, and it ends at 1 for all the
    // ways of closing used here.
    Ui().CloseRangeAtShowStack("world", true);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_VIEW_ON_CLOSE(c)", "E_VIEW_ON_CLOSE(b)", "E_VIEW_ON_CLOSE(a)"));
    EXPECT_EQ(std::pair(shows, closes), std::pair(1, 1));

    // The view e was closed earlier but never destroyed, so it still reports its end here.
    Ui().ClearAllView();
    EXPECT_THAT(TakeEvents(), ElementsAre("E_VIEW_ON_CLOSE(world)", "E_VIEW_ON_CLOSE(e)"));
    EXPECT_EQ(Ui().ToViewStackString(), "");
}

TEST_F(ViewStack, ADelayedCloseWaitsItsTime) {
    UIView& view = Open("toast");
    view.StartRoutine(view.IDelayViewClose(1, true));
    StepSeconds(0.5f);
    EXPECT_TRUE(Ui().CheckViewOnShow("toast"));
    StepSeconds(1);
    EXPECT_FALSE(Ui().CheckViewExist("toast"));
}

TEST_F(ViewStack, OneTooManyIsShownButNotStacked) {
    // These fill the stack to its limit of 64. The next view is shown without an entry, and so it
    // does not hide view63 although it is a full view; CheckViewOnShow does not find it either.
    for (int i = 0; i < 64; ++i) Open("view" + std::to_string(i));
    Open("extra");
    ExpectError("TStack[64] is Full");
    EXPECT_THAT(ActiveViews(), ElementsAre("view63", "extra"));
    EXPECT_FALSE(Ui().CheckViewOnShow("extra"));
}

TEST_F(ViewStack, ViewsMayBeDestroyedAtAnyTime) {
    Open("world"), Open("bag").sceneObject().Destroy();
    EXPECT_EQ(Ui().GetTopViewName(), "world");

    Open("a"), Open("b");
    // The receiver runs while the range is being closed: the event for b destroys world, the view
    // at which the range should stop. The closing must then end there and leave a open, not run on
    // down the stack. Later messages find no world, hence the null check.
    MessageMgr::GetInstance().AddReceicer(kLuaEventMsg, [](const Value&, const Value&) {
        if (UIView* world = Ui().GetView("world")) world->sceneObject().Destroy();
    });
    Ui().CloseRangeAtShowStack("world", true);
    EXPECT_THAT(ActiveViews(), ElementsAre("a"));
}

TEST_F(ViewStack, WhatIsMissingIsReported) {
    AddView("bag");
    // The canvas is looked for separately from the view: bag gets loaded, but stays inactive
    // because it has no place to go.
    EXPECT_FALSE(Ui().ShowView("nowhere", "bag", true));
    EXPECT_FALSE(Ui().GetView("bag")->sceneObject().IsActive());

    AddBundle("ui_plain", "{}");
    EXPECT_FALSE(Ui().ShowView(kPanel, "ui_plain", true));
    ExpectError("This UIView[ ui_plain ] you want to load is Null");
    EXPECT_THROW(Ui().LoadUI("ui_plain"), Error);
}

TEST_F(ViewStack, ALoadOverFramesAnswersOnceAndLeavesNoSecondCopy) {
    AddView("bag");
    std::vector<UIView*> answers;
    const DelegateMethod note = [&](const Value& view) { answers.push_back(view.As<UIView>()); };
    // Both requests are pending when LoadView creates the view at once. They must adopt that view
    // and not add their own copy, and the shared callback is answered once for the two of them.
    Ui().AsynShowView(kPanel, "bag", note, true);
    Ui().AsynLoadView("bag", note);
    UIView* quicker = Ui().LoadView("bag");
    Step(5);
    EXPECT_THAT(answers, ElementsAre(quicker));
    EXPECT_THAT(TakeEvents(), ElementsAre("E_VIEW_ON_SHOW(bag)"));
    EXPECT_EQ(std::ranges::count_if(Scene::FindAll<UIView>(), &UIView::IsActiveAndEnabled), 1);

    // The bundle exists but holds no object of its own name, so the answer is null. The second
    // attempt shows that a failed load does not stay pending and block the next one.
    AddFiles("empty", {{"other.object.json", "{}"}});
    for (int attempt = 0; attempt < 2; ++attempt) Ui().AsynLoadView("empty", note), Step(5);
    EXPECT_THAT(answers, ElementsAre(quicker, nullptr, nullptr));
}

using Atlases = UiTest;

TEST_F(Atlases, ASpritesNameLeadsToItsAtlas) {
    AddAtlas("fx", {{"fire1", {}}, {"fire2", {}}, {"fire4", {}}});
    EXPECT_EQ(Ui().GetSprite("fx@fire2")->Name(), "fx@fire2");
    EXPECT_EQ(Ui().GetSprite("fire2"), nullptr);
    EXPECT_EQ(Ui().GetSprite("fx@smoke"), nullptr);
    // The frames are counted up from 1 until a number is missing. Without fire3 the sequence ends
    // at 2, and fire4 is left out.
    EXPECT_EQ(Ui().GetAnimateSqueueSprites("fx@fire")->size(), 2);
    EXPECT_EQ(Ui().GetAtla("UI_Atlas_FX")->ShortName(), "_fx");
    EXPECT_EQ(RefCountOf("ui_atlas_fx"), 1);
}

TEST_F(Atlases, OneThatWasLetGoComesBackWorkingFromItsLoadedBundle) {
    AddAtlas("fx", {{"fire", {}}});
    // Both ways of letting an atlas go must end the UIAtlas, which empties the handle, and give
    // back its bundle reference. A sprite still held keeps its texture, and the next lookup builds
    // the atlas anew.
    for (const Action& letGo : {Action([] { Ui().DestroyAtla("UI_ATLAS_FX"); }), Action([] { Ui().ClearAtla(); })}) {
        const Ref<Sprite> shown = Ui().GetSprite("fx@fire");
        const Handle<UIAtlas> old = Ui().GetAtla("ui_atlas_fx");
        letGo();
        EXPECT_FALSE(old);
        EXPECT_EQ(RefCountOf("ui_atlas_fx"), 0);
        EXPECT_TRUE(shown->IsAlive() && shown->GetTexture().IsAlive());
        EXPECT_NE(Ui().GetSprite("fx@fire"), nullptr);
    }
}

using ScreenGeometry = UiTest;

TEST_F(ScreenGeometry, TheSafeOffsetNarrowsThePicture) {
    // The offset is a share of the 1280 pixels and is taken off both sides: 160 / 1280 = 0.125,
    // which leaves 1 - 2 * 0.125 = 0.75. Past the half the width stops at 0, and x stops at 1. The
    // case of 160 must stay last, since the view checked below is 1280 * 0.75 = 960 wide.
    for (const auto& [pixels, x, width] :
         {std::tuple(640.f, 0.5f, 0.f), {2000, 1, 0}, {0, 0, 1}, {160, 0.125f, 0.75f}}) {
        Ui().SetSafeOffset(pixels);
        EXPECT_EQ(UICamera().rect, (Rect{x, 0, width, 1}));
    }
    EXPECT_THAT(ShowView("").rectTransform().Size(), IsNear(Vector2(960, 720)));
}

TEST_F(ScreenGeometry, ARectangleIsPulledBackInside) {
    // The root reaches from -640 to 640 and from -360 to 360. A tip 100 high at y = -340 is raised
    // to -360 + 20 + 50 = -290, and one at x = 900 goes back to 640 - 10 - 50 = 580. At y = 310
    // its upper edge lies on 360 and it stays, so the 20 is not kept at the top. A tip too wide
    // for both sides keeps its left margin: 70 - 700 = -630.
    RectTransform& tip = SceneObject::CreateRect("tip", &Root()).RequireRectTransform();
    for (const auto& [size, from, to] : {std::array<Vector2, 3>{{{100, 100}, {0, -340}, {0, -290}}},
                                         {{{100, 100}, {900, 310}, {580, 310}}},
                                         {{{1400, 100}, {0, 0}, {70, 0}}}}) {
        tip.SetSizeDelta(size);
        tip.SetAnchoredPosition(from);
        Ui().SetLocatioAdapterInRoot(&tip, {10, 20});
        EXPECT_THAT(tip.AnchoredPosition(), IsNear(to));
        EXPECT_THAT(Ui().GetUIPosInRoot(tip.Position()), IsNear(to, 0.01f));
    }
}

TEST_F(ScreenGeometry, TheWorldIsMappedOntoTheScreen) {
    auto& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10;
    EXPECT_THAT(GameUIMgr::WorldToScreen({4, 2, 30}), IsNear(Vector3(2, 101, 0)));

    Ui().AddtWorldSpaceCanvasPanel("names", 3);
    const RectTransform& panel = Scene::Find("names")->RequireRectTransform();
    EXPECT_THAT(panel.Size(), IsNear(Vector2(1280, 720)));
    // Dividing by the root's scale leaves the bare ratio. Its x is negative, so the panel is
    // mirrored.
    EXPECT_THAT(panel.LocalScale() / Root().LocalScale(), IsNear(Vector3(-2, 2, 2)));
}

using EmptyScene = CoreTest;

TEST_F(EmptyScene, HasNoUiRoot) {
    EXPECT_THAT([] { GameUIMgr::GetInstance(); }, FailsWith("UI Root Is Mssing!"));
}

}  // namespace
}  // namespace Orvik
