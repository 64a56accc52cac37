/*
 * Supplies the arithmetic for angles, springs, vectors and rotations. Nothing is stored here: a
 * spring's velocity lives in the caller's variable and must be passed back at the next step.
 * Angles wrap through Repeat, and the springs for numbers, angles and vectors share Damp.
 */
#include "platform/engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector Unit(Vector vector) {
    // A length that is NaN fails the comparison as well and gives zero.
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vector();
}

// Rounding leaves a turn of zero slightly negative, which must not read as 360.
float ToPositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / M_PI);
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

// Uses the exact solution of the spring, so the result hardly depends on how time is cut into
// steps. From 0 to 10 at rest, with smoothTime 1 and a step of 0.5: omega is 2, decay 0.368, push
// -10, and the new value 10 - 20 * 0.368 = 2.64.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // A step of zero, below zero or NaN leaves the velocity alone too.
    if (!(deltaTime > 0)) return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T push = (velocity + omega * offset) * deltaTime;
    const T nextOffset = (offset + push) * decay;
    velocity = (velocity - omega * push) * decay;
    // A negative product means that the step has passed the target. The value then lands on it and
    // stops.
    if (glm::dot(offset, nextOffset) >= 0) return target + nextOffset;
    velocity = T();
    return target;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    float rest = std::fmod(value, length);
    // std::fmod keeps the sign of the value: -30 with a length of 360 leaves -30, which becomes
    // 330.
    if (rest < 0) rest += length;
    // Adding the length to a tiny negative rest can round to the length itself, which lies outside
    // the range. NaN ends up as 0 here too.
    return rest < length ? rest : 0;
}

float PingPong(float value, float length) {
    // Rises to the length and falls again: 5 with a length of 3 goes up 3 and back 2, which gives
    // 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, so the shorter way is -20.
    return turn > 180 ? turn - 360 : turn;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // A negative step moves away from the target. The test for 0 matters then, since there would
    // be no direction to divide out.
    return !(distance > maxStep) || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the target's nearest equivalent, so the result can leave [0, 360): from 350 to 10 it
    // heads for 370.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector3 Normalized(Vector3 vector) {
    return Unit(vector);
}

Vector2 Normalized(Vector2 vector) {
    return Unit(vector);
}

bool NearlyEqual(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) < kTiny * kTiny;
}

bool NearlyEqual(Vector2 a, Vector2 b) {
    return NearlyEqual(Vector3(a, 0), Vector3(b, 0));
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float Angle(Vector3 a, Vector3 b) {
    if (glm::dot(a, a) * glm::dot(b, b) < 1e-30f) return 0;
    // Unlike the arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

Quaternion FromEuler(Vector3 angles) {
    const Vector3 radians = angles * kDegToRad;
    // The rightmost factor acts first: z, then x, then y.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // The level part is never negative, so pitch stays within 90 degrees of 0. Angles of (100, 0,
    // 0) come back as (80, 180, 180), the same rotation.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: yaw takes it all.
    if (level < 1e-5) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    // An axis of no length leaves only the scalar part, which the outer call turns into no
    // rotation.
    return Normalized(glm::angleAxis(angle * kDegToRad, Normalized(axis)));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // When `up` is parallel to the direction, the world's up steps in. If the direction is itself
    // vertical, kRight decides, so looking straight up puts the top of the view towards -z.
    if (right == Vector3()) right = Normalized(glm::cross(kUp, forward));
    if (right == Vector3()) right = kRight;
    return Normalized(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float k) {
    return Normalized(glm::slerp(from, to, Clamp01(k)));
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only for a rotation of unit length.
    return glm::conjugate(rotation);
}

Quaternion Normalized(Quaternion rotation) {
    const float length = glm::length(rotation);
    return length > kTiny && std::isfinite(length) ? rotation / length : Quaternion();
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation. Dropping the sign of w picks the
    // shorter turn: 270 degrees reads as 90.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the turn.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Engine
