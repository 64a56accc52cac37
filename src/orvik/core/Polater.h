#pragma once

#include "orvik/core/Lifecycle.h"
#include "orvik/core/Node.h"
#include "platform/engine/math/Curve.h"

namespace Orvik {

// A progress that runs from 0 to 1, through a curve when there is one. It reports its value at every step, and its id
// to the finish callback. A negative duration never advances.
class Polater : public Node, public IRunable {
public:
    // Stands still until Reset.
    Polater() = default;
    Polater(float duration, bool ingoneTimeScale, const Curve* curve, DelegateFloatMethod eventValueChange,
            DelegateMethod eventFinish);

    // Starts again, under the same id. The curve is copied.
    void Reset(float duration, bool ingoneTimeScale, const Curve* curve, DelegateFloatMethod eventValueChange,
               DelegateMethod eventFinish);
    void Run(float deltaTime, float unscaleDeltaTime) override;
    void SetToOver(bool isCallFinish);
    // Also forgets the callbacks.
    void Dispose() override;

    int ID() const { return mInstanceID; }
    bool IsOver() const { return mIsOver; }
    float GetValue() const { return mValue; }
    float IValue() const { return 1 - mValue; }

private:
    std::optional<Curve> mCurve;
    DelegateFloatMethod mEventValueChange;
    DelegateMethod mEventFinish;
    int mInstanceID = 0;
    float mValue = 0;
    float mKValue = 0;
    float mVel = 0;
    bool mIngoneTimeScale = false;
    bool mIsOver = false;
    // Over, with the finish callback still to come: the value callback of its last step raised.
    bool mIsFinishDue = false;
};

}  // namespace Orvik
