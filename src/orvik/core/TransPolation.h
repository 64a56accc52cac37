#pragma once

#include "orvik/core/Polation.h"

namespace Orvik {

// Interpolations that move, turn and scale objects, in scaled time. Each gives its id, and runs to its end even when
// its object does not. `polationType` names the curve; the short forms work in world space, with the curve "Liner".
// `heightOffset` and `degOffset` bow the path along y and x, by that much at half way.
class TransPolation : public Polation {
public:
    int AddPosition(Transform* target, Vector3 from, Vector3 to, float duration);
    int AddPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset,
                    DelegateMethod eventFinish);
    int AddPosition(Transform* target, bool spaceWorld, Vector3 from, Vector3 to, float duration, float heightOffset,
                    float degOffset, const std::string& polationType, DelegateMethod eventFinish);
    int AddNormalPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset,
                          DelegateMethod eventFinish);

    // The object also faces along its path.
    int AddBallPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset);
    int AddBallPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset,
                        DelegateMethod eventFinish);
    int AddBallPosition(Transform* target, bool spaceWorld, Vector3 from, Vector3 to, float duration,
                        float heightOffset, float degOffset, const std::string& polationType,
                        DelegateMethod eventFinish);

    // Moves `source` to wherever `target` is by then.
    int AddTransPosition(Transform& source, Transform* target, float duration, float heightOffset,
                         DelegateMethod eventFinish);

    // Angle by angle, without taking the shorter way round.
    int AddEuler(Transform* target, bool spaceWorld, Vector3 from, Vector3 to, float duration,
                 const std::string& polationType, DelegateMethod eventFinish);
    int AddScale(Transform* target, Vector3 from, Vector3 to, float duration, const std::string& polationType,
                 DelegateMethod eventFinish);
};

}  // namespace Orvik
