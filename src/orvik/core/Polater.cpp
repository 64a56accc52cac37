#include "orvik/core/Polater.h"

#include <exception>
#include <utility>

namespace Orvik {

Polater::Polater(float duration, bool ingoneTimeScale, const Curve* curve, DelegateFloatMethod eventValueChange,
                 DelegateMethod eventFinish) {
    static int nextId = 0;
    mInstanceID = nextId++;
    Reset(duration, ingoneTimeScale, curve, std::move(eventValueChange), std::move(eventFinish));
}

void Polater::Reset(float duration, bool ingoneTimeScale, const Curve* curve, DelegateFloatMethod eventValueChange,
                    DelegateMethod eventFinish) {
    mCurve = curve ? std::optional(*curve) : std::nullopt;
    mEventValueChange = std::move(eventValueChange);
    mEventFinish = std::move(eventFinish);
    mValue = mKValue = 0;
    mVel = duration == 0 ? INFINITY : 1 / duration;
    mIngoneTimeScale = ingoneTimeScale;
    mIsOver = mIsFinishDue = false;
}

void Polater::Run(float deltaTime, float unscaleDeltaTime) {
    if (std::exchange(mIsFinishDue, false)) return mEventFinish.CallIfSet(mInstanceID);
    if (mIsOver) return;
    const float time = mIngoneTimeScale ? unscaleDeltaTime : deltaTime;
    if (time != 0) mKValue = Clamp01(mKValue + mVel * time);
    mValue = mCurve ? mCurve->Evaluate(mKValue) : mKValue;
    try {
        mEventValueChange.CallIfSet(mValue);
    } catch (const std::exception&) {
        // A last step that raised still ends the interpolation, or it would report 1 and raise at every run. The
        // error leaves at once, so the finish callback comes at the next step.
        if (mKValue == 1) mIsOver = mIsFinishDue = true;
        throw;
    }
    if (mKValue == 1) SetToOver(true);
}

void Polater::SetToOver(bool isCallFinish) {
    mIsOver = true;
    mIsFinishDue = false;
    if (isCallFinish) mEventFinish.CallIfSet(mInstanceID);
}

void Polater::Dispose() {
    mEventValueChange = nullptr;
    mEventFinish = nullptr;
    Node::Dispose();
}

}  // namespace Orvik
