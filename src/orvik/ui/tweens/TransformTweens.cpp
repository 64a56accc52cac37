/*
 * Applies tweened values to a transform as angles or positions, in local or world space, or moves
 * it along a curve.
 */
#include "orvik/ui/tweens/TransformTweens.h"

namespace Orvik {

const RegisterComponents<TweenEuler, TweenPosition, TweenScale, TweenPath> kTransformTweens;

void TweenEuler::Describe(Fields<TweenEuler>& fields) {
    fields.Base<ValueTween>()("spaceWorld", &TweenEuler::spaceWorld);
}

void TweenEuler::Show(Vector3 angles) {
    spaceWorld ? transform().SetEulerAngles(angles) : transform().SetLocalEulerAngles(angles);
}

void TweenPosition::Describe(Fields<TweenPosition>& fields) {
    fields.Base<ValueTween>()("spaceWorld", &TweenPosition::spaceWorld)("radius", &TweenPosition::radius);
}

void TweenPosition::Show(Vector3 position) {
    spaceWorld ? transform().SetPosition(position) : transform().SetLocalPosition(position);
}

// The sine is 0 at factors 0 and 1 and 1 at 0.5, so both ends stay put. A factor above 1 bows the
// other way.
Vector3 TweenPosition::Blend(float factor) const {
    return ValueTween::Blend(factor) + radius * std::sin(factor * kPi);
}

void TweenPath::Describe(Fields<TweenPath>& fields) {
    fields.Base<TweenBase>()("mListTweenPathPoint", &TweenPath::mListTweenPathPoint);
}

void TweenPath::onRun(float progress) {
    if (mListTweenPathPoint.empty()) return;
    mBlended = mListTweenPathPoint;
    // Each round blends neighbours and drops the last point, until one is left. At progress 0.5,
    // 0, 4, 4 become 2, 4 and then 3.
    for (; mBlended.size() > 1; mBlended.pop_back()) {
        for (size_t i = 0; i + 1 < mBlended.size(); ++i) mBlended[i] = Lerp(mBlended[i], mBlended[i + 1], progress);
    }
    transform().SetLocalPosition(mBlended.front());
}

}  // namespace Orvik
