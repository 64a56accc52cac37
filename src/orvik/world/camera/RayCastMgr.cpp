/*
 * Casts a ray from the main camera through touch 0 and sends what it hits to the scripts. Run,
 * called through the late runables, chooses between starting a press, repeating it and ending it.
 * The press flag and its timer carry that choice from frame to frame.
 */
#include "orvik/world/camera/RayCastMgr.h"

#include "orvik/core/DeviceInput.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/MessageMgr.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/input/Input.h"

namespace Orvik {
namespace {

void Announce(const RaycastHit& hit) {
    MessageMgr::GetInstance().Send(kLuaEventMsg, "E_RAYCAST_HIT", New<RaycastHitObject>(hit));
}

}  // namespace

RayCastMgr& RayCastMgr::GetInstance() {
    // Never deleted, so it stays valid while other static objects are destroyed at exit.
    static auto& instance = *new RayCastMgr;
    return instance;
}

void RayCastMgr::OnStart() {
    GameMain::LateRunables().Add(this);
}

void RayCastMgr::OnApplicationPause(bool state) {
    if (state) Reset();
}

void RayCastMgr::Reset() {
    mIsPress = false;
    mCurrentPressTime = 0;
}

void RayCastMgr::Run(float, float) {
    if (!IsActive) return;
    if (!DeviceInput::Press()) {
        Reset();
    } else if (mIsPress && UsePress) {
        Repeat();
    } else if (DeviceInput::Down(0)) {
        Begin();
    }
}

void RayCastMgr::Begin() {
    const std::optional<RaycastHit> hit = HitUnderFinger();
    if (!hit) return;
    // Set before the message goes out, so a Reset made by a receiver holds.
    mIsPress = UsePress;
    mCurrentPressTime = 0;
    Announce(*hit);
}

void RayCastMgr::Repeat() {
    if (!GHelper::TickTime(mCurrentPressTime, PressInterval, GameTimeMgr::DeltaTime())) return;
    // A miss sends nothing but does not end the repeating.
    if (const std::optional<RaycastHit> hit = HitUnderFinger()) Announce(*hit);
}

std::optional<RaycastHit> RayCastMgr::HitUnderFinger() const {
    return IsUIRayCast() ? std::nullopt : GetRayHitScreenPoint(DeviceInput::PressPosition(0), Distance);
}

std::optional<RaycastHit> RayCastMgr::GetRayHitScreenPoint(Vector3 screenPoint, float distance) const {
    const Camera* camera = Camera::Main();
    return camera ? Physics::Raycast(camera->ScreenPointToRay(screenPoint), distance) : std::nullopt;
}

bool RayCastMgr::IsUIRayCast() const {
    // Down is tested first because front() needs a touch in the list. In later frames of a press
    // this is false, so the interface does not stop repeats.
    return DeviceInput::Down(0) && UI::EventSystem::IsPointerOverUI(Input::Touches().front().fingerId);
}

}  // namespace Orvik
