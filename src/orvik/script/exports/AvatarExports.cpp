/*
 * Makes the avatar controller, its parts and the UIModel widget usable from scripts as classes of
 * the orvik module. Each Export function describes one class as a chain of entries that pair a C++
 * member with the name scripts use, and kAvatars runs these functions when it is handed the
 * modules. The compiler checks the C++ side of an entry but not the string, so renaming a string
 * breaks the scripts that use it without an error here. Where scripts may leave out trailing
 * arguments of a play method, the Start template fills them in.
 */
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/world/avatar/AvatarController.h"
#include "orvik/world/avatar/UIModel.h"

namespace Orvik {
namespace {

using Name = const std::string&;

// Adapts a method of AvatarAction for scripts by filling in its trailing arguments: an empty
// activeClipEvent becomes false and an empty eventFinish a null delegate. With AvatarAction::Play
// as the template argument, the name "run" and two empty optionals end in self.Play("run", false,
// nullptr). Taking the method as a template argument gives each one its own plain function, which
// can in turn be a template argument of Method. The parentheses round self.*Play are needed, since
// a call binds tighter than the .* operator.
template <auto Play>
void Start(AvatarAction& self, Name name, std::optional<bool> activeClipEvent,
           const std::optional<DelegateMethod>& eventFinish) {
    (self.*Play)(name, activeClipEvent.value_or(false), eventFinish.value_or(nullptr));
}

// AvatarController gets no New entry, so this export offers scripts no constructor; LoadAvatar is
// its one static function, bound to the class and not to an instance. The parts, such as Capsule,
// Motion and Actions, are properties with a getter alone, so a script works with the part it gets
// back and can't put another in its place through them.
void ExportAvatarController(const Module& module) {
    using Avatar = AvatarController;
    // Two properties write through methods whose names don't match their getters. Assigning
    // IsActive runs Display, the same function as the Display method, so it may do more than set a
    // flag. Assigning AttachedController runs StoreAttachedController, while the
    // SetAttachedController method is a separate function, so don't take one for the other.
    module.Class<Avatar, ScriptComponent>("AvatarController")
        .Static<&Avatar::LoadAvatar>("LoadAvatar")
        .Method<&Avatar::Resize>("Resize")
        .Method<&Avatar::MarkRefresh>("MarkRefresh")
        .Method<&Avatar::DisplayModel>("DisplayModel")
        .Method<&Avatar::Display>("Display")
        .Method<&Avatar::Reset>("Reset")
        .Method<&Avatar::SetAttachedController>("SetAttachedController")
        .Method<&Avatar::SetChild>("SetChild")
        .Method<&Avatar::SetParent>("SetParent")
        .Method<&Avatar::SetLayer>("SetLayer")
        .Property<&Avatar::IsActive, &Avatar::Display>("IsActive")
        .Property<&Avatar::AttachedController, &Avatar::StoreAttachedController>("AttachedController")
        .Property<&Avatar::IsDisplay>("IsDisplay")
        .Property<&Avatar::Capsule>("Capsule")
        .Property<&Avatar::Motion>("Motion")
        .Property<&Avatar::Actions>("Actions")
        .Property<&Avatar::Render>("Render")
        .Property<&Avatar::MarkPoints>("MarkPoints")
        .Property<&Avatar::ModelObject>("ModelObject")
        .Property<&Avatar::AvatarObject>("AvatarObject")
        .Property<&Avatar::ModelTrans>("ModelTrans")
        .Property<&Avatar::AvatarTrans>("AvatarTrans")
        .Property<&Avatar::Size>("Size")
        .Property<&Avatar::Height>("Height")
        .Property<&Avatar::TopPoint>("TopPoint")
        .Property<&Avatar::PosPoint>("PosPoint")
        .Property<&Avatar::FocusPoint>("FocusPoint")
        .Property<&Avatar::EulerPoint>("EulerPoint")
        .Property<&Avatar::BoundRange>("BoundRange")
        .Property<&Avatar::Forward>("Forward")
        .Property<&Avatar::Backward>("Backward")
        .Field<&Avatar::ParamID>("ParamID")
        .Field<&Avatar::refModelName>("refModelName");
}

// AvatarCapsule names no base class, unlike AvatarController, and New<>() lets scripts build one
// without arguments, which needs a default constructor. center, radius, height and boundRadius are
// bound as data members, so writing one runs no setter; TopHeight and CenterHeight have getters
// and no setter.
void ExportAvatarCapsule(const Module& module) {
    using Capsule = AvatarCapsule;
    module.Class<Capsule>("AvatarCapsule")
        .New<>()
        .Method<&Capsule::OnAwake>("OnAwake")
        .Method<&Capsule::SetActive>("SetActive")
        .Method<&Capsule::Reset>("Reset")
        .Method<&Capsule::Release>("Release")
        .Method<&Capsule::Resize>("Resize")
        .Method<&Capsule::Copy>("Copy")
        .Property<&Capsule::TopHeight>("TopHeight")
        .Property<&Capsule::CenterHeight>("CenterHeight")
        .Property<&Capsule::ColliderCapsule>("ColliderCapsule")
        .Field<&Capsule::center>("center")
        .Field<&Capsule::radius>("radius")
        .Field<&Capsule::height>("height")
        .Field<&Capsule::boundRadius>("boundRadius");
}

// AddWidget is overloaded, so &Points::AddWidget alone would be ambiguous, and Pick names the
// parameter types of the wanted version. The three versions share one script name and differ in
// their arguments: three strings fit the first, an object and two strings the second, an object
// and one string the third. If one of these C++ signatures changes, its Pick list must change too.
void ExportAvatarMarkPoint(const Module& module) {
    using Points = AvatarMarkPoint;
    module.Class<Points>("AvatarMarkPoint")
        .New<>()
        .Method<&Points::OnAwake>("OnAwake")
        .Method<&Points::Find>("Find")
        .Method<&Points::CheckExist>("CheckExist")
        .Method<&Points::GetLocalPosition>("GetLocalPosition")
        .Method<&Points::GetPosition>("GetPosition")
        .Method<&Points::GetEuler>("GetEuler")
        .Method<Pick<Name, Name, Name>(&Points::AddWidget)>("AddWidget")
        .Method<Pick<SceneObject*, Name, Name>(&Points::AddWidget)>("AddWidget")
        .Method<Pick<SceneObject*, Name>(&Points::AddWidget)>("AddWidget")
        .Method<&Points::RemoveWidget>("RemoveWidget")
        .Method<&Points::ClearWidgets>("ClearWidgets")
        .Method<&Points::Reset>("Reset")
        .Method<&Points::Release>("Release")
        .Field<&Points::ListMarkPoint>("ListMarkPoint");
}

// SetPathPointChangeEvent, SetMapPointChangeEvent and SetMoveStateChangeEvent each have a matching
// Has property without a setter, so scripts change an event through the method and not by
// assigning the property.
void ExportAvatarMotion(const Module& module) {
    using Motion = AvatarMotion;
    // DistanceBounds and ClampAngleBounds are the two properties here with a setter. IsActive is a
    // data member, so assigning it runs no code of the class, whereas assigning IsActive of
    // AvatarController calls Display. UseAction can be reached both ways, as a member and through
    // SetUseAction, and a write to the member bypasses whatever that method does.
    module.Class<Motion>("AvatarMotion")
        .New<>()
        .Method<&Motion::OnAwake>("OnAwake")
        .Method<&Motion::OnUpdate>("OnUpdate")
        .Method<&Motion::OnRefresh>("OnRefresh")
        .Method<&Motion::AddPathPoint>("AddPathPoint")
        .Method<&Motion::AddSubPathPoint>("AddSubPathPoint")
        .Method<&Motion::SetDestination>("SetDestination")
        .Method<&Motion::SetStay>("SetStay")
        .Method<&Motion::SetPathPointToEnd>("SetPathPointToEnd")
        .Method<&Motion::SetPosition>("SetPosition")
        .Method<&Motion::GetPathPoints>("GetPathPoints")
        .Method<&Motion::GetPathPointDistance>("GetPathPointDistance")
        .Method<&Motion::CopyMotionStateTo>("CopyMotionStateTo")
        .Method<&Motion::TurnToAngle>("TurnToAngle")
        .Method<&Motion::TurnToForward>("TurnToForward")
        .Method<&Motion::TurnToPoint>("TurnToPoint")
        .Method<&Motion::TurnFromTo>("TurnFromTo")
        .Method<&Motion::SetTurn>("SetTurn")
        .Method<&Motion::SetEuler>("SetEuler")
        .Method<&Motion::SetLockTurn>("SetLockTurn")
        .Method<&Motion::SetModelPosition>("SetModelPosition")
        .Method<&Motion::SetModelOffset>("SetModelOffset")
        .Method<&Motion::SetModelTracker>("SetModelTracker")
        .Method<&Motion::FollowTo>("FollowTo")
        .Method<&Motion::GetNearPosition>("GetNearPosition")
        .Method<&Motion::GetMeetPositon>("GetMeetPositon")
        .Method<&Motion::SetPathPointChangeEvent>("SetPathPointChangeEvent")
        .Method<&Motion::SetMapPointChangeEvent>("SetMapPointChangeEvent")
        .Method<&Motion::SetMoveStateChangeEvent>("SetMoveStateChangeEvent")
        .Method<&Motion::SetUseAction>("SetUseAction")
        .Method<&Motion::PlayMoveAction>("PlayMoveAction")
        .Method<&Motion::DispatchMoveStateChange>("DispatchMoveStateChange")
        .Method<&Motion::Reset>("Reset")
        .Method<&Motion::Release>("Release")
        .Property<&Motion::HasPathPointChangeEvent>("HasPathPointChangeEvent")
        .Property<&Motion::HasMapPointChangeEvent>("HasMapPointChangeEvent")
        .Property<&Motion::HasMoveStateChangeEvent>("HasMoveStateChangeEvent")
        .Property<&Motion::DistanceBounds, &Motion::SetDistanceBounds>("DistanceBounds")
        .Property<&Motion::ClampAngleBounds, &Motion::SetClampAngleBounds>("ClampAngleBounds")
        .Property<&Motion::CurrentDirectionPoint>("CurrentDirectionPoint")
        .Property<&Motion::CurrentMoveForward>("CurrentMoveForward")
        .Property<&Motion::HorizontalTurnAngle>("HorizontalTurnAngle")
        .Property<&Motion::IsTurnStop>("IsTurnStop")
        .Property<&Motion::IsMoveStop>("IsMoveStop")
        .Field<&Motion::IsActive>("IsActive")
        .Field<&Motion::SpeedTurn>("SpeedTurn")
        .Field<&Motion::SpeedMove>("SpeedMove")
        .Field<&Motion::VelocityAberrationRate>("VelocityAberrationRate")
        .Field<&Motion::PosState>("PosState")
        .Field<&Motion::UseStateTrack>("UseStateTrack")
        .Field<&Motion::NavTrackRate>("NavTrackRate")
        .Field<&Motion::FollowDistanceBounds>("FollowDistanceBounds")
        .Field<&Motion::UseAction>("UseAction");
}

// Three methods have two versions each. AddRender takes one Renderer or a vector of handles,
// followed by an int; SetTransparent takes a bool with or without a string; SetBounceColor takes
// one color or two before its float and string. A call with a color, 0.5 and a name therefore fits
// the first SetBounceColor, and one with a second color before the 0.5 fits the other.
void ExportAvatarRender(const Module& module) {
    using Render = AvatarRender;
    // LightVectorOnScene and LightVectorOnUI are static members, so there is one value of each for
    // the whole class, and a script that changes it does so for every AvatarRender. The Field
    // entries after them belong to a single instance.
    module.Class<Render>("AvatarRender")
        .New<>()
        .Method<&Render::OnAwake>("OnAwake")
        .Method<&Render::OnUpdate>("OnUpdate")
        .Method<&Render::OnRefresh>("OnRefresh")
        .Method<&Render::DisplayEffect>("DisplayEffect")
        .Method<Pick<Renderer*, int>(&Render::AddRender)>("AddRender")
        .Method<Pick<const std::vector<Handle<Renderer>>&, int>(&Render::AddRender)>("AddRender")
        .Method<&Render::RemoveRender>("RemoveRender")
        .Method<&Render::RemoveRenderBaseID>("RemoveRenderBaseID")
        .Method<&Render::GetMeshRender>("GetMeshRender")
        .Method<&Render::SetShader>("SetShader")
        .Method<&Render::SetTagShader>("SetTagShader")
        .Method<&Render::RevertShader>("RevertShader")
        .Method<&Render::SetGrey>("SetGrey")
        .Method<Pick<bool>(&Render::SetTransparent)>("SetTransparent")
        .Method<Pick<bool, Name>(&Render::SetTransparent)>("SetTransparent")
        .Method<&Render::SetColor>("SetColor")
        .Method<&Render::SetDarken>("SetDarken")
        .Method<&Render::SetValue>("SetValue")
        .Method<&Render::SetVector>("SetVector")
        .Method<&Render::SetLightVector>("SetLightVector")
        .Method<&Render::SetRenderQueue>("SetRenderQueue")
        .Method<&Render::SetShaderLOD>("SetShaderLOD")
        .Method<&Render::SetDeafultTexture>("SetDeafultTexture")
        .Method<&Render::SetPresetTexture>("SetPresetTexture")
        .Method<&Render::SetTexture>("SetTexture")
        .Method<&Render::Display>("Display")
        .Method<Pick<Color, float, Name>(&Render::SetBounceColor)>("SetBounceColor")
        .Method<Pick<Color, Color, float, Name>(&Render::SetBounceColor)>("SetBounceColor")
        .Method<&Render::DisplayAffterImage>("DisplayAffterImage")
        .Method<&Render::DrawAffterImage>("DrawAffterImage")
        .Method<&Render::CreateModel>("CreateModel")
        .Method<&Render::Reset>("Reset")
        .Method<&Render::Release>("Release")
        .StaticField<&Render::LightVectorOnScene>("LightVectorOnScene")
        .StaticField<&Render::LightVectorOnUI>("LightVectorOnUI")
        .Field<&Render::DeafultTexture>("DeafultTexture")
        .Field<&Render::ListPresetTexture>("ListPresetTexture")
        .Field<&Render::PreferColor>("PreferColor")
        .Field<&Render::SourceShaderName>("SourceShaderName");
}

// Play and PlayToQueue go through Start, since both take a clip event flag and a finish callback
// that a script may leave out; the other methods are bound without such a wrapper.
// SetAnimatorController has two versions under one script name, one taking a string and one an
// AnimatorController pointer.
void ExportAvatarAction(const Module& module) {
    using Actions = AvatarAction;
    // A method bound through Start must have a single overload, since the compiler can't deduce an
    // auto template parameter from the address of an overloaded one. It must also accept a name, a
    // bool and a delegate, in that order.
    module.Class<Actions>("AvatarAction")
        .New<>()
        .Method<&Actions::OnAwake>("OnAwake")
        .Method<&Actions::OnUpdate>("OnUpdate")
        .Method<&Actions::Reset>("Reset")
        .Method<&Actions::Release>("Release")
        .Method<&Actions::MapActionToHash>("MapActionToHash")
        .Method<&Actions::ChangeActionMap>("ChangeActionMap")
        .Method<&Actions::GetAction>("GetAction")
        .Method<&Actions::CheckIfActionExist>("CheckIfActionExist")
        .Method<&Actions::AddAction>("AddAction")
        .Method<&Actions::GetActionClipParam>("GetActionClipParam")
        .Method<&Actions::GetClipSpeed>("GetClipSpeed")
        .Method<&Actions::GetActionLength>("GetActionLength")
        .Method<&Actions::GetClipLength>("GetClipLength")
        .Method<&Actions::GetCurrentActionLength>("GetCurrentActionLength")
        .Method<&Actions::GetClipEventTriggerLength>("GetClipEventTriggerLength")
        .Method<&Actions::CheckIfPlaying>("CheckIfPlaying")
        .Method<&Actions::CheckIfPlay>("CheckIfPlay")
        .Method<&Actions::CheckIfCurrentClip>("CheckIfCurrentClip")
        .Method<&Start<&Actions::Play>>("Play")
        .Method<&Start<&Actions::PlayToQueue>>("PlayToQueue")
        .Method<&Actions::AddToPlayQueue>("AddToPlayQueue")
        .Method<&Actions::ClearPlayQueue>("ClearPlayQueue")
        .Method<&Actions::Pause>("Pause")
        .Method<&Actions::Continue>("Continue")
        .Method<&Actions::Stop>("Stop")
        .Method<&Actions::SetAnimateFrameAt>("SetAnimateFrameAt")
        .Method<&Actions::PlayAnimator>("PlayAnimator")
        .Method<&Actions::CrossFadeAnimator>("CrossFadeAnimator")
        .Method<Pick<Name>(&Actions::SetAnimatorController)>("SetAnimatorController")
        .Method<Pick<AnimatorController*>(&Actions::SetAnimatorController)>("SetAnimatorController")
        .Method<&Actions::SetAnimationCullType>("SetAnimationCullType")
        .Property<&Actions::CurrenmAction>("CurrenmAction")
        .Field<&Actions::IsActive>("IsActive")
        .Field<&Actions::ListActions>("ListActions");
}

// UIModel starts from Widget, a helper shared with other widgets, and not from module.Class, and
// then adds its own entries to what the helper returns. SetAlpha and SetColor each have a version
// with one argument and one with three, so the count tells them apart: a color alone fits the
// first SetColor, a color with a float and a bool the second.
void ExportUIModel(const Module& module) {
    // Scripts know the update key as mUpdateKey, though it is bound as a property that reads
    // UpdateKey and writes through SetUpdateKey. The drag and click settings, such as speedRotate,
    // are data members and run no setter when written.
    Widget<UIModel, ScriptComponent>(module, "UIModel")
        .Method<&UIModel::SetModel>("SetModel")
        .Method<&UIModel::GetModel>("GetModel")
        .Method<&UIModel::GetAvatarController>("GetAvatarController")
        .Method<&UIModel::OnReset>("OnReset")
        .Method<&UIModel::Clear>("Clear")
        .Method<&UIModel::PlayAnimation>("PlayAnimation")
        .Method<&UIModel::SetEuler>("SetEuler")
        .Method<&UIModel::SetGrey>("SetGrey")
        .Method<Pick<float>(&UIModel::SetAlpha)>("SetAlpha")
        .Method<Pick<float, float, bool>(&UIModel::SetAlpha)>("SetAlpha")
        .Method<Pick<Color>(&UIModel::SetColor)>("SetColor")
        .Method<Pick<Color, float, bool>(&UIModel::SetColor)>("SetColor")
        .Field<&UIModel::EventKey>("EventKey")
        .Field<&UIModel::UseClickAnimation>("UseClickAnimation")
        .Field<&UIModel::ClickAnimation>("ClickAnimation")
        .Field<&UIModel::canDragRotate>("canDragRotate")
        .Field<&UIModel::speedRotate>("speedRotate")
        .Field<&UIModel::deadZoomClick>("deadZoomClick")
        .Field<&UIModel::AvatarCenter>("AvatarCenter")
        .Property<&UIModel::UpdateKey, &UIModel::SetUpdateKey>("mUpdateKey");
}

// No class here names another of this file as its base, so inheritance puts no order on these
// calls. A new Export function has no effect until it is called from this lambda.
const Exports kAvatars([](const ScriptModules& modules) {
    ExportAvatarController(modules.orvik);
    ExportAvatarCapsule(modules.orvik);
    ExportAvatarMarkPoint(modules.orvik);
    ExportAvatarMotion(modules.orvik);
    ExportAvatarRender(modules.orvik);
    ExportAvatarAction(modules.orvik);
    ExportUIModel(modules.orvik);
});

}  // namespace
}  // namespace Orvik
