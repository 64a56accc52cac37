#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/graphics/Camera.h"

namespace Orvik {

// A stick on the screen: its base goes where touch 0 lands, and its knob, the child "point", follows the finger.
//
// The down callback gets the base's screen position. The move callback gets the move vector in every frame in which
// the finger is beyond the dead zone. At the release it gets the knob's screen position, with IsPress false already,
// and then so does the up callback.
class JoystickController : public ScriptComponent {
public:
    static void Describe(Fields<JoystickController>& fields);

    bool IsActive() const { return mIsActive; }
    // Also shows or hides the object. Switching off ends a press without a callback.
    void SetIsActive(bool active);
    bool IsPress() const { return mIsPress; }
    // x and z point from the knob back to the base; y is `gravity`.
    Vector3 VectorMove() const { return mVecMove; }

    void SetEventJoyPressDown(DelegateMethod method) { EventJoyPressDown = std::move(method); }
    void SetEventJoyPressMove(DelegateMethod method) { EventJoyPressMove = std::move(method); }
    void SetEventJoyPressUp(DelegateMethod method) { EventJoyPressUp = std::move(method); }
    void SetJoyRoot(SceneObject* root) { mJoyRoot = root; }
    void SetJoyPoint(SceneObject* point) { mJoyPoint = point; }
    // Without one the callbacks are still called, but the base and the knob stay where they are.
    void SetUICamera(Camera* camera) { mUICamera = camera; }
    void ReSet() { mIsPress = false; }
    void callEvent(const DelegateMethod& method, const Value& param) const { method.CallIfSet(param); }

    DelegateMethod EventJoyPressDown;
    DelegateMethod EventJoyPressMove;
    DelegateMethod EventJoyPressUp;
    // Only the scripts read it.
    Rect rect_limit{0, 0.6f, 0.4f, 0.4f};
    // How far the knob goes, and how far the finger must, in pixels.
    float limtPointDistance = 150;
    float deadZoom = 20;
    float gravity = -10;

private:
    void Awake() override;
    void Update() override;

    void BeginPress();
    void Drag();
    void EndPress();
    void PlaceAt(SceneObject* object, Vector3 screenPoint) const;

    Handle<SceneObject> mJoyRoot;
    Handle<SceneObject> mJoyPoint;
    Handle<Camera> mUICamera;
    // The screen positions of the base and the knob.
    Vector3 mSourcePos;
    Vector3 mTargetPos;
    Vector3 mVecMove;
    bool mIsPress = false;
    bool mIsActive = true;
};

}  // namespace Orvik
