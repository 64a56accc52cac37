/*
 * Steers a camera towards a target position and target angles. Refresh reads the touches into Yaw,
 * Pitch and Distance, lets the handler of the current mode work out the target pose, and has Place
 * move the camera there, at once or smoothed. The SetView methods write the target pose directly.
 * Update is separate from this: it advances the shake, which works on OffsetPosition, and the
 * screen mask.
 */
#include "orvik/world/camera/CameraController.h"

#include "orvik/core/DeviceInput.h"
#include "orvik/core/MathX.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/ParseEnum.h"
#include "platform/engine/graphics/Gizmos.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

const RegisterComponents<CameraController> kCameraController;

}  // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
    using Self = CameraController;
    fields.Base<ScriptComponent>();
    fields("operationType", &Self::operationType)("TargetLookAt", &Self::TargetLookAt)("IsActive", &Self::IsActive);
    fields("Distance", &Self::Distance)("MinDistance", &Self::MinDistance)("MaxDistance", &Self::MaxDistance);
    fields("Pitch", &Self::Pitch)("MinPitch", &Self::MinPitch)("MaxPitch", &Self::MaxPitch);
    fields("Yaw", &Self::Yaw)("MinYaw", &Self::MinYaw)("MaxYaw", &Self::MaxYaw);
    fields("UseDistanePush", &Self::UseDistanePush)("DistanePushFactor", &Self::DistanePushFactor);
    fields("LockDistance", &Self::LockDistance)("LockPitch", &Self::LockPitch)("LockYaw", &Self::LockYaw);
    fields("LockInput", &Self::LockInput)("UseRightClick", &Self::UseRightClick)("Sensitivity", &Self::Sensitivity);
    fields("OffsetPosition", &Self::OffsetPosition)("OffsetEuler", &Self::OffsetEuler)("Smooth", &Self::Smooth);

    // SetOperationType and Shake are overloaded, so the cast has to pick the version that scripts
    // call.
    fields.Call("SetOperationType", static_cast<void (Self::*)(const std::string&)>(&Self::SetOperationType));
    fields.Call("SetFreeMode", &Self::SetFreeMode).Call("SetStayMode", &Self::SetStayMode);
    fields.Call("SetTargetFollowMode", &Self::OnTargetFollowEvent);
    fields.Call("SetTargetLookAtMode", &Self::OnTargetLookAtEvent);
    fields.Call("SetSmooth", &Self::SetSmooth).Call("SetLockInput", &Self::SetLockInput).Call("SetFOV", &Self::SetFOV);
    fields.Call("Shake", static_cast<void (Self::*)()>(&Self::Shake)).Call("Refresh", &Self::Refresh);
}

void CameraController::Awake() {
    // A camera that is authored after this component has not woken yet.
    mCamera = Camera::Main() ? Camera::Main() : GetComponent<Camera>();
    mScreenMask.OnAwake(mCamera);
    mScreenMask.SetActive(false);
}

void CameraController::SetOperationType(const std::string& name) {
    operationType = ParseEnum<OperationType>(name);
}

// Takes the present pose as the target, so that the camera no longer heads for an earlier one.
// RunMode has no handler for this mode, which leaves the pose alone from then on.
void CameraController::SetStayMode() {
    operationType = OperationType::STAY;
    mTargetPosition = mCamera->transform().Position();
    mTargetEular = mCamera->transform().EulerAngles();
}

// Without a target both the mode and the former target stay as they were.
void CameraController::SetTargetMode(OperationType type, SceneObject* target) {
    if (!target) return;
    operationType = type;
    TargetLookAt = target->transform();
}

void CameraController::OnTargetFollowEvent(const Value& target) {
    SetTargetFollowMode(target.As<SceneObject>());
}

void CameraController::OnTargetLookAtEvent(const Value& target) {
    SetTargetLookAtMode(target.As<SceneObject>());
}

void CameraController::SetViewTo(Vector3 position, Vector3 euler) {
    SetFreeMode();
    mTargetPosition = position;
    mTargetEular = euler;
    // Without smoothing the camera is placed right here and need not wait for the next Refresh.
    // Otherwise the speeds left from an earlier move are cleared, so that the new one starts from
    // rest.
    if (Smooth <= 0) return Place();
    mVelPosition = mVelEuler = {};
}

void CameraController::SetViewBetween(Vector3 posa, Vector3 posb, Vector3 forward, float a, float height) {
    const Vector3 middle = (posa + posb) / 2.f;
    Vector3 along = MathX::Foward(posa, posb);
    // Turns the line between the points against `forward`, which settles on which of its two sides
    // the eye will stand.
    if (glm::dot(along, forward) > 0) along = -along;
    // The cross product with the vertical is level and at right angles to the line. With `along`
    // (1, 0, 0), the middle at (2, 0, 0), `a` 3 and `height` 5, the eye stands at (2, 5, 3).
    LookFrom(middle + glm::cross(along, kUp) * a, height, middle);
}

void CameraController::SetViewNear(Vector3 posa, Vector3 posb, float a, float height) {
    const Vector3 middle = (posa + posb) / 2.f, back = MathX::Foward(middle, mCamera->transform().Position());
    // The 1 for y keeps the vector from being zero when the camera is straight above the middle.
    // It also takes a share of the length: with `back` (0, 0, -1) and `a` 10, the eye is only
    // about 7.07 away on the ground, since LookFrom replaces the height.
    LookFrom(middle + Normalized(Vector3(back.x, 1, back.z)) * a, height, middle);
}

// `height` is a world height, not one above the target; the y of `point` is dropped.
void CameraController::LookFrom(Vector3 point, float height, Vector3 target) {
    const Vector3 eye(point.x, height, point.z);
    SetViewTo(eye, MathX::EulerAngle(eye, target));
}

void CameraController::SetFOV(float value) {
    if (mCamera) mCamera->fieldOfView = value;
}

void CameraController::Update() {
    // Clears what the last shake has left, so that no offset stays behind once it has ended.
    if (!mScreenShaker.IsShake()) OffsetPosition = {};
    mScreenShaker.Update(OffsetPosition);
    mScreenMask.Update(Time::DeltaTime());
}

void CameraController::OnDrawGizmos() {
    if (!IsActive || !mCamera) return;
    const Vector3 eye = mCamera->transform().Position();
    Gizmos::DrawSphere(eye, 0.2f, Color::White());
    Gizmos::DrawLine(eye, eye + mCamera->transform().Forward() * 5.f, {1, 0, 1});
    if (TargetLookAt) Gizmos::DrawLine(eye, TargetLookAt->Position(), {0.5f, 0.5f, 0.5f});
}

void CameraController::Refresh() {
    // A paused game, with a time scale of zero, also holds the camera still.
    if (!IsActive || !mCamera || Time::TimeScale() <= 0) return;
    // Locked input leaves the target pose as it was last set, but Place below still carries the
    // camera on towards it.
    if (!LockInput) {
        TakeTouches();
        RunMode();
    }
    // Replaces any pitch that was dragged. With MinPitch 20, a factor of 2 and MaxDistance 10, a
    // distance of 5 gives 20 and one of 10 gives 40, capped at MaxPitch. The handlers have already
    // run, so they see this value at the next Refresh.
    if (UseDistanePush) Pitch = Clamp(MinPitch * (DistanePushFactor * (Distance / MaxDistance)), MinPitch, MaxPitch);
    Place();
}

// Needs a press even for zooming. A pinch holds back the rotation, so that fingers moving apart do
// not also turn the view.
void CameraController::TakeTouches() {
    const int touch = ClickValue();
    if (!DeviceInput::Press(touch)) return;
    const float pinch = DeviceInput::ScrollDelta();
    if (pinch == 0) {
        if (!LockYaw) Yaw = Clamp(Yaw + DeviceInput::HorizontalDelta(touch) * Sensitivity, MinYaw, MaxYaw);
        if (!LockPitch) Pitch = Clamp(Pitch + DeviceInput::VerticalDelta(touch) * Sensitivity, MinPitch, MaxPitch);
    }
    // Without a pinch this only keeps the distance within its limits. With a sensitivity of 0.5, a
    // pinch of 2 brings the distance from 10 to 9.
    if (!LockDistance) Distance = Clamp(Distance - pinch * Sensitivity, MinDistance, MaxDistance);
}

void CameraController::RunMode() {
    if (operationType == OperationType::FREE) handle_Free();
    if (!TargetLookAt) return;
    if (operationType == OperationType::TARGETFOLLOW) handle_TargetLookAt();
    if (operationType == OperationType::TARGETLOOKAT) handle_TargetFollow();
}

// Starts from where the camera is now, so the drag is added to its place in each Refresh, along
// the world's x and z whatever way it faces. The target angles are left alone.
void CameraController::handle_Free() {
    Transform& camera = mCamera->transform();
    mTargetPosition = camera.Position();
    if (const float pinch = DeviceInput::ScrollDelta(); pinch != 0) {
        // A nudge: the target stays behind, and pulls the camera back.
        camera.SetPosition(mTargetPosition - camera.Forward() * pinch);
    } else {
        mTargetPosition.x += DeviceInput::HorizontalDelta(ClickValue());
        mTargetPosition.z += DeviceInput::VerticalDelta(ClickValue());
    }
}

void CameraController::handle_TargetLookAt() {
    mTargetEular = MathX::EulerAngle(mCamera->transform().Position(), TargetLookAt->Position());
    // Pitch and Yaw count as an offset from the line to the target only while the touch is held;
    // after release the camera turns back to face it.
    if (DeviceInput::Press(ClickValue())) mTargetEular += Vector3(Pitch, Yaw, 0);
}

// Places the eye on a sphere around the target: Pitch and Yaw give the direction from the target
// to the eye, and Distance the radius. With both angles at 0 and a distance of 10, the eye is 10
// units from the target along kForward.
void CameraController::handle_TargetFollow() {
    const Vector3 target = TargetLookAt->Position();
    mTargetPosition = target + Normalized(FromEuler({Pitch, Yaw, 0}) * kForward) * Distance;
    mTargetEular = MathX::EulerAngle(mTargetPosition, target);
}

// The two speeds are kept in members because the damping continues from them at the next call. The
// angles have a damping function of their own, since 359 and 1 degrees lie only 2 apart.
void CameraController::Place() {
    const Transform& camera = mCamera->transform();
    const bool isSmooth = Smooth > 0;
    SetPosition(isSmooth ? MathX::SmoothDamp3(camera.Position(), mTargetPosition, mVelPosition, Smooth)
                         : mTargetPosition);
    SetEuler(isSmooth ? MathX::SmoothAngleDamp3(camera.EulerAngles(), mTargetEular, mVelEuler, Smooth) : mTargetEular);
}

}  // namespace Orvik
