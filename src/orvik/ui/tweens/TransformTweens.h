#pragma once

#include "orvik/ui/tweens/ValueTween.h"

namespace Orvik {

// Angle by angle, without taking the shorter way round.
class TweenEuler : public ValueTween<Vector3> {
public:
    static void Describe(Fields<TweenEuler>& fields);

    bool spaceWorld = false;

protected:
    void Show(Vector3 angles) override;
};

class TweenPosition : public ValueTween<Vector3> {
public:
    static void Describe(Fields<TweenPosition>& fields);

    bool spaceWorld = false;
    // Bows the path, by this much at half way.
    Vector3 radius;

protected:
    void Show(Vector3 position) override;
    Vector3 Blend(float factor) const override;
};

class TweenScale : public ValueTween<Vector3> {
protected:
    void Show(Vector3 scale) override { transform().SetLocalScale(scale); }
};

// Moves its object along the Bézier curve of its control points, which are local positions.
class TweenPath : public TweenBase {
public:
    static void Describe(Fields<TweenPath>& fields);

    std::vector<Vector3> mListTweenPathPoint;

protected:
    void onPlaying() override { onRun(IsReverse() ? 1 : 0); }
    void onRun(float progress) override;

private:
    // Kept for its memory.
    std::vector<Vector3> mBlended;
};

}  // namespace Orvik
