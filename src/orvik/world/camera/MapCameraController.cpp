/*
 * Moves an orthographic camera over a map, and keeps the map's background and tiles in step with
 * it. Each late frame updates the shake and the mask, then works out the wanted position and the
 * view on the ground, and places the camera last. The wanted position, mDesirePos, is shared by
 * following, the border check and direct placing; a timed move overrides it until it ends.
 * SetSceneMap supplies the range that the border and the background are measured against.
 */
#include "orvik/world/camera/MapCameraController.h"

#include "orvik/core/MathX.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/world/map/SceneMap.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Scene.h"

namespace Orvik {
namespace {

const RegisterComponents<MapCameraController> kMapCamera;

constexpr float kTilt = 20;

// Along one axis. When the view is larger than the map, the far border wins.
void KeepInside(float& middle, float viewMin, float viewSize, float range) {
    // On a range of 100, a view of 20 that starts at 90 would end at 110, so its middle goes back
    // to 90. One that starts at -5 gets the middle 10. A view inside the border leaves the middle
    // alone.
    if (viewMin + viewSize > range) {
        middle = range - viewSize / 2;
    } else if (viewMin < 0) {
        middle = viewSize / 2;
    }
}

// How much of its way from border to border the view has gone.
float Travelled(float middle, float viewSize, float range) {
    // With a range of 100 and a view of 20 the middle runs from 10 to 90, which gives 0 to 1; 50
    // gives 0.5. A view exactly as large as the map has no way to go, and would divide by zero.
    return range == viewSize ? 0 : (middle - viewSize / 2) / (range - viewSize);
}

}  // namespace

void MapCameraController::Describe(Fields<MapCameraController>& fields) {
    using Self = MapCameraController;
    fields.Base<ScriptComponent>();
    fields("Slope", &Self::Slope)("Smooth", &Self::Smooth)("TargetOffset", &Self::TargetOffset);
    fields("IsCheckBorder", &Self::IsCheckBorder);
}

MapCameraController* MapCameraController::CreateToMainCamera() {
    const Camera* camera = Camera::Main();
    return camera ? &camera->sceneObject().GetOrAddComponent<MapCameraController>() : nullptr;
}

MapCameraController* MapCameraController::CreateToSceneObject(const std::string& name) {
    SceneObject* object = Scene::Find(name);
    return object ? &object->GetOrAddComponent<MapCameraController>() : nullptr;
}

void MapCameraController::Awake() {
    // Replaces an authored Slope, so that the ground measures agree with the tilt set here.
    Slope = kTilt;
    const Vector3 angles = transform().EulerAngles();
    transform().SetEulerAngles({kTilt, angles.y, angles.z});
    mScreenMask.OnAwake(GetCamera());
    mScreenMask.SetActive(false);
}

void MapCameraController::SetSceneMap(SceneMap* map) {
    mSceneMap = map;
    if (!map) return;
    // The map takes the complement: a camera slope of 20 gives it 70.
    map->SetSlope(90 - Slope);
    mMapRange = map->CullWorldMapSize();

    const Camera* interface = GameUIMgr::UICamera();
    if (!interface || !GetCamera()) return;
    // Projects the world point kUp to the screen and from there into the interface's world. Its
    // height over the interface's camera becomes the factor for CalcPixelHeight. Without both
    // cameras the old factor stays.
    const Vector3 covering = interface->ScreenToWorldPoint(GetCamera()->WorldToScreenPoint(kUp));
    mWorld2Pixel = std::abs(covering.y - interface->transform().Position().y);
}

void MapCameraController::SetTarget(SceneObject* target, bool useSmooth) {
    mTarget = target;
    Retarget(useSmooth);
}

void MapCameraController::SetActiveTarget(bool value, bool useSmooth) {
    mActiveTarget = value;
    Retarget(useSmooth);
}

void MapCameraController::Retarget(bool useSmooth) {
    mMove.reset();
    if (useSmooth) return;
    // A smoothing of 0 takes the target's place exactly, and the border check corrects it before
    // the camera jumps there. With smoothing, the next late frames do the work.
    UpdateCamera(0);
    transform().SetPosition(mDesirePos);
}

void MapCameraController::MoveTo(Vector3 from, Vector3 target, float duration) {
    // Following would go on changing mDesirePos during the move.
    mActiveTarget = false;
    mMove.reset();
    if (duration <= 0) return SetPosition(target);
    mMove = Move{from, target, duration};
}

void MapCameraController::SetPosition(Vector3 point) {
    transform().SetPosition(point);
    // Without this the next late frame would put the camera back at the old wanted position.
    mDesirePos = point;
}

void MapCameraController::SetCameraEnable(bool enabled) {
    if (Camera* camera = GetCamera()) camera->SetEnabled(enabled);
}

void MapCameraController::SetSize(float size, float duration) {
    // An inactive object gets its size at once instead of starting a routine.
    if (duration <= 0 || !sceneObject().IsActiveInHierarchy()) return SetCameraSize(size);
    StartRoutine(Zoom(size, duration));
}

Routine MapCameraController::Zoom(float size, float duration) {
    const float source = GetSize();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::DeltaTime();
        SetCameraSize(Lerp(source, size, elapsed / duration));
        co_await NextFrame();
    }
    // The last step of the loop can pass the duration, so the exact size is set here.
    SetCameraSize(size);
}

bool MapCameraController::CheckInViewRange(Vector3 point) const {
    // The view's y axis is the world's z; the point's height does not count.
    return MathX::CheckInRect({point.x, point.z}, mView);
}

float MapCameraController::CalcPixelWidth(float value) const {
    // In a view 20 units wide on a screen of 1000 pixels, 5 units give 250.
    return value / ViewWidth() * Screen::Size().x;
}

void MapCameraController::LateUpdate() {
    mScreenShaker.Update(mOffsetPosition);
    mScreenMask.Update(Time::DeltaTime());
    UpdateCamera(Smooth);
    // The update above has already run, so tiles load along the way of a move too.
    if (mMove) return AdvanceMove();
    transform().SetPosition(mDesirePos + mOffsetPosition);
}

void MapCameraController::AdvanceMove() {
    mMove->elapsed += Time::DeltaTime();
    // The move is cleared as its target is read. This frame lands exactly on the target, without
    // the shake's offset.
    if (!(mMove->elapsed < mMove->duration)) return SetPosition(std::exchange(mMove, {})->target);
    transform().SetPosition(Lerp(mMove->from, mMove->target, mMove->elapsed / mMove->duration) + mOffsetPosition);
}

void MapCameraController::UpdateCamera(float smooth) {
    Vector3 middle = GetPosition();
    if (mTarget && mActiveTarget) {
        const Vector3 aim = mTarget->transform().Position() + TargetOffset;
        // Damping starts from where the camera stands, and mVel carries its speed from frame to
        // frame.
        middle = mDesirePos = smooth > 0 ? MathX::SmoothDamp3(middle, aim, mVel, smooth) : aim;
    }
    if (!GetCamera()) return;
    // A tilted view covers more ground than its height: at a slope of 20, a height of 10 reaches
    // about 29.2 units along z.
    const Vector2 size(ViewWidth(), ViewHight() / std::sin(Slope * kDegToRad));
    mView = {middle.x - size.x / 2, middle.z - size.y / 2, size.x, size.y};

    if (!mSceneMap) return;
    if (IsCheckBorder) KeepInsideBorder();
    // Comes after the border check, since it measures the corrected position.
    SlideBackground();
    LoadTilesInView();
}

void MapCameraController::KeepInsideBorder() {
    KeepInside(mDesirePos.x, mView.x, mView.width, mMapRange.x);
    KeepInside(mDesirePos.z, mView.y, mView.height, mMapRange.y);
}

void MapCameraController::SlideBackground() {
    mSceneMap->UpdateMapBackGroudPos(Travelled(mDesirePos.x, mView.width, mMapRange.x),
                                     Travelled(mDesirePos.z, mView.height, mMapRange.y));
}

void MapCameraController::LoadTilesInView() {
    const Vector2 min = mView.Min(), max = mView.Max();
    const float middle = mView.Center().x;
    // The four corners, and the middles of the near and far edges, so that a wide view also
    // reports ground between its corners.
    for (const Vector2& point :
         std::array<Vector2, 6>{{{max.x, min.y}, min, {min.x, max.y}, max, {middle, min.y}, {middle, max.y}}}) {
        mSceneMap->UpdateMapRender({point.x, 0, point.y});
    }
}

}  // namespace Orvik
