#include "platform/canvas/controls/ScrollRect.h"

#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

// Units a second.
constexpr float kSlowest = 1;
constexpr float kFastest = 1e6f;
// A finger let go slower than this leaves the content where it is: a nudge is no fling.
constexpr float kSlowestFling = 50;
// Units. Less than this beyond a limit is a rounding error.
constexpr float kSlack = 0.01f;
// How quickly the speed follows the finger's, per second.
constexpr float kSpeedResponse = 20;

// Half of the first units, and ever less: never as much as the view is long.
float Stretched(float excess, float viewSize) {
    return excess * viewSize / (std::abs(excess) + 2 * std::max(viewSize, 1.f));
}

}  // namespace

const RegisterComponents<ScrollRect> kScrollRect;

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Base<UIBehaviour>();
    fields("content", &ScrollRect::content)("viewport", &ScrollRect::viewport);
    fields("horizontal", &ScrollRect::horizontal)("vertical", &ScrollRect::vertical);
    fields("movementType", &ScrollRect::movementType)("elasticity", &ScrollRect::elasticity);
    fields("inertia", &ScrollRect::inertia)("decelerationRate", &ScrollRect::decelerationRate);
    fields("onValueChanged", &ScrollRect::onValueChanged);
}

void ScrollRect::SetVelocity(Vector2 velocity) {
    mVelocity = IsFinite({velocity, 0}) ? glm::clamp(velocity, -kFastest, kFastest) : Vector2();
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) return {};
    const auto [min, max] = Limits();
    Vector2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = max[axis] - min[axis];
        if (travel > kSlack) normalized[axis] = (max[axis] - content->AnchoredPosition()[axis]) / travel;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    // From where the finger went down, so that the frame in which it crossed the threshold moves the content too.
    const auto pressed = FingerAt(event, event.pressPosition);
    const auto before = FingerAt(event, event.position - event.delta);
    if (!pressed || !before) return;
    mFinger = event.pointerId;
    mFingerStart = *pressed;
    mContentStart = content->AnchoredPosition();
    // The content catches up with the finger in this frame, but only what the finger moved in it is speed.
    mMeasuredFrom = Following(*before);
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const auto finger = FingerAt(event, event.position);
    if (!finger || mFinger != event.pointerId) return;
    content->SetAnchoredPosition(Following(*finger));
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (mFinger != event.pointerId) return;
    // A finger that moved the content in the frame that lets it go has not been measured yet, and a quick flick
    // moves it in no other.
    if (content && content->AnchoredPosition() != mMeasuredFrom) MeasureSpeed();
    if (glm::length(mVelocity) < kSlowestFling) StopMovement();
    mFinger.reset();
}

Vector2 ScrollRect::Following(Vector2 finger) const {
    const Range limits = Limits();
    const Vector2 wanted = mContentStart + finger - mFingerStart;
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) position[axis] = Restrain(axis, wanted[axis], limits);
    }
    return position;
}

void ScrollRect::MeasureSpeed() {
    const float seconds = Time::UnscaledDeltaTime();
    const Vector2 moved = content->AnchoredPosition() - mMeasuredFrom;
    if (inertia && seconds > 0) SetVelocity(Lerp(mVelocity, moved / seconds, seconds * kSpeedResponse));
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || seconds <= 0) return;
    Vector2 position = content->AnchoredPosition();
    if (mFinger) {
        MeasureSpeed();
    } else if (LetsCoast()) {
        const Range limits = Limits();
        for (int axis = 0; axis < 2; ++axis) {
            if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], limits, seconds);
        }
        content->SetAnchoredPosition(position);
    }
    mMeasuredFrom = position;
    if (std::exchange(mLastPosition, position) != position) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    mFinger.reset();
    StopMovement();
}

ScrollRect::Range ScrollRect::Limits() const {
    // The view as the content's parent sees it, which is the space that anchored positions move in.
    const auto corners = View().WorldCorners();
    const Transform* parent = content->Parent();
    const bool isDirect = parent == &View();
    const auto seen = [&](Vector3 world) { return Vector2(parent ? parent->InverseTransformPoint(world) : world); };
    const Rect view = isDirect ? View().GetRect() : Rect::Between(seen(corners[0]), seen(corners[2]));

    // Content smaller than the view counts as grown about its pivot.
    const Vector2 size = glm::max(content->Size() * glm::abs(Vector2(content->LocalScale())), view.Size());
    const Vector2 lowerLeft = Vector2(content->LocalPosition()) - size * content->Pivot();
    const Vector2 max = content->AnchoredPosition() + view.Min() - lowerLeft;
    return {max - (size - view.Size()), max};
}

std::optional<Vector2> ScrollRect::FingerAt(const PointerEventData& event, Vector2 screenPoint) const {
    if (!content || !IsActiveAndEnabled()) return std::nullopt;
    return ScreenToLocalPoint(View(), screenPoint, event.pressCamera);
}

float ScrollRect::Restrain(int axis, float position, const Range& limits) const {
    if (movementType == MovementType::Unrestricted) return position;
    const float inside = Clamp(position, limits.min[axis], limits.max[axis]);
    return inside + (movementType == MovementType::Elastic ? Stretched(position - inside, View().Size()[axis]) : 0);
}

float ScrollRect::Coast(int axis, float position, const Range& limits, float seconds) {
    float& speed = mVelocity[axis];
    const float inside = Clamp(position, limits.min[axis], limits.max[axis]);
    if (movementType == MovementType::Elastic && std::abs(inside - position) > kSlack) {
        position = SmoothDamp(position, inside, speed, Clamp(elasticity, 0.001f, 100.f), seconds);
        if (std::abs(inside - position) > 10 * kSlack) return position;
        speed = 0;
        return inside;
    }

    speed *= std::pow(Clamp01(decelerationRate), seconds);
    if (!inertia || std::abs(speed) < kSlowest) speed = 0;
    position += speed * seconds;
    const float held = Clamp(position, limits.min[axis], limits.max[axis]);
    if (movementType != MovementType::Clamped || std::abs(held - position) <= kSlack) return position;
    speed = 0;
    return held;
}

void ScrollRect::ScrollTo(int axis, float normalized) {
    if (!content) return;
    // Items added in this frame count.
    Layout::RebuildNow(*content);
    if (!content) return;
    const Range limits = Limits();
    Vector2 position = content->AnchoredPosition();
    position[axis] = Lerp(limits.max[axis], limits.min[axis], normalized);
    content->SetAnchoredPosition(position);
    mVelocity[axis] = 0;
}

}  // namespace Engine::UI
