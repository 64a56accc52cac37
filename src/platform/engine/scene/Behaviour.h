#pragma once

#include <array>

#include "platform/engine/scene/Routine.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {

// A component that the engine calls back, and that can be switched off. In the order of a life:
//
//   Awake       once, when its object is first active in the scene; the authored fields are set by then
//   OnEnable    whenever it becomes enabled on an active object
//   Start       once, before its first Update
//   Update, LateUpdate, OnGUI, OnDrawGizmos    every frame while enabled, in the order of enabling
//   OnDisable   whenever that ends, also by destruction
//   OnDestroy   once, if it ever woke
//
// An error in a callback is logged and goes no further.
class Behaviour : public Component {
public:
    static void Describe(Fields<Behaviour>& fields);

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return mRunning; }

    // Runs the routine's first step at once. It ends with this component, or when the object is deactivated; on an
    // inactive object it does not start, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // For Frame and Application.
    enum class Pass { Update, LateUpdate, Gui, Gizmos };
    static void RunPass(Pass pass);
    static void StartNewcomers();
    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // These reach a component while it is active and enabled.
    // The object or one of its ancestors got another parent.
    virtual void OnTransformParentChanged() {}
    // A direct child came, went or changed its place.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class RectTransform;
    friend class SceneObject;
    friend class Transform;

    static constexpr size_t kPassCount = 4;

    // Override these freely. A class that does not leaves the pass at its first frame, and costs nothing afterwards.
    virtual void Update() { Ignore(Pass::Update); }
    virtual void LateUpdate() { Ignore(Pass::LateUpdate); }
    virtual void OnGUI() { Ignore(Pass::Gui); }
    virtual void OnDrawGizmos() { Ignore(Pass::Gizmos); }

    // Makes whatever calls are due after a change of the object's or the component's state.
    void Settle();
    void Retire() override;
    void Invoke(void (Behaviour::*callback)());
    void JoinPasses();
    void Leave(Pass pass);
    void Ignore(Pass pass);

    static constexpr int kAbsent = -1;
    static constexpr int kIgnored = -2;
    std::array<int, kPassCount> mPlaceInPass{kAbsent, kAbsent, kAbsent, kAbsent};
    bool mEnabled = true;
    bool mAwake = false;
    bool mStarted = false;
    bool mRunning = false;
    bool mRetired = false;
    bool mHasRoutines = false;
};

// The base of a game's own components, as opposed to the engine's cameras, renderers and colliders.
class ScriptComponent : public Behaviour {};

}  // namespace Engine
