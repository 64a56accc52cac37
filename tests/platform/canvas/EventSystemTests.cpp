/*
 * Drives pointer input through the canvas event system and checks which handlers hear it and in
 * what order. The small components append a word per event to the shared list `heard`, and `Heard`
 * hands that list over and empties it, so each expectation covers what happened since the previous
 * one. Gestures start from the fixture's `Drag`, `Press` and `Tap`, or from a touch posted by hand
 * and followed by `Step`. The later tests leave the handlers aside and ask directly what lies
 * under a point or a finger.
 */
#include "platform/canvas/events/EventSystem.h"

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Image.h"
#include "support/canvas/CanvasTest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 kCentre{640, 360};

std::vector<std::string> heard;

class Pressable : public UIBehaviour,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    // The event, "down", "up" or "click", at which the button destroys the list that holds it.
    // While it is empty, no event matches and nothing is destroyed.
    std::string fatal;

private:
    void OnPointerDown(PointerEventData&) override { Hear("down"); }
    void OnPointerUp(PointerEventData&) override { Hear("up"); }
    void OnPointerClick(PointerEventData&) override { Hear("click"); }

    void Hear(const std::string& what) {
        heard.push_back(what);
        // The word is recorded before the screen goes, so the fatal event itself can still be
        // found in `heard`. A parent is required, which `ShowButton` provides.
        if (what == fatal) transform().Parent()->sceneObject().Destroy();
    }
};

class Draggable : public UIBehaviour, public IDragHandler {
    void OnBeginDrag(PointerEventData&) override { heard.emplace_back("begin"); }
    void OnDrag(PointerEventData&) override { heard.emplace_back("drag"); }
    void OnEndDrag(PointerEventData&) override { heard.emplace_back("end"); }
};

class Clickable : public UIBehaviour, public IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { heard.emplace_back("caption"); }
};

class Events : public CanvasTest {
protected:
    Pressable& ShowButton() {
        Show(R"({"name": "list", "rect": {}, "children": [{"name": "button", "components": [{"type": "Image"}],
                 "children": [{"name": "caption", "rect": {"size": [50, 50]}, "components": [{"type": "Text"}]}]}]})");
        return Find<Image>("list/button").sceneObject().AddComponent<Pressable>();
    }

    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Keeps the order of the ray's hits, topmost first, so a test can check both what is hit and
    // what covers what.
    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) names.push_back(hit.object->Name());
        return names;
    }
};

TEST_F(Events, AClickIsAPressAndAReleaseOverTheSameObject) {
    ShowButton();
    // The button reaches 50 units from its centre. Released 40 away on both axes the finger is
    // still over it and a click follows; at 60 it has left, so the press ends with "up" alone. A
    // press that begins outside and ends inside belongs to nothing here.
    Drag(kCentre, kCentre + 40.f);
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
    Drag(kCentre, kCentre + 60.f);
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    Drag(kCentre + 60.f, kCentre);
    EXPECT_THAT(Heard(), IsEmpty());

    Press(kCentre);
    // A cancelled touch still owes the button its "up", or it would stay pressed, but it gives no
    // click even though the finger is over it.
    Input::PostTouch(0, TouchPhase::Canceled, kCentre);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    // The caption takes clicks but not presses, so "down" and "up" climb to the button. Both then
    // hear the click, the inner one first.
    Find<Transform>("list/button/caption").sceneObject().AddComponent<Clickable>();
    Tap(kCentre);
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "caption", "click"));
}

TEST_F(Events, ADragOfWhatIsAroundTakesThePressAway) {
    ShowButton().transform().Parent()->sceneObject().AddComponent<Draggable>();
    Drag(kCentre, kCentre + 5.f);
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
    // Five units are too short for a drag and still make a click. Twenty start one on the
    // surrounding list, and the button gets its "up" before "begin" and no click afterwards.
    Drag(kCentre, kCentre + 20.f, 1);
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "begin", "drag", "end"));
}

TEST_F(Events, AnyHandlerMayDestroyTheScreen) {
    for (const char* fatal : {"down", "up", "click"}) {
        ShowButton().fatal = fatal;
        Tap(kCentre);
        // The fatal word must be the last one: once the screen is destroyed, no later event of the
        // same tap may reach it. Taking the list here also clears it for the next round.
        EXPECT_EQ(Heard().back(), fatal);
    }
}

TEST_F(Events, ARayMeetsTargetsFromTheTopAndNotWhereTheyAreMasked) {
    Show(R"({"name": "popup", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 1},
                                             {"type": "GraphicRaycaster"}, {"type": "Image"}]})");
    Show(R"({"name": "deaf", "components": [{"type": "Canvas", "overrideSorting": true}, {"type": "Image"}]})");
    Show(R"({"name": "parent", "components": [{"type": "Image"}, {"type": "RectMask"}], "children": [
             {"name": "child", "rect": {"size": [400, 400]}, "components": [{"type": "Image"}]},
             {"name": "ornament", "components": [{"type": "Image", "raycastTarget": false}]}]})");
    // The popup comes first through its sorting order although it was shown before the others.
    // "deaf" is missing because its canvas has no raycaster, and "ornament" because it is no
    // raycast target.
    EXPECT_THAT(NamesAt(kCentre), ElementsAre("popup", "child", "parent"));
    // The child reaches 200 units from the centre, but its parent's mask cuts it off at 50.
    EXPECT_THAT(NamesAt(kCentre + 100.f), IsEmpty());

    Find<Transform>("popup").SetLocalEulerAngles({0, 0, 45});
    // Turned by 45 degrees, the popup's corner reaches 50 * 1.414 = 70.7 units to the side, so 65
    // hits it and misses the masked pair below. A test against its unturned bounds would fail
    // here.
    EXPECT_THAT(NamesAt(kCentre + Vector2(65, 0)), ElementsAre("popup"));
    // A scale of zero leaves no area to hit and no way to map the point back into the popup.
    Find<Transform>("popup").SetLocalScale({0, 0, 0});
    EXPECT_THAT(NamesAt(kCentre), ElementsAre("child", "parent"));
}

TEST_F(Events, EachFingerKnowsWhetherItIsOverTheInterface) {
    ShowButton().fatal = "down";
    Press({10, 10}, 0);
    Press(kCentre, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    // The second finger's press has destroyed the list under it, yet the answer for that press
    // stays true.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
}

}  // namespace

}  // namespace Engine::UI
