#pragma once

// The world is left-handed: x right, y up, z forward. Angles are in degrees, and Euler angles turn about z, then x,
// then y.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/ValueTypes.h"

namespace Engine {

using namespace Runtime;

using Matrix = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// Unlike std::clamp, these give `min` for NaN and accept crossed limits.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value >= min ? (value > max ? max : value) : min;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float k) {
    return from * (1 - k) + to * k;
}
template <class T>
constexpr T Lerp(T from, T to, float k) {
    return LerpUnclamped(from, to, Clamp01(k));
}
// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shorter turn, from -180 to 180.
float DeltaAngle(float from, float to);
// A step that is no number sets no limit.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

// Zero for a length of 0.00001 or less.
Vector3 Normalized(Vector3 vector);
Vector2 Normalized(Vector2 vector);
// The tolerant equality: closer than 0.00001.
bool NearlyEqual(Vector3 a, Vector3 b);
bool NearlyEqual(Vector2 a, Vector2 b);
bool IsFinite(Vector3 vector);
// Unsigned, from 0 to 180; 0 when either has no length.
float Angle(Vector3 a, Vector3 b);

Quaternion FromEuler(Vector3 angles);
// Each in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
// No rotation for a direction of no length.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Slerp(Quaternion from, Quaternion to, float k);
Quaternion Inverse(Quaternion rotation);
// No rotation for one that has no length or is not finite.
Quaternion Normalized(Quaternion rotation);
float Angle(Quaternion a, Quaternion b);

// Scales, then turns, then moves.
Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}
inline Vector3 MultiplyVector(const Matrix& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

}  // namespace Engine
