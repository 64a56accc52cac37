/*
 * Makes a vertical shake from a timer and a shrinking range; the owner passes the offset to Update
 * and adds it to its own position.
 */
#include "orvik/world/camera/ScreenShaker.h"

#include "platform/engine/Time.h"

namespace Orvik {

void ScreenShaker::ShakeMotion(float fRange, float fRate, float fAttenuation) {
    mShakeRange = mRangeLeft = fRange;
    mShakeRate = fRate;
    mAttenuation = fAttenuation;
    // The number of jumps times their spacing: 0.2 / 0.02 is 10 jumps, 0.2 seconds in all.
    mDuration = fRange * fRate / fAttenuation;
    mElapsed = mSinceJump = 0;
    mIsShake = true;
}

void ScreenShaker::Update(Vector3& offset) {
    if (!mIsShake) return;
    mElapsed += Time::DeltaTime();
    if (mElapsed > mDuration) {
        mIsShake = false;
        // The last jump may have left an offset.
        offset = {};
        return;
    }

    mSinceJump += Time::DeltaTime();
    if (!(mSinceJump > mShakeRate)) return;
    mSinceJump = 0;
    // Shrinks before use, so the default shake starts at 0.18, then -0.16.
    mRangeLeft = Clamp(mRangeLeft - mAttenuation, 0.f, mShakeRange);
    offset = kUp * (mDirection * mRangeLeft);
    mDirection = -mDirection;
}

}  // namespace Orvik
