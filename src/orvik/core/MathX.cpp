#include "orvik/core/MathX.h"

#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

using Damper = float (*)(float current, float target, float& velocity, float smoothTime, float deltaTime);

Vector3 DampEachAxis(Damper damp, Vector3 current, Vector3 target, Vector3& velocity, float smooth) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = damp(current[axis], target[axis], velocity[axis], smooth, Time::DeltaTime());
    }
    return current;
}

Vector3 Horizontal(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

float MathX::DistanceOfHorizontal(Vector3 from, Vector3 to) {
    return glm::length(Horizontal(from - to));
}

Vector3 MathX::DirectPoint(Vector3 source, Vector3 target, float distance) {
    return target + distance * Foward(target, source);
}

Vector3 MathX::InterPoint(Vector3 a, Vector3 b, float k) {
    return k > Distance(a, b) ? a : DirectPoint(a, b, k);
}

float MathX::NormalizeAngle(float value) {
    const float remainder = std::fmod(value, 360.f);
    return remainder < 0 ? std::fmod(remainder + 360, 360.f) : remainder;
}

float MathX::EulerGap(Vector3 eularA, Vector3 eularB) {
    float gap = 0;
    for (int axis = 0; axis < 3; ++axis) gap += NormalizeAngle(eularA[axis]) - NormalizeAngle(eularB[axis]);
    return gap;
}

Vector3 MathX::EulerAngle(Vector3 forward) {
    return NearlyEqual(forward, Vector3()) ? Vector3() : ToEuler(LookRotation(forward));
}

Vector3 MathX::HorizontalEular(Vector3 from, Vector3 to) {
    return {0, -Angle(Horizontal(to - from), kForward), 0};
}

Vector3 MathX::RotateForward(Vector3 forward, Vector3 euler) {
    return Normalized(FromEuler(euler) * Normalized(forward));
}

Vector3 MathX::RandPointInRad(Vector3 position, Vector3 forward, float rad, float radius, float minRadius) {
    const float distance = Random::Range(minRadius, radius);
    const float yaw = Random::Range(-rad / 2, rad / 2);
    return position + distance * RotateForward(forward, {0, yaw, 0});
}

bool MathX::CheckInRect(Vector2 pos, Rect rect) {
    return pos.x > rect.x && pos.x < rect.Max().x && pos.y > rect.y && pos.y < rect.Max().y;
}

Vector3 MathX::SmoothDamp3(Vector3 current, Vector3 target, Vector3& vel, float smooth) {
    return DampEachAxis(SmoothDamp, current, target, vel, smooth);
}

Vector3 MathX::SmoothAngleDamp3(Vector3 current, Vector3 target, Vector3& vel, float smooth) {
    return DampEachAxis(SmoothDampAngle, current, target, vel, smooth);
}

int MathX::GetStringByteLenUtf8(const std::string& param) {
    int width = 0;
    for (const char32_t character : Text::CodePoints(param))
        width += character < 0x800 ? 1 : character <= 0xFFFF ? 2 : 4;
    return width;
}

}  // namespace Orvik
