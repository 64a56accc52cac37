/*
 * Turns touch 0 into a stick's press, drag and release. Update picks the step from two facts,
 * whether the finger is down and whether a press is under way, and the steps share the screen
 * positions of the base and the knob. Callbacks run inside the steps and may change the state, so
 * each step stores its own results before it calls them.
 */
#include "orvik/world/camera/JoystickController.h"

#include "orvik/core/DeviceInput.h"
#include "orvik/core/MathX.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

const RegisterComponents<JoystickController> kJoystick;

}  // namespace

void JoystickController::Describe(Fields<JoystickController>& fields) {
    using Self = JoystickController;
    fields.Base<ScriptComponent>();
    fields("rect_limit", &Self::rect_limit)("limtPointDistance", &Self::limtPointDistance);
    fields("deadZoom", &Self::deadZoom)("gravity", &Self::gravity)("mUICamera", &Self::mUICamera);
}

void JoystickController::Awake() {
    mJoyRoot = sceneObject();
    if (const Transform* knob = transform().Find("point")) {
        mJoyPoint = knob->sceneObject();
    } else {
        mJoyPoint = SceneObject::Create("point", &transform());
        mJoyPoint->transform().SetLocalPosition(Vector3(1));
    }
}

void JoystickController::SetIsActive(bool active) {
    mIsActive = active;
    // Without this the press would still be under way at the next switching on, since Update does
    // nothing in between.
    if (!active) ReSet();
    SetObjectActive(active);
}

void JoystickController::Update() {
    if (!mIsActive) return;
    if (DeviceInput::Press(0)) {
        // After a bare ReSet under a resting finger, the next frame comes here again and starts a
        // new press.
        if (!mIsPress) BeginPress();
        // The down callback may have turned the press down.
        if (mIsPress && IsAlive()) Drag();
    } else if (mIsPress) {
        EndPress();
    }
}

void JoystickController::BeginPress() {
    mSourcePos = DeviceInput::DownPosition(0);
    PlaceAt(mJoyRoot, mSourcePos);
    mIsPress = true;
    callEvent(EventJoyPressDown, mSourcePos);
}

void JoystickController::Drag() {
    const Vector3 finger = DeviceInput::PressPosition(0);
    mTargetPos = MoveTowards(mSourcePos, finger, limtPointDistance);
    PlaceAt(mJoyPoint, mTargetPos);
    // With the default limits a finger 200 pixels away leaves the knob at 150. One exactly 20 away
    // sends nothing, and the move vector keeps its last value.
    if (!(MathX::Distance(mSourcePos, finger) > deadZoom)) return;

    const Vector3 back = MathX::Foward(mTargetPos, mSourcePos);
    mVecMove = {back.x, gravity, back.y};
    callEvent(EventJoyPressMove, mVecMove);
}

void JoystickController::EndPress() {
    mIsPress = false;
    callEvent(EventJoyPressMove, mTargetPos);
    callEvent(EventJoyPressUp, mTargetPos);
}

void JoystickController::PlaceAt(SceneObject* object, Vector3 screenPoint) const {
    if (object && mUICamera) object->transform().SetPosition(mUICamera->ScreenToWorldPoint(screenPoint));
}

}  // namespace Orvik
