#pragma once

#include "orvik/world/camera/ScreenMask.h"
#include "orvik/world/camera/ScreenShaker.h"

namespace Orvik {

class SceneMap;

// Drives the orthographic camera over a scene map. In every late frame it follows its target, keeps its view inside
// the map's border, and tells the map what has come into view.
//
// The camera stands on its target, so its near plane has to lie well behind it.
class MapCameraController : public ScriptComponent {
public:
    static void Describe(Fields<MapCameraController>& fields);

    // Both add the component where it is missing, and give null where the object is.
    static MapCameraController* CreateToMainCamera();
    static MapCameraController* CreateToSceneObject(const std::string& name);

    // Gives the map its slope, and takes its border.
    void SetSceneMap(SceneMap* map);

    // Both end a move. Without `useSmooth` the camera jumps.
    void SetTarget(SceneObject* target, bool useSmooth = false);
    void SetActiveTarget(bool value, bool useSmooth);
    // Following stays off afterwards, until SetActiveTarget.
    void MoveTo(Vector3 from, Vector3 target, float duration);
    Vector3 GetPosition() const { return transform().Position(); }
    void SetPosition(Vector3 point);

    Camera* GetCamera() const { return GetComponent<Camera>(); }
    void SetCameraEnable(bool enabled);
    void SetActive(bool active) { SetObjectActive(active); }
    // Half the view's height.
    float GetSize() const { return Require(GetCamera()).orthographicSize; }
    void SetCameraSize(float size) { Require(GetCamera()).orthographicSize = size; }
    void SetSize(float size, float duration);
    float ViewHight() const { return 2 * GetSize(); }
    float ViewWidth() const { return ViewHight() * Require(GetCamera()).Aspect(); }

    // Whether the point was in view at the last update, before the border had its say.
    bool CheckInViewRange(Vector3 point) const;
    static bool checkInRange(Vector3 range, Vector3 point) { return range.x > point.x && point.z < range.z; }
    // A height in the world in units of the interface, and a width in pixels.
    float CalcPixelHeight(float value) const { return value * mWorld2Pixel; }
    float CalcPixelWidth(float value) const;

    void Shake(float range, float rate, float attenuation) { mScreenShaker.ShakeMotion(range, rate, attenuation); }
    void SetMaskAplha(float source, float target, float duration) { mScreenMask.SetAplah(source, target, duration); }
    void SetMaskColor(Color source, Color target, float duration) { mScreenMask.SetColor(source, target, duration); }
    void ResetMaskSize() { mScreenMask.ResetMaskSize(); }

    // Degrees. The camera is tilted once, as it wakes; a later change reaches only the map and the view's measures.
    float Slope = 20;
    // The seconds over which following is smoothed; 0 for none.
    float Smooth = 0.5f;
    Vector3 TargetOffset;
    bool IsCheckBorder = true;

private:
    struct Move {
        Vector3 from;
        Vector3 target;
        float duration = 0;
        float elapsed = 0;
    };

    void Awake() override;
    void LateUpdate() override;

    void Retarget(bool useSmooth);
    void UpdateCamera(float smooth);
    void KeepInsideBorder();
    void SlideBackground();
    void LoadTilesInView();
    void AdvanceMove();
    Routine Zoom(float size, float duration);

    Handle<SceneMap> mSceneMap;
    Handle<SceneObject> mTarget;
    bool mActiveTarget = true;
    std::optional<Move> mMove;

    Vector3 mDesirePos;
    Vector3 mVel;
    Vector3 mOffsetPosition;
    // On the ground, in x and z. The map's range starts at the origin.
    Rect mView;
    Vector2 mMapRange;
    float mWorld2Pixel = 0;

    ScreenShaker mScreenShaker;
    ScreenMask mScreenMask;
};

}  // namespace Orvik
