#pragma once

#include "orvik/core/InterfaceCollecter.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

// The root component, through which the engine drives the framework. It registers the managers, starts the start-up
// sequence (both come from Ports), and then runs every frame:
//
//   the runners, the callback queue, (the engine's routines), the late runners, the GUI drawers.
//
// The runners get the previous frame's times and the late runners this frame's. A runner's error ends that frame's
// pass, the queue included.
class GameMain : public ScriptComponent {
public:
    static void Describe(Fields<GameMain>& fields);

    // Null until the component has been created.
    static GameMain* Instance();
    static SceneObject* Root();
    static Transform* RootTransform();

    static RunableCollection& Runables();
    static RunableCollection& LateRunables();
    static GUIDrawableCollection& GUIDrawables();

    // For the routines of whatever is not a component. The first step runs inside the call.
    static RoutineHandle AddRoutine(Routine routine);
    static bool RemoveRoutine(const RoutineHandle& routine);

    // Any thread may call this. `method` is called once, with nothing, on the main thread.
    static void AddDelegateCallMethod(DelegateMethod method);

    // Gives the memory that has been freed back to the system.
    static void CollectGarbage();

    // Where the phone's application side delivers its text messages.
    void SDKEventMsgReceiver(const std::string& msg);

    ManagerCollection Managers;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDrawGizmos() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Orvik
