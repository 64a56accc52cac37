/*
 * Turns a name into a ready effect: it loads the effect, wipes what an earlier user left on it,
 * then places it, plays it or holds it back for a delay. Each way of starting an effect by name
 * goes through the short Create, which gives null for the names that mean no effect, so callers
 * test the result before they use it. A delayed play runs as a routine that holds a handle to the
 * effect, and nothing about it is stored in the manager.
 */
#include "orvik/world/effects/FXEffectMgr.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/world/effects/FXController.h"

namespace Orvik {
namespace {

constexpr const char* kFallback = "Prefabs/efx/efx_null";

// Under the missing effect's name, so that the pool serves the next request for it.
FXController& LoadFallback(const std::string& efxName) {
    SceneObject& object = Require(As<SceneObject>(ResourceMgr::GetInstance().LoadFromResources(kFallback)));
    object.SetName(efxName);
    Debugger::Warn(fmt::format("FXController[{}] can not be load in ResourceMgr,use efx_default to instead", efxName));
    return Require(object.GetComponent<FXController>());
}

FXController* Load(const std::string& efxName) {
    if (efxName.empty() || efxName == "efx_null" || efxName == "null") return nullptr;
    auto* effect = ResourceMgr::GetInstance().LoadObjectComponent<FXController>(efxName);
    return effect ? effect : &LoadFallback(efxName);
}

FX_Chain* ChainOf(FXController* effect, const std::string& chainFxName) {
    // Null for a null effect, and also when the named player is not a chain, so callers need just
    // one test.
    return effect ? As<FX_Chain>(effect->GetFX(chainFxName)) : nullptr;
}

// Takes a handle and not a pointer, because the effect may be destroyed during the wait; the test
// after the delay then skips the play.
Routine routine_DelayPlay(Handle<FXController> effect, float delay) {
    co_await Seconds(delay);
    if (effect) effect->Play();
}

}  // namespace

FXEffectMgr& FXEffectMgr::GetInstance() {
    // Never deleted, so it stays usable while other static objects are being destroyed at exit.
    static auto& instance = *new FXEffectMgr;
    return instance;
}

void FXEffectMgr::PreCreate(const std::string& efxName) {
    // Loading and disposing at once is what fills the pool; the effect is neither reset nor played
    // here.
    if (FXController* effect = Load(efxName)) effect->Dispose();
}

FXController* FXEffectMgr::Create(const std::string& efxName, float size) {
    FXController* effect = Load(efxName);
    if (!effect) return nullptr;
    // Activation can start the effect by itself, so the old target, callback and clocks are
    // cleared after it. Reset puts the size back to 1, which is why Resize comes last: the other
    // way round, a requested size of 2 would end as 1.
    effect->SetObjectActive(true);
    effect->SetFollowTarget(nullptr);
    effect->Reset();
    effect->Resize(size);
    return effect;
}

FXController* FXEffectMgr::Create(const std::string& efxName, float size, Vector3 startPos, Vector3 startEuler) {
    FXController* effect = Create(efxName, size);
    if (!effect) return nullptr;
    effect->SetPosition(startPos);
    effect->SetEuler(startEuler);
    return effect;
}

void FXEffectMgr::PlayFXEffect(const std::string& efxName, float size, Vector3 startPos, Vector3 startEuler,
                               DelegateMethod eventFXOver) {
    if (FXController* effect = Create(efxName, size)) effect->Play(startPos, startEuler, std::move(eventFXOver));
}

void FXEffectMgr::PlayFXEffectOnUI(const std::string& efxName, IUIUpdatable* ui) {
    // Just the position is taken from the widget or the root; the effect keeps size 1, has no
    // rotation and does not follow the widget.
    const Transform& place = ui ? ui->Target().transform() : Require(GameUIMgr::UIRoot()).transform();
    PlayFXEffect(efxName, 1, place.Position(), {}, nullptr);
}

void FXEffectMgr::PlayChainEfx(const std::string& efxName, const std::string& chainFxName, float size, Vector3 form,
                               Vector3 to) {
    // Placed first, since moving the effect would take the chain's head and tail points along.
    FXController* effect = Create(efxName, size, form, {});
    if (FX_Chain* chain = ChainOf(effect, chainFxName)) chain->SetChain(form, to);
    if (effect) effect->Play();
}

FXController* FXEffectMgr::CreateChainLine(const std::string& efxName, const std::string& chainFxName,
                                           SceneObject* goFrom, SceneObject* goTo, Vector3 offHead, Vector3 offTail) {
    FXController* effect = Create(efxName);
    if (FX_Chain* chain = ChainOf(effect, chainFxName)) {
        // The ends are given as objects here, unlike the fixed points of PlayChainEfx. There is no
        // Play call either: the effect runs if coming active started it, and otherwise the caller
        // has to play it.
        chain->SetChain(goFrom, goTo);
        chain->SetTOffsetHead(offHead.x, offHead.y, offHead.z);
        chain->SetTOffsetTail(offTail.x, offTail.y, offTail.z);
    }
    return effect;
}

void FXEffectMgr::AddToDelayList(FXController* controller, float delay) {
    GameMain::AddRoutine(routine_DelayPlay(controller, delay));
}

void FXEffectMgr::AddToDelayList(float delay, const std::string& efxName, float size, Vector3 startPos,
                                 Vector3 startEuler, DelegateMethod eventFXOver) {
    FXController* effect = Create(efxName, size, startPos, startEuler);
    if (!effect) return;
    // Set after Create, whose Reset would have dropped the callback.
    effect->SetLifeOverEvent(std::move(eventFXOver));
    // Coming active, it began to play: it waits hidden, so that its one play and its life start when the delay ends.
    effect->SetObjectActive(false);
    AddToDelayList(effect, delay);
}

void FXEffectMgr::RecoverEfx(FXController* controller) {
    if (controller) ResourceMgr::GetInstance().Recover(&controller->sceneObject());
}

}  // namespace Orvik
