#pragma once

#include "orvik/core/Lifecycle.h"
#include "platform/engine/physics/Physics.h"

namespace Orvik {

// Tells the scripts what touch 0 lands on, unless that is the interface: "E_RAYCAST_HIT", with the hit. A finger that
// has hit something and stays down casts again and again, wherever it is by then.
class RayCastMgr : public Object, public IManager, public IRunable {
public:
    static RayCastMgr& GetInstance();

    void OnStart() override;
    void OnApplicationPause(bool state) override;
    void Run(float deltaTime, float unscaleDeltaTime) override;
    // Ends the repeating.
    void Reset();

    // From the main camera; nothing without one.
    std::optional<RaycastHit> GetRayHitScreenPoint(Vector3 screenPoint, float distance) const;
    // Whether touch 0 has begun in this frame, over the interface.
    bool IsUIRayCast() const;

    bool IsActive = true;
    float Distance = 1000;
    bool UsePress = true;
    // Scaled seconds.
    float PressInterval = 0.35f;

private:
    void Begin();
    void Repeat();
    std::optional<RaycastHit> HitUnderFinger() const;

    bool mIsPress = false;
    float mCurrentPressTime = 0;
};

}  // namespace Orvik
