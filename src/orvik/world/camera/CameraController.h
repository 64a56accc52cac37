#pragma once

#include "orvik/world/camera/ScreenMask.h"
#include "orvik/world/camera/ScreenShaker.h"

namespace Orvik {

// Drives the main camera from a scene: still, freely, looking at a target or orbiting it. A drag turns and a pinch
// pulls, each within limits. Scripts do not see it; authored events call it.
class CameraController : public ScriptComponent {
public:
    // Scenes rely on the last two being crossed: TARGETFOLLOW looks at the target from where the camera stands, and
    // TARGETLOOKAT orbits it.
    enum class OperationType { STAY, FREE, TARGETFOLLOW, TARGETLOOKAT };

    static void Describe(Fields<CameraController>& fields);

    void SetOperationType(OperationType type) { operationType = type; }
    // Throws for any but a mode's exact name.
    void SetOperationType(const std::string& name);
    void SetFreeMode() { operationType = OperationType::FREE; }
    void SetStayMode();
    // These two ignore null.
    void SetTargetFollowMode(SceneObject* target) { SetTargetMode(OperationType::TARGETFOLLOW, target); }
    void SetTargetLookAtMode(SceneObject* target) { SetTargetMode(OperationType::TARGETLOOKAT, target); }

    // These three change to the free mode.
    void SetViewTo(Vector3 position, Vector3 euler);
    // Looks at the middle of two points from `a` units to one side, which `forward` chooses.
    void SetViewBetween(Vector3 posa, Vector3 posb, Vector3 forward, float a, float height);
    // The same, from the side on which the camera stands.
    void SetViewNear(Vector3 posa, Vector3 posb, float a, float height);

    void SetPosition(Vector3 point) { mCamera->transform().SetPosition(point + OffsetPosition); }
    void SetEuler(Vector3 angles) { mCamera->transform().SetEulerAngles(angles + OffsetEuler); }
    void SetSmooth(float value) { Smooth = value; }
    void SetLockInput(bool value) { LockInput = value; }
    void SetFOV(float value);

    void Shake() { mScreenShaker.ShakeMotion(); }
    void Shake(float range, float rate, float attenuation) { mScreenShaker.ShakeMotion(range, rate, attenuation); }
    void SetMaskAplha(float source, float target, float duration) { mScreenMask.SetAplah(source, target, duration); }
    void SetMaskColor(Color source, Color target, float duration) { mScreenMask.SetColor(source, target, duration); }

    // Takes the input and places the camera, as every late frame does.
    void Refresh();

    // The index of the touch that turns the camera.
    int ClickValue() const { return UseRightClick ? 1 : 0; }
    bool IsReach() const { return true; }

    OperationType operationType = OperationType::STAY;
    Handle<Transform> TargetLookAt;
    bool IsActive = true;

    float Distance = 9, MinDistance = 2, MaxDistance = 10;
    float Pitch = -45, MinPitch = -60, MaxPitch = -20;
    float Yaw = 180, MinYaw = 0, MaxYaw = 360;
    // The pitch follows the distance.
    bool UseDistanePush = false;
    float DistanePushFactor = 1;

    bool LockDistance = false, LockPitch = true, LockYaw = true;
    // Also stops the mode: the camera settles where it was last sent.
    bool LockInput = false;
    bool UseRightClick = false;
    float Sensitivity = 5;

    // The shake's.
    Vector3 OffsetPosition;
    Vector3 OffsetEuler;
    // Seconds; 0 places the camera at once.
    float Smooth = 0;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override { Refresh(); }
    void OnDrawGizmos() override;

    void SetTargetMode(OperationType type, SceneObject* target);
    void OnTargetFollowEvent(const Value& target);
    void OnTargetLookAtEvent(const Value& target);
    void LookFrom(Vector3 point, float height, Vector3 target);

    void TakeTouches();
    void RunMode();
    void handle_Free();
    void handle_TargetLookAt();
    void handle_TargetFollow();
    void Place();

    Handle<Camera> mCamera;
    Vector3 mTargetPosition;
    Vector3 mTargetEular;
    Vector3 mVelPosition;
    Vector3 mVelEuler;
    ScreenShaker mScreenShaker;
    ScreenMask mScreenMask;
};

inline EnumNames<CameraController::OperationType> NamesOf(CameraController::OperationType) {
    using enum CameraController::OperationType;
    return {{"STAY", STAY}, {"FREE", FREE}, {"TARGETFOLLOW", TARGETFOLLOW}, {"TARGETLOOKAT", TARGETLOOKAT}};
}

}  // namespace Orvik
