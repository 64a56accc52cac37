/*
 * Holds the framework's runner and drawer lists, its callback queue and the handle to the root
 * component in one shared state, and forwards the engine's callbacks to them. Awake claims the
 * instance and registers the managers, and Start launches the start-up routine. The queue is the
 * part guarded by a lock, and so the way in for other threads.
 */
#include "orvik/core/GameMain.h"

#include <malloc.h>

#include <mutex>

#include "orvik/core/GHelper.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

const RegisterComponents<GameMain> kGameMain;

struct State {
    Handle<GameMain> instance;
    RunableCollection runables;
    RunableCollection lateRunables;
    GUIDrawableCollection drawables;
    std::mutex queueLock;
    std::vector<DelegateMethod> queue;
};

// Never destroyed, so it stays usable while other statics are torn down at exit. It is made during
// static initialisation, so static initialisers in other source files must not rely on it.
State& state = *new State;

// Swaps the queue out under the lock and lets the caller run it unlocked. A callback may thus
// queue another without deadlock, and that one waits for the next frame.
std::vector<DelegateMethod> TakeQueue() {
    const std::scoped_lock locked(state.queueLock);
    return std::exchange(state.queue, {});
}

}  // namespace

void GameMain::Describe(Fields<GameMain>& fields) {
    fields.Base<ScriptComponent>().Call("SDKEventMsgReceiver", &GameMain::SDKEventMsgReceiver);
}

GameMain* GameMain::Instance() {
    return state.instance;
}

SceneObject* GameMain::Root() {
    return state.instance ? &state.instance->sceneObject() : nullptr;
}

Transform* GameMain::RootTransform() {
    return state.instance ? &state.instance->transform() : nullptr;
}

RunableCollection& GameMain::Runables() {
    return state.runables;
}

RunableCollection& GameMain::LateRunables() {
    return state.lateRunables;
}

GUIDrawableCollection& GameMain::GUIDrawables() {
    return state.drawables;
}

// Needs the instance, so it must not be called before Awake has set it.
RoutineHandle GameMain::AddRoutine(Routine routine) {
    return state.instance->StartRoutine(std::move(routine));
}

// Always gives true, even for an empty handle. DeviceInput::DoubleDown returns this as its own
// result.
bool GameMain::RemoveRoutine(const RoutineHandle& routine) {
    if (routine) routine->Stop();
    return true;
}

void GameMain::AddDelegateCallMethod(DelegateMethod method) {
    const std::scoped_lock locked(state.queueLock);
    if (method) state.queue.push_back(std::move(method));
}

void GameMain::CollectGarbage() {
    malloc_trim(0);
}

void GameMain::SDKEventMsgReceiver(const std::string& msg) {
    MessageMgr::GetInstance().ReceiveExternalMessage(msg);
}

void GameMain::Awake() {
    // The first scene may be loaded again, but the framework starts once.
    if (state.instance) return Destroy();
    // Set before the managers are fetched, so that their constructors can already reach the root
    // and start routines.
    state.instance = this;
    sceneObject().SetPersistent(true);
    try {
        // An exception ends the loop: managers after the failing one are not added, but Awake
        // still returns normally.
        for (const Ports::ManagerGetter getInstance : Ports::Get().managers) Managers.Add(getInstance());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void GameMain::Start() {
    if (const auto startUp = Ports::Get().startUp) StartRoutine(startUp(*this));
}

void GameMain::Update() {
    // Both times are read before any runner runs, and the clock that refreshes them is itself a
    // runner.
    state.runables.Run(GameTimeMgr::DeltaTime(), GameTimeMgr::UnscaleDeltaTime());
    // Taken after the runners, so what they queue still runs in this frame. Each call is guarded,
    // so a logged error does not stop the rest.
    for (const DelegateMethod& method : TakeQueue()) GHelper::SafeCallDelegateMethod(method, {});
}

void GameMain::LateUpdate() {
    state.lateRunables.Run(GameTimeMgr::DeltaTime(), GameTimeMgr::UnscaleDeltaTime());
}

void GameMain::OnGUI() {
    state.drawables.OnDraw();
}

void GameMain::OnDrawGizmos() {
    state.drawables.OnDrawGizmos();
}

void GameMain::OnApplicationPause(bool paused) {
    Managers.OnApplicationPause(paused);
    if (paused) CollectGarbage();
}

void GameMain::OnApplicationQuit() {
    Managers.OnApplicationQuit();
}

}  // namespace Orvik
