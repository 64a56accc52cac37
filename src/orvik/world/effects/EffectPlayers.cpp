/*
 * Puts animations, particles, the time scale, lines and sounds under the hooks of BaseEffect.
 * Animations and particles act when the effect is played or stopped, lines and sounds in onRun and
 * so after the delay, and the time scale in all three. The FX_TimeScale players share the
 * borrowers list, through which overlapping players pass on the scale that was there before them.
 */
#include "orvik/world/effects/EffectPlayers.h"

#include "orvik/core/GameTimeMgr.h"
#include "orvik/resources/AudioMgr.h"

namespace Orvik {
namespace {

// Those who hold the time scale, in the order in which they took it.
auto& borrowers = *new std::vector<Handle<FX_TimeScale>>;

}  // namespace

void FX_AnimationPlayer::Describe(Fields<FX_AnimationPlayer>& fields) {
    fields.Base<BaseEffect>()("animation", &FX_AnimationPlayer::animation);
}

void FX_AnimationPlayer::onPlaying() {
    for (Animation* component : animation) {
        if (component) component->Play();
    }
}

void FX_AnimationPlayer::onStop() {
    for (Animation* component : animation) {
        if (component) component->Stop();
    }
}

void FX_ParticlePlayer::Describe(Fields<FX_ParticlePlayer>& fields) {
    fields.Base<BaseEffect>()("Particles", &FX_ParticlePlayer::Particles);
}

void FX_ParticlePlayer::onResize(float size) {
    // As mSize starts at 1, a first call with 1 returns here and leaves the authored scale alone.
    if (std::exchange(mSize, size) == size) return;
    for (ParticleSystem* system : Particles) {
        if (system) system->transform().SetLocalScale(Vector3(size));
    }
}

void FX_ParticlePlayer::onPlaying() {
    for (ParticleSystem* system : Particles) {
        if (!system) continue;
        system->SetTime(0);
        system->Play();
    }
}

void FX_ParticlePlayer::onStop() {
    for (ParticleSystem* system : Particles) {
        if (system) system->Stop();
    }
}

void FX_TimeScale::Describe(Fields<FX_TimeScale>& fields) {
    fields.Base<BaseEffect>()("curve", &FX_TimeScale::curve);
}

void FX_TimeScale::Borrow() {
    // onRun comes here at every step. Recording again would take the player's own curve value for
    // the scale to restore.
    if (mSourceTimeScale) return;
    mSourceTimeScale = GameTimeMgr::TimeScale();
    borrowers.emplace_back(this);
}

// Say A records 1 and sets 0.5, and B then records 0.5. If A gives back first, B inherits the 1
// and restores it later. If B goes first, the scale returns to 0.5 and A restores the 1.
void FX_TimeScale::GiveBack() {
    if (!mSourceTimeScale) return;
    // Null handles go first, because the follower found below is dereferenced.
    std::erase_if(borrowers, [](const FX_TimeScale* player) { return !player; });
    // A recorded scale means that this player is in the list. The erase returns the one that
    // borrowed right after it.
    const auto next = borrowers.erase(std::ranges::find(borrowers, this, &Handle<FX_TimeScale>::Get));
    if (next == borrowers.end()) {
        GameTimeMgr::SetTimeScale(*mSourceTimeScale);
    } else {
        // What that one found was this one's doing.
        (*next)->mSourceTimeScale = mSourceTimeScale;
    }
    mSourceTimeScale.reset();
}

void FX_TimeScale::onRun(float progress) {
    // GiveBack may have been called since onPlaying, so the present scale has to be recorded
    // before it is overwritten.
    Borrow();
    GameTimeMgr::SetTimeScale(curve.Evaluate(progress));
}

void FX_Chain::Describe(Fields<FX_Chain>& fields) {
    fields.Base<BaseEffect>();
    fields("Chains", &FX_Chain::Chains)("HeadPoint", &FX_Chain::HeadPoint)("TailPoint", &FX_Chain::TailPoint);
}

void FX_Chain::SetChain(Vector3 from, Vector3 to) {
    for (LineRenderer* line : Chains) {
        if (!line) continue;
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
    if (HeadPoint) HeadPoint->SetPosition(from);
    if (TailPoint) TailPoint->SetPosition(to);
}

void FX_Chain::SetChain(SceneObject* head, SceneObject* tail) {
    mTHead = head;
    mTTail = tail;
}

void FX_Chain::onRun(float /*progress*/) {
    // With either object missing, the lines keep the points they had.
    if (!mTHead || !mTTail) return;
    SetChain(mTHead->transform().Position() + mTOffsetHead, mTTail->transform().Position() + mTOffsetTail);
}

void FX_Sound::Describe(Fields<FX_Sound>& fields) {
    fields.Base<BaseEffect>()("Sound", &FX_Sound::Sound);
}

void FX_Sound::onRun(float /*progress*/) {
    // Only the first step after onPlaying finds the flag unset.
    if (!std::exchange(misPlayed, true)) AudioMgr::GetInstance().BatchPlay(Sound);
}

}  // namespace Orvik
