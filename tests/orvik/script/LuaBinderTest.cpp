/*
 * Compares the classes that scripts can see with lists written out here, so that adding, dropping,
 * reordering or rebasing one shows up as a difference. Each test starts the scripts and walks the
 * class table of the running Lua state. A class with neither a kind nor members counts as a
 * callback constructor and goes to the second test; the others are grouped by module in the first.
 * Whether New exists is asked of Lua itself, not of the table.
 */
#include "orvik/script/LuaBinder.h"

#include <sstream>

#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using testing::IsEmpty;
using Names = std::vector<std::string>;

// "Class:Base", and "+" where scripts can make one with New.
constexpr auto kEngine = R"(
    Component Transform:Component RectTransform:Transform Material+ RigidBody:Behaviour Camera:Behaviour
    Behaviour:Component ScriptComponent:Behaviour SceneObject+ Application Collider:Behaviour Time Texture
    Texture2D:Texture+ Renderer:Behaviour Screen BoxCollider:Collider MeshCollider:Collider SphereCollider:Collider
    CapsuleCollider:Collider QualitySettings RenderSettings)";
// No name here carries "+", so the test also fails if one of these classes gains a New.
constexpr auto kToolkit = R"(
    Button:Selectable Selectable:UIBehaviour InputField:Selectable Text:MaskableGraphic MaskableGraphic:Graphic
    Graphic:UIBehaviour ScrollRect:UIBehaviour Slider:Selectable Image:MaskableGraphic RawImage:MaskableGraphic
    Toggle:Selectable ToggleGroup:UIBehaviour Dropdown:Selectable)";
// Bases are given by short name without their module: UIButton:Button does not say which module
// Button belongs to.
constexpr auto kFramework = R"(
    GameUIMgr+ GameTimeMgr+ Timer+ AlertDialogMgr+ ResourceMgr+ VendorSDKMgr+ AudioMgr+ FXEffectMgr+ RayCastMgr+
    SceneMgr+ MathX UIAnimatedSprite:UISprite UIAtlas:ScriptComponent UIButton:Button UIGrid:UIUpdateGroup
    UIInputField:InputField UILabel:Text UIScrollView:ScrollRect UISlider:Slider UISprite:Image UITexture:RawImage
    UIToggle:Toggle UIUpdateGroup:ScriptComponent UIView:UIUpdateGroup UIObject:ScriptComponent UIItem:UIUpdateGroup
    UIMsgClickable+ UIToggleGroup:ToggleGroup UIModel:ScriptComponent UIFollow:ScriptComponent
    UIFixedGrid:UIUpdateGroup UIPagingGrid:UIUpdateGroup UIFloatWordGrid:ScriptComponent UIDropdown:Dropdown
    UIClock:ScriptComponent UIScrollSelection:ScrollRect UIContent:ScriptComponent UILineRender:ScriptComponent
    UISizeableGrid:UIUpdateGroup UIDrag:Image UIDragGroup:ScriptComponent UIDrawingBoard:RawImage
    UIEffect:ScriptComponent TweenBase:ScriptComponent TweenEuler:TweenBase TweenPath:TweenBase
    TweenPosition:TweenBase TweenScale:TweenBase UITweenEuler:TweenEuler UITweenPosition:TweenPosition
    UITweenScale:TweenScale UITweenAlpha:TweenBase UITweenSize:TweenBase UITweenColor:TweenBase Polater:Node+
    Polation+ TransPolation:Polation+ JoystickController:ScriptComponent MessageMgr+ VoiceMgr+ LightMgr+ LocalDataMgr+
    TextureMgr+ FXController:BaseController MapCameraController:ScriptComponent AvatarController:ScriptComponent
    AvatarCapsule+ AvatarMarkPoint+ AvatarMotion+ AvatarRender+ AvatarAction+ GlobalSettings+ AppLanguages+
    SceneMap:ScriptComponent ASNavigationMgr+ BattleStation:ScriptComponent MotionMgr+
    PerformController:ScriptComponent PlotController:ScriptComponent JsonToLua+ CheckPointMgr+ Node+
    BaseController:ScriptComponent)";
// Full dotted names in one list, because their order is checked across modules and not within each
// one.
constexpr auto kCallbacks = R"(
    Engine.UI.InputField.OnValidateInput Engine.Events.Action Engine.RectTransform.ReapplyDrivenProperties
    Engine.Camera.CameraCallback Engine.Application.AdvertisingIdentifierCallback Engine.Application.LowMemoryCallback
    Engine.Application.LogCallback Orvik.DelegateMethod Orvik.DelegateUIItemChange Orvik.DelegateBoolMethod
    Orvik.DelegateRefreshBagGrid Orvik.DeletePagingGridPageChange Orvik.DelegateFloatMethod Orvik.DelegateMsgMethod
    Orvik.DelegateTextureLoaded Orvik.DelegatePathPointChange Runtime.Action Runtime.IntPredicate Runtime.IntAction
    Runtime.IntComparison Runtime.BoolAction Runtime.BoolFunction)";

// Splits at any run of white space, so the line breaks and indentation of the lists above carry no
// meaning, but the order of the words does.
Names Words(const char* text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

class ClassTable : public ScriptTest {
protected:
    // The scripts have to be running first, since All() reads the class table through their state.
    ClassTable() { StartScripts(); }

    static const std::deque<ScriptClass>& All() { return LuaFramework::GetInstance().State()->Classes().All(); }
    // So is a class that was declared and never given anything.
    static bool IsCallbackType(const ScriptClass& type) { return !type.GetKind() && type.Members().empty(); }

    // Builds entries in the notation of the lists. A class Texture2D with base Texture and a New
    // gives "Texture2D:Texture+"; one with neither gives its bare name. Callback types are skipped
    // here, so a class left wholly empty turns up in the callback test instead.
    static Names ClassesOf(const std::string& module) {
        Names names;
        for (const ScriptClass& type : All()) {
            if (type.ModuleName() != module || IsCallbackType(type)) continue;
            const bool hasNew = Eval(type.ToString() + ".New ~= nil") == Value(true);
            names.push_back(type.Name() + (type.Base() ? ":" + type.Base()->Name() : "") + (hasNew ? "+" : ""));
            // A side result of the walk: these classes have a kind, or the filter above would have
            // skipped them, yet offer scripts nothing.
            if (type.Members().empty()) mMemberless.push_back(type.Name());
        }
        return names;
    }

    // Static because ClassesOf is. It gathers names over successive calls and is not cleared
    // between them.
    static inline Names mMemberless;
};

// The memberless check comes last because it covers just the modules that the ClassesOf calls
// before it have walked.
TEST_F(ClassTable, HoldsEveryClassInItsOrderOnItsBase) {
    EXPECT_EQ(ClassesOf("Engine"), Words(kEngine));
    EXPECT_EQ(ClassesOf("Engine.UI"), Words(kToolkit));
    EXPECT_EQ(ClassesOf("Engine.EventSystem"), Words("UIBehaviour:ScriptComponent"));
    EXPECT_EQ(ClassesOf("Orvik"), Words(kFramework));
    EXPECT_THAT(mMemberless, IsEmpty());
}

TEST_F(ClassTable, HoldsEveryCallbackConstructorInItsOrder) {
    Names names;
    for (const ScriptClass& type : All()) {
        if (IsCallbackType(type)) names.push_back(type.ToString());
    }
    // An ASSERT, so that the loop below does not run Lua on names that differ from the list.
    ASSERT_EQ(names, Words(kCallbacks));
    for (const std::string& name : names) {
        // A constructor takes a function, optionally followed by a table. A table in place of the
        // function, or a number as the second argument, must raise.
        Lua("local new = " + name + R"(
            assert(new(print) and new(print, {}))
            assert(not pcall(new, {}) and not pcall(new, print, 1)))");
    }
}

}  // namespace
}  // namespace Orvik
