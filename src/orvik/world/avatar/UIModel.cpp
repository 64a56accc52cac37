/*
 * Puts an object under this component's transform, dresses an avatar for the interface, and turns
 * drags and short presses into spinning and click messages. SetModel releases the former object
 * through OnReset, which also returns it to the scene layer. Update follows one press from
 * onInputDown to onInputUp. A drag rotates this component's own transform, and the model turns
 * with it as its child.
 */
#include "orvik/world/avatar/UIModel.h"

#include "orvik/core/DeviceInput.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/world/avatar/AvatarController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/runtime/Clock.h"

namespace Orvik {
namespace {

const RegisterComponents<UIModel> kUIModel;

constexpr int kSceneLayer = 0;
constexpr int kInterfaceLayer = 5;
constexpr float kRayLength = 10000;

}  // namespace

void UIModel::Describe(Fields<UIModel>& fields) {
    fields.Base<Updatable>();
    fields("EventKey", &UIModel::EventKey)("deadZoomClick", &UIModel::deadZoomClick);
    fields("canDragRotate", &UIModel::canDragRotate)("speedRotate", &UIModel::speedRotate);
    fields("UseClickAnimation", &UIModel::UseClickAnimation)("ClickAnimation", &UIModel::ClickAnimation);
    fields("AvatarCenter", &UIModel::AvatarCenter);
    fields.Call("PlayAnimation", &UIModel::PlayAnimation).Call("Clear", &UIModel::Clear);
}

void UIModel::SetModel(SceneObject* model) {
    // Passing the object that is already shown does not release it, but places and presents it
    // anew.
    if (!model || (mTarget && mTarget != model)) OnReset();
    if (!model) return;
    model->transform().SetParent(&transform());
    // Has to come after SetParent, to clear the offset from the new parent, and before Present,
    // which may lower the avatar.
    model->transform().ResetLocal();
    mTarget = model;
    mTargetController = model->GetComponent<AvatarController>();
    if (mTargetController) Present(*mTargetController);
    GHelper::BatchSetLayer(model, kInterfaceLayer);
}

void UIModel::Present(AvatarController& avatar) {
    avatar.Capsule().SetActive(false);
    avatar.Motion().SetTurn(transform().LocalEulerAngles().y);
    avatar.Render().SetLightVector(AvatarRender::LightVectorOnUI);
    // With a centre height of 0.9 the avatar goes to y = -0.9, which brings the middle of its
    // capsule to the origin.
    if (AvatarCenter) avatar.transform().SetLocalPosition({0, -std::abs(avatar.Capsule().CenterHeight()), 0});
}

void UIModel::OnReset() {
    mIsDrag = false;
    // Both members are emptied before the calls below, so a call that came back here would not
    // release the object twice.
    SceneObject* model = std::exchange(mTarget, {});
    const Handle<AvatarController> avatar = std::exchange(mTargetController, {});
    GHelper::BatchSetLayer(model, kSceneLayer);
    ResourceMgr::GetInstance().Recover(model);
    if (avatar) avatar->Reset();
}

void UIModel::PlayAnimation(const std::string& action) {
    if (mTargetController) mTargetController->Actions().Play(action);
}

void UIModel::SetGrey(bool value) {
    if (mTargetController) mTargetController->Render().SetGrey(value);
}

void UIModel::Update() {
    if (!canDragRotate) return;
    if (!mIsDrag) {
        if (DeviceInput::Down(0) && IsUnderFinger()) onInputDown();
    } else if (DeviceInput::Up(0)) {
        onInputUp();
    } else if (!DeviceInput::Press(0)) {
        // The touch was cancelled.
        mIsDrag = false;
    } else {
        // The yaw is summed up in a member of its own and not read back from the transform, whose
        // angles may come back in another range.
        mYaw -= DeviceInput::HorizontalDelta(0) * speedRotate;
        const Vector3 angles = transform().LocalEulerAngles();
        SetEuler({angles.x, mYaw, angles.z});
    }
}

bool UIModel::IsUnderFinger() const {
    const Camera* camera = GameUIMgr::UICamera();
    if (!camera) return false;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(DeviceInput::DownPosition(0)), kRayLength);
    // The nearest hit has to be this very object; a collider in front of it, or one on a child,
    // does not count.
    return hit && &hit->collider->sceneObject() == &sceneObject();
}

void UIModel::onInputDown() {
    mIsDrag = true;
    mPressedAt = Clock::TickCount();
    // Starting from the present yaw keeps the view from jumping when the drag begins.
    mYaw = transform().LocalEulerAngles().y;
    if (UseClickAnimation && mTargetController) mTargetController->Actions().PlayToQueue(ClickAnimation);
}

// One press is one click at most, also when that click closes the view and so comes here again.
void UIModel::onInputUp() {
    mIsDrag = false;
    const std::optional<int32_t> pressedAt = std::exchange(mPressedAt, {});
    if (!pressedAt || EventKey.empty()) return;
    const auto held = static_cast<float>(Clock::TicksBetween(Clock::TickCount(), *pressedAt));
    // Only the time counts, not the way moved: with the default of 200, a release after 150 ms is
    // a click, and one after exactly 200 ms is not.
    if (held < deadZoomClick) MessageMgr::GetInstance().Send(kLuaEventMsg, EventKey, this);
}

}  // namespace Orvik
