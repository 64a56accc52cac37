/*
 * Decides which callbacks a behaviour is due and which behaviours the per-frame passes visit.
 * Settle compares the state that should hold with the recorded one and makes the calls for the
 * difference. A component that runs for the first time waits among the newcomers until
 * StartNewcomers adds it to the passes and calls Start; one that has started before rejoins at
 * once.
 */
#include "platform/engine/scene/Behaviour.h"

#include "platform/engine/Log.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"

namespace Engine {
namespace {

// Whoever leaves a pass leaves a hole, so that leaving is cheap and safe during the walk.
struct PassList {
    // A member's index here is also kept in its mPlaceInPass, so that it can leave without a
    // search.
    std::vector<Behaviour*> members;
    bool hasHoles = false;
};

auto& passes = *new std::array<PassList, 4>;
auto& newcomers = *new std::vector<Handle<Behaviour>>;

}  // namespace

const RegisterComponents<Behaviour, ScriptComponent> kBehaviours;

void Behaviour::Describe(Fields<Behaviour>& fields) {
    fields.Base<Component>()("enabled", &Behaviour::mEnabled).Call("SetEnabled", &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
    // Before Awake only the flag changes; the Settle that wakes the component takes it into
    // account.
    if (std::exchange(mEnabled, enabled) != enabled && mAwake) Settle();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (mRetired || sceneObject().IsDestroyed()) return {};
    if (!sceneObject().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object \"" + Name() + "\"");
        return {};
    }
    // Set before the start, so that a StopAllRoutines from within the first step is not skipped.
    mHasRoutines = true;
    return RunningRoutine::Start(std::move(routine), *this);
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    if (routine) routine->Stop();
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(mHasRoutines, false)) RunningRoutine::StopAll(*this);
}

void Behaviour::RunPass(Pass pass) {
    static constexpr std::array callbacks{&Behaviour::Update, &Behaviour::LateUpdate, &Behaviour::OnGUI,
                                          &Behaviour::OnDrawGizmos};
    const auto which = static_cast<size_t>(pass);
    auto& [members, hasHoles] = passes[which];
    // The count is taken once, so whoever joins during the walk waits for the next pass. Indices
    // are used because joining may reallocate the list.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        if (members[i]) members[i]->Invoke(callbacks[which]);
    }

    if (!std::exchange(hasHoles, false)) return;
    std::erase(members, nullptr);
    // Closing holes shifts the members behind them: in [A, null, B], B moves from place 2 to 1.
    for (size_t i = 0; i < members.size(); ++i) members[i]->mPlaceInPass[which] = static_cast<int>(i);
}

void Behaviour::StartNewcomers() {
    // A Start may enable more.
    for (size_t i = 0; i < newcomers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Behaviour* newcomer = newcomers[i];
        // A component enabled, disabled and enabled again before its Start is listed twice, and
        // mStarted rejects the second entry. One that is disabled now gets listed again when it
        // next runs.
        if (!newcomer || !newcomer->mRunning || newcomer->mStarted) continue;
        newcomer->mStarted = true;
        // Joining precedes Start, so that a Start that disables its component finds places to
        // leave.
        newcomer->JoinPasses();
        newcomer->Invoke(&Behaviour::Start);
    }
    newcomers.clear();
}

void Behaviour::AnnouncePause(bool paused) {
    for (Behaviour* behaviour : Scene::FindAll<Behaviour>()) {
        if (behaviour && behaviour->mAwake) Log::Guard([&] { behaviour->OnApplicationPause(paused); });
    }
}

void Behaviour::AnnounceQuit() {
    for (Behaviour* behaviour : Scene::FindAll<Behaviour>()) {
        if (behaviour && behaviour->mAwake) behaviour->Invoke(&Behaviour::OnApplicationQuit);
    }
}

void Behaviour::Settle() {
    // Evaluated anew at each use, since Awake and stopped routines may change the answer.
    const auto isPresent = [this] { return !mRetired && sceneObject().IsActiveInHierarchy(); };
    if (isPresent() && !std::exchange(mAwake, true)) Invoke(&Behaviour::Awake);
    if (!isPresent()) StopAllRoutines();

    const bool shouldRun = isPresent() && mEnabled;
    // The flag changes before the callback, so a nested Settle sees the new state and no call is
    // made twice.
    if (std::exchange(mRunning, shouldRun) == shouldRun) return;
    if (!shouldRun) {
        for (size_t pass = 0; pass < kPassCount; ++pass) Leave(static_cast<Pass>(pass));
    } else if (mStarted) {
        JoinPasses();
    } else {
        newcomers.emplace_back(this);
    }
    Invoke(shouldRun ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::Retire() {
    // From here the component counts as absent, so Settle stops its routines and calls OnDisable,
    // if it was running, before OnDestroy.
    mRetired = true;
    Settle();
    if (mAwake) Invoke(&Behaviour::OnDestroy);
}

void Behaviour::Invoke(void (Behaviour::*callback)()) {
    Log::Guard([&] { (this->*callback)(); });
}

void Behaviour::JoinPasses() {
    for (size_t pass = 0; pass < kPassCount; ++pass) {
        // Skips kIgnored too, so a pass that was once ignored is not joined again.
        if (mPlaceInPass[pass] != kAbsent) continue;
        mPlaceInPass[pass] = static_cast<int>(passes[pass].members.size());
        passes[pass].members.push_back(this);
    }
}

void Behaviour::Leave(Pass pass) {
    const auto which = static_cast<size_t>(pass);
    if (mPlaceInPass[which] < 0) return;
    passes[which].members[static_cast<size_t>(std::exchange(mPlaceInPass[which], kAbsent))] = nullptr;
    passes[which].hasHoles = true;
}

void Behaviour::Ignore(Pass pass) {
    Leave(pass);
    mPlaceInPass[static_cast<size_t>(pass)] = kIgnored;
}

}  // namespace Engine
