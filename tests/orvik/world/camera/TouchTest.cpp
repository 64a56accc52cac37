/*
 * Sends finger input to an on-screen joystick and to the ray cast that picks objects in the scene.
 * Joystick callbacks are recorded as pairs of name and point, so their order and their values are
 * checked together. Picking is judged by the events that come out while a finger is held or
 * tapped.
 */
#include "orvik/world/camera/JoystickController.h"
#include "orvik/world/camera/RayCastMgr.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::Field, testing::IsEmpty, testing::Pair;

class Joystick : public WorldTest {
protected:
    Joystick() {
        mStick.SetUICamera(&UICamera());
        mStick.SetEventJoyPressDown(Record("down"));
        mStick.SetEventJoyPressMove(Record("move"));
        mStick.SetEventJoyPressUp(Record("up"));
    }

    DelegateMethod Record(const std::string& name) {
        // The name is copied into the delegate because it outlives this call. The point is
        // dereferenced unchecked, so these callbacks must be given a Vector3.
        return [this, name](const Value& point) { mCalls.emplace_back(name, *point.If<Vector3>()); };
    }

    JoystickController& mStick = SceneObject::Create("stick").AddComponent<JoystickController>();
    std::vector<std::pair<std::string, Vector3>> mCalls;
};

TEST_F(Joystick, TheKnobFollowsWithinItsRadiusAndTheVectorPointsBack) {
    Press({200, 200});
    MoveTo({220, 200});
    // Twenty pixels are within the dead zone, so only the press has been reported.
    EXPECT_THAT(mCalls, ElementsAre(Pair("down", Vector3(200, 200, 0))));
    mCalls.clear();

    MoveTo({500, 200});
    EXPECT_THAT(ScreenPointOf(mStick), IsNear(Vector2(200, 200), 0.1f));
    // The finger is 300 pixels away, but the knob stops at 150, while the stick itself stays where
    // it was pressed.
    EXPECT_THAT(ScreenPointOf(*mStick.transform().Find("point")), IsNear(Vector2(350, 200), 0.1f));
    Release({500, 200});
    Step(2);
    const Vector3 back(-1, -10, 0), knob(350, 200, 0);
    EXPECT_THAT(mCalls, ElementsAre(Pair("move", back), Pair("move", back), Pair("move", knob), Pair("up", knob)));

    mCalls.clear();
    // Without usable limits the knob is not held back, and the finger's own position is reported.
    mStick.limtPointDistance = mStick.deadZoom = NAN;
    Press({200, 200});
    MoveTo({500, 200});
    Release({500, 200});
    Step();
    const Vector3 finger(500, 200, 0);
    EXPECT_THAT(mCalls, ElementsAre(Pair("down", Vector3(200, 200, 0)), Pair("move", finger), Pair("up", finger)));
}

TEST_F(Joystick, APressThatIsTurnedDownOrSwitchedOffEndsInSilence) {
    // Resetting from inside the press callback rejects the press: the rest of the drag brings
    // neither "move" nor "up".
    mStick.SetEventJoyPressDown([&](const Value&) { mStick.ReSet(); });
    Drag({200, 200}, {500, 200});
    mStick.SetEventJoyPressDown({});
    Press({200, 200});
    // Switched off while pressed, the stick forgets the press, so no "up" follows when it is
    // switched on again.
    mStick.SetIsActive(false);
    Release({200, 200});
    mStick.SetIsActive(true);
    Step();
    EXPECT_THAT(mCalls, IsEmpty());
}

class Picking : public WorldTest {
protected:
    static constexpr Vector2 kCrate{640, 360}, kSky{10, 700};

    Picking() {
        SpawnCamera({0, 0, -5}, {});
        Spawn(R"({"components": [{"type": "BoxCollider"}]})");
    }

    size_t HitsWhileHeld(Vector2 from, Vector2 to, double seconds) {
        Press(from);
        MoveTo(to);
        StepSeconds(seconds);
        Release(to);
        // One more frame runs after the release, so that its events are in before the queue is
        // emptied for the next call.
        Step();
        return TakeEvents().size();
    }
};

TEST_F(Picking, AHeldFingerRepeatsOnlyAfterAHit) {
    // The press gives one hit and the hold repeats it. Sliding off to the sky leaves just the
    // first, and a press that began on the sky never starts repeating.
    EXPECT_EQ(HitsWhileHeld(kCrate, kCrate, 0.8), 3u);
    EXPECT_EQ(HitsWhileHeld(kCrate, kSky, 0.8), 1u);
    EXPECT_EQ(HitsWhileHeld(kSky, kCrate, 0.8), 0u);
    RayCastMgr::GetInstance().UsePress = false;
    EXPECT_EQ(HitsWhileHeld(kCrate, kCrate, 0.8), 1u);
}

TEST_F(Picking, TheInterfaceTakesATapFirst) {
    Tap(kCrate);
    const auto events = TakeLuaEvents();
    ASSERT_THAT(events, ElementsAre(Field(&LuaEvent::key, Value("E_RAYCAST_HIT"))));
    // The crate reaches half a unit from the origin, and its near face looks at the camera at z =
    // -5.
    EXPECT_THAT(events[0].param.As<RaycastHitObject>()->hit.point, IsNear(Vector3(0, 0, -0.5f)));

    Step();
    // The image covers the middle of the screen, where the crate is, and so takes the press.
    ShowView(R"({"rect": {"size": [100, 100]}, "components": [{"type": "Image"}]})");
    EXPECT_EQ(HitsWhileHeld(kCrate, kCrate, 0.8), 0u);
}

}  // namespace
}  // namespace Orvik
