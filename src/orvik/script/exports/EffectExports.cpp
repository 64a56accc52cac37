/*
 * Registers the effect manager, the effect controller and the battle station in the orvik script
 * module. A single namespace-scope Exports object holds a callback, and that callback runs three
 * functions in turn, each of which opens one class and chains its members onto the builder. The
 * manager class starts from the shared Manager template, while the other two name their base class
 * directly. Overloaded C++ methods are bound once per signature under the same script name.
 */
#include "orvik/script/exports/Manager.h"
#include "orvik/ui/Updatable.h"
#include "orvik/world/BattleStation.h"
#include "orvik/world/effects/FXController.h"
#include "orvik/world/effects/FXEffectMgr.h"

namespace Orvik {
namespace {

using Name = const std::string&;

void ExportFXEffectMgr(const Module& module) {
    using Mgr = FXEffectMgr;
    // Pick names the parameter types of one overload, because the address of an overloaded method
    // is ambiguous without them. Create with a name alone goes through a lambda instead: there it
    // is an ordinary C++ call, so overload resolution and default arguments apply, which a member
    // pointer can't offer.
    Manager<Mgr>(module, "FXEffectMgr")
        .Method<&Mgr::PreCreate>("PreCreate")
        .Method("Create", [](Mgr& self, Name name) { return self.Create(name); })
        .Method<Pick<Name, float>(&Mgr::Create)>("Create")
        .Method<Pick<Name, float, Vector3, Vector3>(&Mgr::Create)>("Create")
        .Method<&Mgr::PlayFXEffect>("PlayFXEffect")
        .Method<&Mgr::PlayFXEffectOnUI>("PlayFXEffectOnUI")
        .Method<&Mgr::PlayChainEfx>("PlayChainEfx")
        .Method<&Mgr::CreateChainLine>("CreateChainLine")
        .Method<Pick<FXController*, float>(&Mgr::AddToDelayList)>("AddToDelayList")
        .Method<Pick<float, Name, float, Vector3, Vector3, DelegateMethod>(&Mgr::AddToDelayList)>("AddToDelayList");
}

// Stands in for the method of the same name, taking the controller as its first parameter so that
// it can be bound like a member. The optionals let a caller leave out the last two arguments.
void SetFollowTarget(FXController& self, SceneObject* target, std::optional<Vector3> offset,
                     std::optional<bool> followEuler) {
    // With both optionals empty the method gets a default-constructed Vector3 and false; with just
    // an offset given, it gets that offset and still false.
    self.SetFollowTarget(target, offset.value_or(Vector3()), followEuler.value_or(false));
}

void ExportFXController(const Module& module) {
    using FX = FXController;
    // BaseController, the base named here, has its own members bound in MathExports.cpp. Play is
    // bound again for this class, in a form without arguments and one with two vectors and a
    // delegate.
    module.Class<FX, BaseController>("FXController")
        .Method<Pick<>(&FX::Play)>("Play")
        .Method<Pick<Vector3, Vector3, DelegateMethod>(&FX::Play)>("Play")
        .Method<&FX::Dispose>("Dispose")
        .Method<&FX::SetLifeOverEvent>("SetLifeOverEvent")
        .Method<&FX::SetDefaultEuler>("SetDefaultEuler")
        .Method<&FX::Resize>("Resize")
        .Method<&FX::fixObjectSize>("fixObjectSize")
        .Method<&FX::SetParent>("SetParent")
        .Method<&SetFollowTarget>("SetFollowTarget")
        .Method<&FX::GetFX>("GetFX")
        .Property<&FX::ListBaseFXEffect>("ListBaseFXEffect")
        .Property<&FX::IsPlaying>("IsPlaying")
        .Property<&FX::IsOver>("IsOver")
        .Property<&FX::Size>("Size")
        .Field<&FX::IsStatic>("IsStatic")
        .Field<&FX::IsPlayOnStart>("IsPlayOnStart")
        .Field<&FX::IsPlayOnActive>("IsPlayOnActive")
        .Field<&FX::Life>("Life")
        .Field<&FX::IngoreTimeScale>("IngoreTimeScale")
        .Field<&FX::AutoDispose>("AutoDispose")
        .Field<&FX::EffectDataSet>("EffectDataSet")
        .Field<&FX::LockEuler>("LockEuler");
}

void ExportBattleStation(const Module& module) {
    using Station = BattleStation;
    module.Class<Station, ScriptComponent>("BattleStation")
        .Method<&Station::SetPosition>("SetPosition")
        .Property<&Station::CenterPos>("CenterPos")
        .Property<&Station::CenterCampAPos>("CenterCampAPos")
        .Property<&Station::CenterCampBPos>("CenterCampBPos")
        .Property<&Station::CenterCampAEuler>("CenterCampAEuler")
        .Property<&Station::CenterCampBEuler>("CenterCampBEuler")
        .Property<&Station::CenterCampAForward>("CenterCampAForward")
        .Property<&Station::CenterCampBForward>("CenterCampBForward")
        .Method<&Station::GetPointCampAPos>("GetPointCampAPos")
        .Method<&Station::GetPointCampBPos>("GetPointCampBPos")
        .Method<&Station::GetPointCampAEuler>("GetPointCampAEuler")
        .Method<&Station::GetPointCampBEuler>("GetPointCampBEuler")
        .Method<&Station::GetPointCampAForward>("GetPointCampAForward")
        .Method<&Station::GetPointCampBForward>("GetPointCampBForward")
        .Method<&Station::GetPointViewCount>("GetPointViewCount")
        .Method<&Station::GetPointViewPos>("GetPointViewPos")
        .Method<&Station::GetPointViewEuler>("GetPointViewEuler");
}

const Exports kEffects([](const ScriptModules& modules) {
    ExportFXEffectMgr(modules.orvik);
    ExportFXController(modules.orvik);
    ExportBattleStation(modules.orvik);
});

}  // namespace
}  // namespace Orvik
