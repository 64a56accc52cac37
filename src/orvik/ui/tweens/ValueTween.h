#pragma once

#include "orvik/ui/tweens/TweenBase.h"
#include "platform/engine/math/Curve.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

// A tween that blends one value into another. A subclass says what the value does.
template <class T>
class ValueTween : public TweenBase {
public:
    static void Describe(Fields<ValueTween>& fields) {
        fields.template Base<TweenBase>();
        fields("source", &ValueTween::source)("target", &ValueTween::target)("curve", &ValueTween::curve);
    }

    T source{};
    T target{};
    // From the progress to the blend factor, which may overshoot.
    Curve curve = Curve::Linear(0, 0, 1, 1);

protected:
    virtual void Show(T value) = 0;
    virtual T Blend(float factor) const { return LerpUnclamped(source, target, factor); }
    T StartValue() const { return IsReverse() ? target : source; }

    void onPlaying() override { Show(StartValue()); }
    void onRun(float progress) override { Show(Blend(curve.Evaluate(progress))); }
};

}  // namespace Orvik
