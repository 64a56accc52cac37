/*
 * Runs a set of effect players as one effect with a common life, size and place. Play starts the
 * players, Update follows the target, counts the life and steps the players, and End stops them.
 * Stop, Dispose and EndLife all go through End, where mIsOver keeps the players from being stopped
 * twice for one play. EndLife also calls the finish callback.
 */
#include "orvik/world/effects/FXController.h"

#include "orvik/core/GHelper.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/MathX.h"
#include "orvik/resources/ResourceMgr.h"

namespace Orvik {

const RegisterComponents<FXController> kFXController;

void FXController::Describe(Fields<FXController>& fields) {
    using Self = FXController;
    fields.Base<BaseController>();
    fields("IsStatic", &Self::IsStatic)("IsPlayOnStart", &Self::IsPlayOnStart)("IsPlayOnActive", &Self::IsPlayOnActive);
    fields("Life", &Self::Life)("IngoreTimeScale", &Self::IngoreTimeScale)("AutoDispose", &Self::AutoDispose);
    fields("EffectDataSet", &Self::EffectDataSet)("LockEuler", &Self::LockEuler);
    fields.Call("Dispose", &Self::Dispose).Call("Resize", &Self::Resize);
}

void FXController::Play() {
    mCurrentRuntime = 0;
    mIsOver = false;
    mIsPlaying = true;
    SetObjectActive(true);
    for (BaseEffect* player : ListBaseFXEffect()) player->Play();
    // A hidden parent can keep the object inactive even now. The time scale was already borrowed
    // when the players started, and no Update would come to end them.
    if (!IsActiveAndEnabled()) GiveBackTimeScale();
}

void FXController::Play(Vector3 startPos, Vector3 startEuler, DelegateMethod eventFinish) {
    SetPosition(startPos);
    SetEuler(startEuler);
    SetLifeOverEvent(std::move(eventFinish));
    Play();
}

void FXController::Stop() {
    End();
    // A negative Life means that the effect has no end of its own. Stop then only hides it, even
    // with AutoDispose.
    if (AutoDispose && Life >= 0) return Dispose();
    SetObjectActive(false);
}

void FXController::Reset() {
    mEventLifeOver = nullptr;
    mCurrentRuntime = 0;
    Resize(1);
    for (BaseEffect* player : ListBaseFXEffect()) player->Reset();
}

void FXController::Dispose() {
    // The players are stopped before they are disposed of, and the object is handed to ResourceMgr
    // last, once nothing here needs it.
    End();
    mEventLifeOver = nullptr;
    mFollowTarget = nullptr;
    for (BaseEffect* player : ListBaseFXEffect()) player->Dispose();
    ResourceMgr::GetInstance().Recover(&sceneObject());
}

void FXController::Resize(float tsize) {
    // NaN, infinity and negative sizes are ignored.
    if (!std::isfinite(tsize) || tsize < 0 || tsize == mSize) return;
    // Dividing by the present size gives the scale at size 1, including changes made from outside:
    // a scale of 3 at size 2 gives 1.5, and Resize(4) then sets 6. At size 0 nothing can be
    // derived, so the last unit scale stays.
    if (mSize != 0) mUnitScale = transform().LocalScale() / mSize;
    SetScale(mUnitScale * tsize);
    mSize = tsize;
    for (BaseEffect* player : ListBaseFXEffect()) player->Resize(tsize);
}

void FXController::fixObjectSize() {
    Resize(MathX::VectorScaleSize(transform().LocalScale()));
}

void FXController::SetParent(SceneObject& parent, Vector3 localposition) {
    transform().SetParent(&parent.transform());
    SetLocalPosition(localposition);
}

void FXController::SetFollowTarget(SceneObject* target, Vector3 offset, bool followEuler) {
    if (target) SetPosition(target->transform().Position() + offset);
    mFollowTarget = target;
    mFollowOffset = offset;
    mFollowEuler = followEuler;
}

BaseEffect* FXController::GetFX(const std::string& fxname) {
    for (BaseEffect* player : ListBaseFXEffect()) {
        if (player->name == fxname) return player;
    }
    return nullptr;
}

void FXController::OnEnable() {
    if (IsPlayOnActive) Play();
}

void FXController::Start() {
    // An effect that is already playing, through OnEnable or a direct call, is not started over.
    if (IsPlayOnStart && !mIsPlaying) Play();
}

void FXController::Update() {
    if (mIsOver) return;
    // This comes before Follow, so that a followed rotation wins over the lock.
    if (LockEuler) SetEuler({});
    if (mFollowTarget) {
        Follow();
        if (!mFollowTarget->IsActiveInHierarchy()) return Stop();
    }

    const float scaled = GameTimeMgr::DeltaTime(), unscaled = GameTimeMgr::UnscaleDeltaTime();
    if (Life >= 0) {
        mCurrentRuntime += IngoreTimeScale ? unscaled : scaled;
        // The frame that reaches Life ends the effect without stepping the players, so with a Life
        // of 0 Update never runs them.
        if (mCurrentRuntime >= Life) return EndLife();
    }
    for (BaseEffect* player : ListBaseFXEffect()) player->Run(scaled, unscaled);
}

// An effect that is hidden or destroyed may never come to its end, and must not leave the game slowed.
void FXController::GiveBackTimeScale() {
    for (FX_TimeScale* player : EffectDataSet.timeScales) player->GiveBack();
}

void FXController::Follow() {
    const Transform& target = mFollowTarget->transform();
    SetPosition(target.Position() + mFollowOffset);
    if (mFollowEuler) transform().SetRotation(target.Rotation());
}

void FXController::EndLife() {
    // Ending first sets mIsOver, by which the check after the callback can tell whether the effect
    // was played again.
    End();
    // The callback is taken out before it is called, so that a new one set by a replay is not
    // lost.
    GHelper::SafeCallDelegateMethod(std::exchange(mEventLifeOver, {}), {});
    // The callback may have destroyed the effect or played it again.
    if (!IsAlive() || !mIsOver) return;
    AutoDispose ? Dispose() : SetObjectActive(false);
}

void FXController::End() {
    // The flag is set before the players stop, so a nested call returns at once.
    if (std::exchange(mIsOver, true)) return;
    mIsPlaying = false;
    for (BaseEffect* player : ListBaseFXEffect()) player->Stop();
}

}  // namespace Orvik
