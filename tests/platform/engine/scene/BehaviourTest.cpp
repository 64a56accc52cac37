/*
 * Records callbacks and routine steps as strings in the shared list `calls` and compares their
 * order with the expected one. Probe writes "name.callback" and can run an action inside a chosen
 * callback, which is how the tests destroy objects or throw at awkward moments. The free
 * coroutines write to the same list, so routines and callbacks can be seen interleaved. TakeCalls
 * hands over the list and empties it, so a test has to take what it caused or the entries show up
 * in the next check.
 */
#include "platform/engine/scene/Behaviour.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Scene.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Notes its callbacks, and does `action` in the one named `when`.
class Probe : public ScriptComponent {
public:
    std::string when;
    std::function<void()> action;

    // The call is written down before the action runs, so it is on record even if the action
    // throws. Nothing here touches the probe after the action, which may have destroyed it.
    void Note(const std::string& call) {
        calls.push_back(Name() + "." + call);
        if (call == when) action();
    }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

// Never returns and keeps a plain pointer, so it is started on the very probe it notes and has to
// end with it.
Routine NoteEveryFrame(Probe* probe) {
    for (;;) {
        probe->Note("Routine");
        co_await NextFrame();
    }
}

class Lifecycle : public EngineTest {
protected:
    static Probe& AddProbe(const std::string& name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent).AddComponent<Probe>();
    }
};

TEST_F(Lifecycle, CallbacksComeInTheOrderOfALife) {
    Probe& probe = AddProbe("a");
    probe.StartRoutine(NoteEveryFrame(&probe));
    Step();
    // A routine runs up to its first wait inside StartRoutine, hence "a.Routine" before "a.Start".
    // Its next turn comes between Update and LateUpdate.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "a.Routine", "a.Start", "a.Update", "a.Routine",
                                         "a.LateUpdate", "a.OnGUI"));

    // Disabling the component stops its Update but not its routine; deactivating the object,
    // further down, ends the routine too.
    probe.SetEnabled(false);
    Step();
    Application::SetPaused(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDisable", "a.Routine", "a.Pause"));

    probe.SetObjectActive(false);
    // Enabling has no effect while the object is inactive; OnEnable comes once both are on. Start
    // is not repeated.
    probe.SetEnabled(true);
    probe.SetObjectActive(true);
    Step();
    probe.sceneObject().Destroy();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.OnEnable", "a.Update", "a.LateUpdate", "a.OnGUI", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(Lifecycle, AComponentUnderAnInactiveParentSleepsUntilItIsMovedOut) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Probe& probe = AddProbe("a", &parent.transform());
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(Scene::Find("a"), nullptr);

    probe.transform().SetParent(nullptr);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable"));
    EXPECT_EQ(Scene::Find("a"), &probe.sceneObject());
}

TEST_F(Lifecycle, AnyCallbackMayDestroyItsComponentItsObjectOrItsParent) {
    for (const char* when :
         {"Awake", "OnEnable", "Start", "Update", "Routine", "LateUpdate", "OnDisable", "OnDestroy"}) {
        for (int victim = 0; victim < 3; ++victim) {
            SCOPED_TRACE(when + std::to_string(victim));
            const Handle<SceneObject> parent = SceneObject::Create("parent");
            // Keeps Awake back until `when` and `action` are set; on an active object it would run
            // inside AddComponent.
            parent->SetActive(false);
            const Handle<Probe> probe = AddProbe("a", &parent->transform());
            probe->when = when;
            probe->action = [&self = *probe, &above = *parent, victim] {
                victim == 0 ? self.Destroy() : victim == 1 ? self.sceneObject().Destroy() : above.Destroy();
                // The victim must stay in memory until the callback returns, although it is
                // already destroyed. The lambda itself is stored in the probe, so its captures
                // depend on this as well.
                EXPECT_EQ(self.transform().Name(), "a");
            };

            parent->SetActive(true);
            Step();
            if (probe) probe->StartRoutine(NoteEveryFrame(probe));
            // What the action spared is destroyed here, which also sets off the OnDisable and
            // OnDestroy cases. With victim 0 the object "a" outlives its component and goes with
            // the parent.
            if (probe) probe->sceneObject().Destroy();
            if (parent) parent->Destroy();
            Step();

            EXPECT_FALSE(probe);
            EXPECT_EQ(std::ranges::count(TakeCalls(), "a.OnDestroy"), 1);
            EXPECT_EQ(Scene::ObjectCount(), 0);
        }
    }
}

TEST_F(Lifecycle, AFailingCallbackIsLoggedAndOneDestroyedEarlierInThePassIsSkipped) {
    Probe &a = AddProbe("a"), &b = AddProbe("b");
    AddProbe("c");
    a.when = "Update";
    // The probes are updated in the order of their creation, so b is gone before its turn. The
    // error thrown by a must not keep c from its update.
    a.action = [&] {
        b.Destroy();
        throw Error("broken");
    };
    Step();
    EXPECT_THAT(TakeCalls(),
                testing::AllOf(testing::Contains("c.Update"), testing::Not(testing::Contains("b.Update"))));
    ExpectError("broken");
}

Routine Inner(bool fail) {
    calls.emplace_back("inner");
    co_await Seconds(1);
    if (fail) throw Error("inner failed");
}

Routine Outer(bool fail) {
    co_await Inner(fail);
    calls.emplace_back("outer");
}

class Routines : public EngineTest {
protected:
    ScriptComponent& mOwner = SceneObject::Create("owner").AddComponent<ScriptComponent>();
};

TEST_F(Routines, AnAwaiterGoesOnInTheFrameInWhichTheAwaitedEndsAndSharesItsError) {
    const RoutineHandle good = mOwner.StartRoutine(Outer(false)), bad = mOwner.StartRoutine(Outer(true));
    Time::SetTimeScale(0.5f);
    // Nineteen frames of 0.1 s at half speed make 0.95 s, just short of the awaited second; the
    // twentieth completes it.
    Step(19, 0.1);
    EXPECT_THAT(TakeCalls(), ElementsAre("inner", "inner"));

    Step(1, 0.1);
    EXPECT_THAT(TakeCalls(), ElementsAre("outer"));
    ExpectError("inner failed");
    EXPECT_FALSE(good || bad);
}

// The shared pointer is copied into the coroutine, so its use count falls back to 1 when the
// coroutine's locals are freed.
Routine StopSelf(Behaviour* owner, std::shared_ptr<int> local) {
    co_await NextFrame();
    owner->StopAllRoutines();
    // Still runs after the stop, as a routine can be ended only at a wait. The next wait is the
    // last: Inner never begins and the second increment is not reached.
    ++*local;
    co_await Inner(false);
    ++*local;
}

TEST_F(Routines, OneStoppedFromInsideRunsToItsNextWaitAndFreesItsLocals) {
    const auto local = std::make_shared<int>(0);
    mOwner.StartRoutine(StopSelf(&mOwner, local));
    StepSeconds(2);
    EXPECT_EQ(*local, 1);
    EXPECT_EQ(local.use_count(), 1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace Engine
