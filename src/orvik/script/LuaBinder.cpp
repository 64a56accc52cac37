/*
 * Fills a fresh interpreter with the classes that scripts may use. The constructors of the Exports
 * objects first collect area functions in one shared list, without touching an interpreter. Bind
 * then exports the own classes, declares the class names module by module, and runs the collected
 * functions so that each can add members to those modules. Linking comes last, after every area
 * has had its turn. The list is kept, so that a later state gets the same areas again.
 */
#include "orvik/script/LuaBinder.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Orvik {
namespace {

// The list is a local static, built at the first call. An Exports object may be constructed before
// the globals of this file are, and would otherwise append to a vector that does not exist yet.
std::vector<void (*)(const ScriptModules&)>& Areas() {
    static std::vector<void (*)(const ScriptModules&)> areas;
    return areas;
}

// clang-format off
void DeclareEngine(const Module& engine) {
    engine.Declare({
        "Component", "Transform", "RectTransform", "Material", "RigidBody", "Camera", "Behaviour", "ScriptComponent",
        "SceneObject", "Application", "Collider", "Time", "Texture", "Texture2D", "Renderer", "Screen", "BoxCollider",
        "MeshCollider", "SphereCollider", "CapsuleCollider", "QualitySettings", "RenderSettings"});
    engine.Open("UI").Declare({
        "Button", "Selectable", "InputField", "Text", "MaskableGraphic", "Graphic", "ScrollRect", "Slider", "Image",
        "RawImage", "Toggle", "ToggleGroup", "Dropdown"});
    // `InputField` is opened as a module under the name that was just declared as a class, which
    // nests the callback's constructor beneath that name instead of putting it beside the class.
    engine.Open("UI").Open("InputField").CallbackConstructors({"OnValidateInput"});
    engine.Open("EventSystem").Declare({"UIBehaviour"});
    engine.Open("Events").CallbackConstructors({"Action"});
    engine.Open("RectTransform").CallbackConstructors({"ReapplyDrivenProperties"});
    engine.Open("Camera").CallbackConstructors({"CameraCallback"});
    engine.Open("Application").CallbackConstructors({"AdvertisingIdentifierCallback", "LowMemoryCallback", "LogCallback"});
}

void DeclareFramework(const Module& orvik) {
    orvik.Declare({
        "GameUIMgr", "GameTimeMgr", "Timer", "AlertDialogMgr", "ResourceMgr", "VendorSDKMgr", "AudioMgr", "FXEffectMgr",
        "RayCastMgr", "SceneMgr", "MathX", "UIAnimatedSprite", "UIAtlas", "UIButton", "UIGrid", "UIInputField",
        "UILabel", "UIScrollView", "UISlider", "UISprite", "UITexture", "UIToggle", "UIUpdateGroup", "UIView",
        "UIObject", "UIItem", "UIMsgClickable", "UIToggleGroup", "UIModel", "UIFollow", "UIFixedGrid", "UIPagingGrid",
        "UIFloatWordGrid", "UIDropdown", "UIClock", "UIScrollSelection", "UIContent", "UILineRender", "UISizeableGrid",
        "UIDrag", "UIDragGroup", "UIDrawingBoard", "UIEffect", "TweenBase", "TweenEuler", "TweenPath", "TweenPosition",
        "TweenScale", "UITweenEuler", "UITweenPosition", "UITweenScale", "UITweenAlpha", "UITweenSize", "UITweenColor",
        "Polater", "Polation", "TransPolation", "JoystickController", "MessageMgr", "VoiceMgr", "LightMgr",
        "LocalDataMgr", "TextureMgr", "FXController", "MapCameraController", "AvatarController", "AvatarCapsule",
        "AvatarMarkPoint", "AvatarMotion", "AvatarRender", "AvatarAction", "GlobalSettings", "AppLanguages", "SceneMap",
        "ASNavigationMgr", "BattleStation", "MotionMgr", "PerformController", "PlotController", "JsonToLua",
        "CheckPointMgr", "Node", "BaseController"});
    orvik.CallbackConstructors({
        "DelegateMethod", "DelegateUIItemChange", "DelegateBoolMethod", "DelegateRefreshBagGrid",
        "DeletePagingGridPageChange", "DelegateFloatMethod", "DelegateMsgMethod", "DelegateTextureLoaded",
        "DelegatePathPointChange"});
}
// clang-format on

void DeclareRuntime(const Module& runtime) {
    runtime.CallbackConstructors(
        {"Action", "IntPredicate", "IntAction", "IntComparison", "BoolAction", "BoolFunction"});
}

}  // namespace

Exports::Exports(void (*area)(const ScriptModules& modules)) {
    // Only the pointer is kept. An area registered after a state was bound is missing from that
    // state.
    Areas().push_back(area);
}

}  // namespace Orvik

void LuaBinder::Bind(Binding::LuaState& state) {
    using namespace Orvik;
    const float started = Time::RealtimeSinceStartup();
    const Module globals(state);
    Binding::ExportOwnClasses(globals);
    const Module engine = globals.Open("Engine"), orvik = globals.Open("Orvik");
    DeclareEngine(engine);
    DeclareFramework(orvik);
    DeclareRuntime(globals.Open("Runtime"));

    // The fields are filled by position and all have the same type, so a swapped pair would still
    // compile and put members into the wrong module. Keep the order of ScriptModules.
    const ScriptModules modules{engine, engine.Open("UI"), engine.Open("EventSystem"), orvik};
    // The areas run in the order of registration, which C++ leaves open between source files. An
    // area may therefore count on the declarations above, but not on another area having run.
    for (const auto area : Areas()) area(modules);
    state.LinkClasses();
    Log::Info("Register lua type cost time: " + ToText(Time::RealtimeSinceStartup() - started));
}
