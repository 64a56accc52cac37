/*
 * Drags items between slots and draws strokes on a board with simulated touches, then checks
 * positions, events and painted pixels. The screen's middle is (640, 360), so a touch at (810,
 * 390) is the point (170, 30) in view coordinates. Pixel checks go through a screenshot and tell
 * things apart by colour, which is why the sword is red, the slot blue, the paper blue and the ink
 * white.
 */
#include "orvik/ui/widgets/UIDrag.h"
#include "orvik/ui/widgets/UIDrawingBoard.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class Dragging : public UiTest {
protected:
    // Three members lie on the same spot, so the order in the group's list decides who gets a drop
    // there: "locked" comes first but is inactive, which leaves "slot" ahead of "under". The
    // sword's event names are crossed, so a press reports E_UP and a release E_DOWN.
    void ShowBag() {
        ShowView(R"(
            {"rect": {}, "components": [{"type": "UIDragGroup", "mUpdateKey": "bag", "EventDragTrigger": "E_DROP", "ListUIDrag": [
                {"object": "locked"}, {"object": "slot"}, {"object": "under"}, {"object": "sword"}]}]},
            {"name": "locked", "rect": {"position": [200, 0]}, "components": [{"type": "UIDrag", "Active": false}]},
            {"name": "under", "rect": {"position": [200, 0]}, "components": [{"type": "UIDrag"}]},
            {"name": "slot", "rect": {"position": [200, 0]}, "components": [{"type": "UIDrag", "color": [0, 0, 1, 1]}]},
            {"name": "extra", "rect": {"position": [0, 200]}, "components": [{"type": "UIDrag", "mUpdateKey": "extra"}]},
            {"name": "sword", "rect": {}, "components": [{"type": "UIDrag", "mUpdateKey": "sword", "color": [1, 0, 0, 1],
                "Param": "7", "EventPressDown": "E_UP", "EventPressUp": "E_DOWN"}]})");
    }
    // 200 by 100, in the middle of the screen.
    UIDrawingBoard& Board() {
        return Show<UIDrawingBoard>(R"({"rect": {"size": [200, 100]}, "components": [{"type": "UIDrawingBoard",
            "BackGroundColor": [0, 0, 1, 1], "Param": "rune", "EventPenPressDown": "E_PEN", "EventPenPressUp": "E_LIFT"}]})");
    }
    // The smallest rectangle around the white pixels on screen, or an empty one if nothing was
    // painted.
    Rect Ink() { return ExtentOf(Shoot(), IsColor(Color::White())); }
};

TEST_F(Dragging, ADragFollowsTheFingerAndIsDroppedOnTheFirstActiveMember) {
    ShowBag();
    auto& sword = Element<UIDrag>("sword");
    Press({640, 360});
    MoveTo({810, 390});
    EXPECT_THAT(ExtentOf(Shoot(), IsColor({1, 0, 0})).Center(), IsNear(Vector2(810, 390), 1));
    Release({810, 390});
    // The drop is reported before the release. The sword itself is in the list too, but is not
    // taken as its own target.
    EXPECT_THAT(TakeEvents(), ElementsAre("E_UP(7, sword)", "E_DROP(sword, slot)", "E_DOWN(7, sword)"));
    EXPECT_THAT(sword.GetAnchoredPosition(), IsNear(Vector2()));

    Press({640, 360});
    MoveTo({810, 390});
    // A cancelled touch sends the sword home just as a release does, but reports neither a drop
    // nor a release.
    Input::PostTouch(0, TouchPhase::Canceled, {810, 390});
    Step(2);
    EXPECT_THAT(sword.GetAnchoredPosition(), IsNear(Vector2()));

    sword.AutoBack = false;
    sword.SetValue(8);
    Drag({640, 360}, {700, 360});
    // The first event is left over from the press of the cancelled drag, when the parameter was
    // still 7.
    EXPECT_THAT(TakeEvents(), ElementsAre("E_UP(7, sword)", "E_UP(8, sword)", "E_DOWN(8, sword)"));
    EXPECT_THAT(sword.GetAnchoredPosition(), IsNear(Vector2(60, 0), 0.1f));
}

TEST_F(Dragging, MembersAddedLaterLeaveAtAReset) {
    ShowBag();
    auto& bag = Element<UIDragGroup>("bag");
    // Four members less one leaves three, and adding "extra" twice counts once, which makes four
    // again.
    bag.Remove(bag.ListUIDrag[0]);
    for (int twice = 0; twice < 2; ++twice) bag.SetValue(&Element<UIDrag>("extra"));
    EXPECT_EQ(bag.ListUIDrag.size(), 4u);
    Drag({640, 360}, {640, 560});
    EXPECT_THAT(TakeEvents(), testing::Contains("E_DROP(sword, extra)"));

    Ui().GetTopView()->OnReset();
    // The reset takes "extra" out but does not bring the removed member back.
    EXPECT_EQ(bag.ListUIDrag.size(), 3u);
}

TEST_F(Dragging, AFastStrokeHasNoGapsAndAStillFingerPaintsNothing) {
    auto& board = Board();
    Tap(board);
    // The pen goes down and up, and both are reported, but a finger that does not move leaves no
    // ink.
    EXPECT_EQ(Ink(), Rect());
    EXPECT_THAT(TakeEvents(), ElementsAre("E_PEN(rune, )", "E_LIFT(rune, )"));

    Drag({580, 360}, {700, 360}, 2);
    const Picture picture = Shoot();
    // The finger's positions are far apart, so this solid band, 110 wide and 16 high, exists only
    // if the space between them is filled in.
    EXPECT_EQ(CountPixels(picture, IsColor(Color::White()), {590, 352, 110, 16}), 110 * 16);
    EXPECT_THAT(ExtentOf(picture, IsColor(Color::White())).Max(), IsNear(Vector2(710, 370), 1.5f));

    board.Clear();
    board.PenPressure = 2;
    Press({640, 360});
    // The finger waits 28 frames before it moves one pixel. With this pressure the stroke comes
    // out only 10 high, where the earlier one reached 10 to one side of its middle alone.
    Step(28);
    MoveTo({641, 360});
    EXPECT_EQ(Ink().height, 10);

    board.SetActive(false);
    Release({641, 360});
    board.SetActive(true);
    board.Clear();
    Step();
    // The board spans x 540 to 740, so this drag starts outside it and opens no stroke. Ink could
    // only come from the old stroke still being open.
    Drag({500, 360}, {700, 360}, 4);
    EXPECT_EQ(Ink(), Rect()) << "the stroke has ended, though the board was hidden at its release";
}

TEST_F(Dragging, ACircleBeyondAnEdgePilesUpOnIt) {
    auto& board = Board();
    const Picture& paper = As<Texture2D>(board.GetTexture())->GetPicture();
    for (const glm::ivec2& middle : {glm::ivec2(-100, -50), {104, 0}, {-109, 20}, {-300, 300}, {3, 4}}) {
        Picture expected(200, 100, Color{0, 0, 1});
        // A plain reference for the circle, with radius 10.9 cut to 10 and the upper bounds left
        // out: for i = 0, j runs from -10 to 9. Centres count from the middle of the 200 by 100
        // paper. Pixels beyond an edge land on it, so (-300, 300) ends up wholly in one corner.
        for (int i = -10; i < 10; ++i) {
            const int reach = ToInt(std::sqrt(100 - i * i));
            for (int j = -reach; j < reach; ++j) expected.At(100 + middle.x + i, 50 + middle.y + j) = Color::White();
        }
        board.Clear();
        board.DrawCircle(middle.x, middle.y, 10.9f, Color::White(), true);
        EXPECT_TRUE(paper == expected) << middle.x;
    }
}

TEST_F(Dragging, AnyPenPaintsInBoundedTimeAndThePaperFollowsTheBoard) {
    auto& board = Board();
    for (const float size : {0.f, 1e-9f, -5.f, NAN, 1e30f, INFINITY}) {
        board.Clear();
        board.PenSize = size;
        Drag({580, 360}, {700, 360}, 2);
        // Only 1e30 and infinity exceed 1, and they must fill the paper. NAN compares false, so it
        // belongs with the sizes that paint nothing.
        EXPECT_EQ(Ink().Size(), size > 1 ? Vector2(200, 100) : Vector2()) << size;
    }
    // The paper takes the new width even though the new height is 0.
    board.rectTransform().SetSizeDelta({64, 0});
    const Ref<Texture> paper = board.GetTexture();
    EXPECT_EQ(paper->Width(), 64);
    // The reference is still held here, but the board owns its paper and takes it along when
    // destroyed.
    board.Destroy();
    EXPECT_FALSE(paper->IsAlive());
}

}  // namespace
}  // namespace Orvik
