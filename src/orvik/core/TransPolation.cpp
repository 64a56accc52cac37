#include "orvik/core/TransPolation.h"

#include "orvik/core/MathX.h"

namespace Orvik {
namespace {

constexpr const char* kDefaultCurve = "Liner";

struct Arc {
    Vector3 from, to, bow;

    Vector3 At(float k) const { return LerpUnclamped(from, to, k) + bow * std::sin(k * kPi); }
};

Vector3 PositionOf(const Transform& target, bool spaceWorld) {
    return spaceWorld ? target.Position() : target.LocalPosition();
}

void SetPosition(Transform& target, bool spaceWorld, Vector3 position) {
    spaceWorld ? target.SetPosition(position) : target.SetLocalPosition(position);
}

void SetEuler(Transform& target, bool spaceWorld, Vector3 angles) {
    spaceWorld ? target.SetEulerAngles(angles) : target.SetLocalEulerAngles(angles);
}

// A value callback that calls `step(object, k)` while the object lives.
template <class Step>
DelegateFloatMethod On(Transform* object, Step step) {
    return {object, std::move(step)};
}

}  // namespace

int TransPolation::AddPosition(Transform* target, Vector3 from, Vector3 to, float duration) {
    return AddPosition(target, from, to, duration, 0, nullptr);
}

int TransPolation::AddPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset,
                               DelegateMethod eventFinish) {
    return AddPosition(target, true, from, to, duration, heightOffset, 0, kDefaultCurve, std::move(eventFinish));
}

int TransPolation::AddPosition(Transform* target, bool spaceWorld, Vector3 from, Vector3 to, float duration,
                               float heightOffset, float degOffset, const std::string& polationType,
                               DelegateMethod eventFinish) {
    const Arc arc{from, to, {degOffset, heightOffset, 0}};
    const auto move = [=](Transform& object, float k) { SetPosition(object, spaceWorld, arc.At(k)); };
    return Add(duration, false, polationType, On(target, move), std::move(eventFinish));
}

int TransPolation::AddNormalPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset,
                                     DelegateMethod eventFinish) {
    return AddPosition(target, from, to, duration, heightOffset, std::move(eventFinish));
}

int TransPolation::AddBallPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset) {
    return AddBallPosition(target, from, to, duration, heightOffset, nullptr);
}

int TransPolation::AddBallPosition(Transform* target, Vector3 from, Vector3 to, float duration, float heightOffset,
                                   DelegateMethod eventFinish) {
    return AddBallPosition(target, true, from, to, duration, heightOffset, 0, kDefaultCurve, std::move(eventFinish));
}

int TransPolation::AddBallPosition(Transform* target, bool spaceWorld, Vector3 from, Vector3 to, float duration,
                                   float heightOffset, float degOffset, const std::string& polationType,
                                   DelegateMethod eventFinish) {
    const Arc arc{from, to, {degOffset, heightOffset, 0}};
    const auto fly = [=](Transform& object, float k) {
        const Vector3 before = PositionOf(object, spaceWorld);
        SetPosition(object, spaceWorld, arc.At(k));
        SetEuler(object, spaceWorld, MathX::EulerAngle(before, PositionOf(object, spaceWorld)));
    };
    return Add(duration, false, polationType, On(target, fly), std::move(eventFinish));
}

int TransPolation::AddTransPosition(Transform& source, Transform* target, float duration, float heightOffset,
                                    DelegateMethod eventFinish) {
    const auto chase = [=, start = source.Position(), followed = Handle(target)](Transform& object, float k) {
        if (followed) object.SetPosition(Arc{start, followed->Position(), kUp * heightOffset}.At(k));
    };
    return Add(duration, false, kDefaultCurve, On(&source, chase), std::move(eventFinish));
}

int TransPolation::AddEuler(Transform* target, bool spaceWorld, Vector3 from, Vector3 to, float duration,
                            const std::string& polationType, DelegateMethod eventFinish) {
    const auto turn = [=](Transform& object, float k) { SetEuler(object, spaceWorld, LerpUnclamped(from, to, k)); };
    return Add(duration, false, polationType, On(target, turn), std::move(eventFinish));
}

int TransPolation::AddScale(Transform* target, Vector3 from, Vector3 to, float duration,
                            const std::string& polationType, DelegateMethod eventFinish) {
    const auto scale = [=](Transform& object, float k) { object.SetLocalScale(LerpUnclamped(from, to, k)); };
    return Add(duration, false, polationType, On(target, scale), std::move(eventFinish));
}

}  // namespace Orvik
