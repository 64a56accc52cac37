/*
 * Exports the map, its navigation, the camera and joystick controllers, ray casting and lighting
 * to scripts. Each class has one function that opens it in the module it is given and chains its
 * members on, and kWorld holds the function that calls them in turn. Components are opened with
 * module.Class on ScriptComponent, and managers through the Manager helper. Almost everything is a
 * direct member pointer; the two lambdas in the camera controller adapt calls whose script form
 * differs from the C++ one.
 */
#include "orvik/script/exports/Manager.h"
#include "orvik/world/LightMgr.h"
#include "orvik/world/avatar/AvatarController.h"
#include "orvik/world/camera/JoystickController.h"
#include "orvik/world/camera/MapCameraController.h"
#include "orvik/world/camera/RayCastMgr.h"
#include "orvik/world/map/ASNavigationMgr.h"
#include "platform/binding/HitRecord.h"

namespace Orvik {
namespace {

// Points come in three kinds: world, map and AStar. The six conversions cover both directions
// between each two of them, and there is a walkable check for each kind, so a script has to call
// the one that matches the point it holds. When a conversion is added or renamed, keep the set
// complete, or scripts have to chain two calls for one step.
void ExportSceneMap(const Module& module) {
    // Spellings such as CmaeraSize, MapBackgroud and UpdateMapBackGroudPos are the same in the
    // member and in the string. Scripts find a member by the string, so correcting one there
    // breaks the scripts that use it. Slope is a property with one accessor, and its change goes
    // through the method SetSlope, whereas entries made with Field point straight at the data
    // member.
    module.Class<SceneMap, ScriptComponent>("SceneMap")
        .Method<&SceneMap::OnStart>("OnStart")
        .Method<&SceneMap::ReadMapGridData>("ReadMapGridData")
        .Method<&SceneMap::OnReset>("OnReset")
        .Method<&SceneMap::SetSlope>("SetSlope")
        .Method<&SceneMap::WorldToMapPoint>("WorldToMapPoint")
        .Method<&SceneMap::MapToWorldPoint>("MapToWorldPoint")
        .Method<&SceneMap::MapToAStarPoint>("MapToAStarPoint")
        .Method<&SceneMap::WorldToAStarPoint>("WorldToAStarPoint")
        .Method<&SceneMap::AStarToMapPoint>("AStarToMapPoint")
        .Method<&SceneMap::AStarToWorldPoint>("AStarToWorldPoint")
        .Method<&SceneMap::CheckAStarPointWalkable>("CheckAStarPointWalkable")
        .Method<&SceneMap::CheckMapPointWalkable>("CheckMapPointWalkable")
        .Method<&SceneMap::CheckWorldPointWalkable>("CheckWorldPointWalkable")
        .Method<&SceneMap::GetMapGridState>("GetMapGridState")
        .Method<&SceneMap::GetMapGridStateInWorld>("GetMapGridStateInWorld")
        .Method<&SceneMap::FindPathPoint>("FindPathPoint")
        .Method<&SceneMap::GetReasonablePointNearby>("GetReasonablePointNearby")
        .Method<&SceneMap::UpdateMapRender>("UpdateMapRender")
        .Method<&SceneMap::UpdateMapBackGroudPos>("UpdateMapBackGroudPos")
        .Method<&SceneMap::SetActive>("SetActive")
        .Method<&SceneMap::DisplayEffect>("DisplayEffect")
        .Property<&SceneMap::CullMapSize>("CullMapSize")
        .Property<&SceneMap::WorldMapSize>("WorldMapSize")
        .Property<&SceneMap::CullWorldMapSize>("CullWorldMapSize")
        .Property<&SceneMap::Slope>("Slope")
        .Property<&SceneMap::GridWidth>("GridWidth")
        .Property<&SceneMap::GridHeight>("GridHeight")
        .Field<&SceneMap::CmaeraSize>("CmaeraSize")
        .Field<&SceneMap::MaxPixelSize>("MaxPixelSize")
        .Field<&SceneMap::MapPixelSize>("MapPixelSize")
        .Field<&SceneMap::Horizon>("Horizon")
        .Field<&SceneMap::ScreenPixelSize>("ScreenPixelSize")
        .Field<&SceneMap::MapSize>("MapSize")
        .Field<&SceneMap::DirectDisCull>("DirectDisCull")
        .Field<&SceneMap::ASGridSize>("ASGridSize")
        .Field<&SceneMap::MapSmall>("MapSmall")
        .Field<&SceneMap::MapCollider>("MapCollider")
        .Field<&SceneMap::MapBackgroud>("MapBackgroud")
        .Field<&SceneMap::MapBackGroudLimit>("MapBackGroudLimit")
        .Field<&SceneMap::CullWorldMapFactor>("CullWorldMapFactor")
        .Field<&SceneMap::MapGrid>("MapGrid")
        .Field<&SceneMap::ListMapTextureName>("ListMapTextureName")
        .Field<&SceneMap::SerializeMapGridData>("SerializeMapGridData")
        .Field<&SceneMap::ListMapEfxName>("ListMapEfxName");
}

// The alias keeps the member pointers short. It has no effect on the exported name, which comes
// from the string alone.
void ExportASNavigationMgr(const Module& module) {
    using Mgr = ASNavigationMgr;
    // TarckAvatarMotion is spelled this way in the class too, and scripts have to call it so.
    Manager<Mgr>(module, "ASNavigationMgr")
        .Method<&Mgr::SetSceneMap>("SetSceneMap")
        .Method<&Mgr::DriveAvatarFromTo>("DriveAvatarFromTo")
        .Method<&Mgr::DriveAvatarToTarget>("DriveAvatarToTarget")
        .Method<&Mgr::DriveAvatarTo>("DriveAvatarTo")
        .Method<&Mgr::DriveAvatarOnMap>("DriveAvatarOnMap")
        .Method<&Mgr::TarckAvatarMotion>("TarckAvatarMotion");
}

// Two of the members need a lambda. SetTarget takes an optional flag, because a plain member
// pointer would not carry a default argument: a script that leaves useSmooth out gets false. The
// function checkInRange belongs to the class and not to an object, but it is registered as a
// method, so the lambda accepts the object and ignores it.
void ExportMapCameraController(const Module& module) {
    using Self = MapCameraController;
    // The two Static entries are called without an object and come first. CameraSize reads through
    // GetSize but writes through SetCameraSize, not through SetSize, which is a separate method; a
    // change to one setter therefore does not reach scripts that use the other. ViewWidth and
    // ViewHight have one accessor each.
    module.Class<Self, ScriptComponent>("MapCameraController")
        .Static<&Self::CreateToMainCamera>("CreateToMainCamera")
        .Static<&Self::CreateToSceneObject>("CreateToSceneObject")
        .Method<&Self::SetSceneMap>("SetSceneMap")
        .Method("SetTarget", [](Self& self, SceneObject* target,
                                std::optional<bool> useSmooth) { self.SetTarget(target, useSmooth.value_or(false)); })
        .Method<&Self::SetActiveTarget>("SetActiveTarget")
        .Method<&Self::MoveTo>("MoveTo")
        .Method<&Self::SetPosition>("SetPosition")
        .Method<&Self::GetPosition>("GetPosition")
        .Method<&Self::GetSize>("GetSize")
        .Method<&Self::SetSize>("SetSize")
        .Method<&Self::CheckInViewRange>("CheckInViewRange")
        .Method("checkInRange", [](Self&, Vector3 range, Vector3 point) { return Self::checkInRange(range, point); })
        .Method<&Self::CalcPixelHeight>("CalcPixelHeight")
        .Method<&Self::CalcPixelWidth>("CalcPixelWidth")
        .Method<&Self::Shake>("Shake")
        .Method<&Self::SetMaskAplha>("SetMaskAplha")
        .Method<&Self::SetMaskColor>("SetMaskColor")
        .Method<&Self::ResetMaskSize>("ResetMaskSize")
        .Method<&Self::SetActive>("SetActive")
        .Method<&Self::SetCameraEnable>("SetCameraEnable")
        .Method<&Self::GetCamera>("GetCamera")
        .Property<&Self::GetSize, &Self::SetCameraSize>("CameraSize")
        .Property<&Self::ViewWidth>("ViewWidth")
        .Property<&Self::ViewHight>("ViewHight")
        .Field<&Self::Slope>("Slope")
        .Field<&Self::Smooth>("Smooth")
        .Field<&Self::TargetOffset>("TargetOffset")
        .Field<&Self::IsCheckBorder>("IsCheckBorder");
}

// A script can reach the three press events in two ways, through the SetEvent methods or directly
// as fields, so code in the setters does not run for an event that is assigned as a field.
void ExportJoystickController(const Module& module) {
    using Self = JoystickController;
    // IsActive is a property with a setter, so assigning it runs SetIsActive. IsPress and
    // VectorMove are given no setter. The tuning values at the end, from rect_limit to gravity,
    // are plain fields.
    module.Class<Self, ScriptComponent>("JoystickController")
        .Method<&Self::SetEventJoyPressDown>("SetEventJoyPressDown")
        .Method<&Self::SetEventJoyPressMove>("SetEventJoyPressMove")
        .Method<&Self::SetEventJoyPressUp>("SetEventJoyPressUp")
        .Method<&Self::SetJoyRoot>("SetJoyRoot")
        .Method<&Self::SetJoyPoint>("SetJoyPoint")
        .Method<&Self::SetUICamera>("SetUICamera")
        .Method<&Self::ReSet>("ReSet")
        .Method<&Self::callEvent>("callEvent")
        .Property<&Self::IsActive, &Self::SetIsActive>("IsActive")
        .Property<&Self::IsPress>("IsPress")
        .Property<&Self::VectorMove>("VectorMove")
        .Field<&Self::EventJoyPressDown>("EventJoyPressDown")
        .Field<&Self::EventJoyPressMove>("EventJoyPressMove")
        .Field<&Self::EventJoyPressUp>("EventJoyPressUp")
        .Field<&Self::rect_limit>("rect_limit")
        .Field<&Self::limtPointDistance>("limtPointDistance")
        .Field<&Self::deadZoom>("deadZoom")
        .Field<&Self::gravity>("gravity");
}

// IsActive is a plain field here, unlike the joystick's property of the same name: assigning it
// changes the value and calls nothing.
void ExportRayCastMgr(const Module& module) {
    Manager<RayCastMgr>(module, "RayCastMgr")
        .Method<&RayCastMgr::Reset>("Reset")
        .Method<&RayCastMgr::GetRayHitScreenPoint>("GetRayHitScreenPoint")
        .Method<&RayCastMgr::IsUIRayCast>("IsUIRayCast")
        .Field<&RayCastMgr::IsActive>("IsActive")
        .Field<&RayCastMgr::Distance>("Distance")
        .Field<&RayCastMgr::PressInterval>("PressInterval")
        .Field<&RayCastMgr::UsePress>("UsePress");
}

void ExportLightMgr(const Module& module) {
    // Only methods are added here, and each of them changes something; this function registers no
    // way to read the light back. SetLightPositon keeps the spelling of its member.
    Manager<LightMgr>(module, "LightMgr")
        .Method<&LightMgr::SetLightEuler>("SetLightEuler")
        .Method<&LightMgr::SetLightPositon>("SetLightPositon")
        .Method<&LightMgr::SetLightColor>("SetLightColor")
        .Method<&LightMgr::SetActive>("SetActive");
}

// The object is built during static initialization, and nothing else here refers to it:
// constructing it is what hands the function over. A new export function has to be called in this
// list, or its class never reaches the scripts.
const Exports kWorld([](const ScriptModules& modules) {
    // SceneMap goes first, ahead of the two classes that register a SetSceneMap method.
    ExportSceneMap(modules.orvik);
    ExportASNavigationMgr(modules.orvik);
    ExportMapCameraController(modules.orvik);
    ExportJoystickController(modules.orvik);
    ExportRayCastMgr(modules.orvik);
    ExportLightMgr(modules.orvik);
});

}  // namespace
}  // namespace Orvik
