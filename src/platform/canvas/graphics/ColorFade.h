/*
 * Moves a colour to its goal in a straight line over time, driven by a call to Advance each frame.
 */
#pragma once

#include "platform/engine/Time.h"

namespace Engine::UI {

// A colour on its way to another. White at first.
class ColorFade {
public:
    Color Current() const { return mCurrent; }
    bool IsRunning() const { return mElapsed < mDuration; }

    void Start(Color goal, float seconds, bool ignoreTimeScale) {
        // Starting from the current colour lets a new fade take over a running one without a jump.
        mStart = mCurrent;
        mGoal = goal;
        mElapsed = 0;
        mDuration = seconds;
        mIgnoresTimeScale = ignoreTimeScale;
        // Without a positive duration there is nothing to advance, so the goal applies at once.
        if (!IsRunning()) mCurrent = goal;
    }

    void Advance() {
        if (!IsRunning()) return;
        mElapsed += mIgnoresTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        mCurrent = IsRunning() ? Lerp(mStart, mGoal, mElapsed / mDuration) : mGoal;
    }

private:
    Color mStart = Color::White();
    Color mGoal = Color::White();
    Color mCurrent = Color::White();
    float mElapsed = 0;
    float mDuration = 0;
    bool mIgnoresTimeScale = false;
};

}  // namespace Engine::UI
