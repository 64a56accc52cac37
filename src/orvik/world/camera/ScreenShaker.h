#pragma once

#include "orvik/core/Delegates.h"

namespace Orvik {

// An offset that jumps up and down, less far each time, in scaled time.
class ScreenShaker {
public:
    // Jumps every `fRate` seconds, each time `fAttenuation` less far, until nothing is left of `fRange`.
    void ShakeMotion(float fRange = 0.2f, float fRate = 0.02f, float fAttenuation = 0.02f);
    // Writes `offset` at each jump, and zero at the end.
    void Update(Vector3& offset);

    bool IsShake() const { return mIsShake; }

private:
    float mShakeRange = 0;
    float mShakeRate = 0;
    float mAttenuation = 0;
    float mDuration = 0;

    float mRangeLeft = 0;
    float mElapsed = 0;
    float mSinceJump = 0;
    // Goes on alternating from one shake to the next.
    float mDirection = 1;
    bool mIsShake = false;
};

}  // namespace Orvik
