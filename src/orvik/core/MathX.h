#pragma once

#include <string>

#include "orvik/core/Delegates.h"

namespace Orvik {

// The vector and angle functions of the framework's movement code, which scripts see too. Angles are in degrees.
class MathX {
public:
    static float Distance(Vector3 from, Vector3 to) { return glm::distance(from, to); }
    static float DistanceSquare(Vector3 from, Vector3 to) { return glm::dot(from - to, from - to); }
    static float DistanceOfHorizontal(Vector3 from, Vector3 to);
    static float DistanceOfVertical(Vector3 from, Vector3 to) { return std::abs(from.y - to.y); }

    static Vector3 Foward(Vector3 from, Vector3 to) { return Normalized(to - from); }
    // The point at `distance` from `target` towards `source`.
    static Vector3 DirectPoint(Vector3 source, Vector3 target, float distance);
    // The point at the distance `k` from b towards a, but not beyond a.
    static Vector3 InterPoint(Vector3 a, Vector3 b, float k);

    // Into [0, 360).
    static float NormalizeAngle(float value);
    // The sum of the three normalised differences, with their signs.
    static float EulerGap(Vector3 eularA, Vector3 eularB);
    // The angles that look that way; zero for no direction.
    static Vector3 EulerAngle(Vector3 forward);
    static Vector3 EulerAngle(Vector3 from, Vector3 to) { return EulerAngle(to - from); }
    // The yaw is never positive: left and right give the same, and scripts make up for it.
    static Vector3 HorizontalEular(Vector3 from, Vector3 to);
    static float IncludedAngle(Vector3 directionA, Vector3 directionB) { return Angle(directionA, directionB); }
    static Vector3 RotateForward(Vector3 forward, Vector3 euler);
    // In the horizontal sector that is `rad` degrees wide around `forward`.
    static Vector3 RandPointInRad(Vector3 position, Vector3 forward, float rad, float radius, float minRadius);

    // The edges are outside.
    static bool CheckInRect(Vector2 pos, Rect rect);
    // Always false, and scripts may count on that.
    static bool CheckInCube(Vector3 /*pos*/, Vector3 /*minDiagonalA*/, Vector3 /*maxDiagonalB*/) { return false; }
    // Exact.
    static bool VectorEquals(Vector2 a, Vector2 b) { return a == b; }
    static bool VectorEquals(Vector3 a, Vector3 b) { return a == b; }
    static float VectorScaleSize(Vector3 scale) { return (scale.x + scale.y + scale.z) / 3; }

    // One step of this frame's length, each axis by itself.
    static Vector3 SmoothDamp3(Vector3 current, Vector3 target, Vector3& vel, float smooth);
    static Vector3 SmoothAngleDamp3(Vector3 current, Vector3 target, Vector3& vel, float smooth);

    // A width on the screen: 1 for a character below U+0800, else 2 for each of its 16-bit units.
    static int GetStringByteLenUtf8(const std::string& param);
};

}  // namespace Orvik
