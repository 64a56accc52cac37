/*
 * Turns a press or drag into a value within the range, and the value back into anchors or a fill
 * amount. The finger's point becomes a fraction along the track and goes through
 * SetNormalizedValue, while ShowValue draws the current value. A press sets the grip that later
 * drags subtract.
 */
#include "platform/canvas/controls/Slider.h"

#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<Slider> kSlider;

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Selectable>();
    fields("value", &Slider::mValue)("minValue", &Slider::mMinValue)("maxValue", &Slider::mMaxValue);
    fields("wholeNumbers", &Slider::mWholeNumbers)("direction", &Slider::mDirection);
    fields("fillRect", &Slider::mFillRect)("handleRect", &Slider::mHandleRect);
    fields("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnPointerDown(PointerEventData& event) {
    if (!IsUsable()) return;
    Selectable::OnPointerDown(event);
    const bool onHandle = mHandleRect && ContainsScreenPoint(*mHandleRect, event.position, event.pressCamera);
    // On the handle, the offset keeps it from jumping under the finger. Elsewhere it is zero, and
    // the press moves the value to the finger at once.
    mGrip =
        onHandle ? ScreenToLocalPoint(*mHandleRect, event.position, event.pressCamera).value_or(Vector2()) : Vector2();
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (!IsUsable()) return;
    // Anchors are fractions of the parent, so the finger is measured along the parent of what
    // moves.
    const RectTransform* moved = mHandleRect ? mHandleRect : mFillRect;
    const RectTransform* track = moved && moved->Parent() ? moved->Parent()->AsRect() : nullptr;
    if (!track) track = &rectTransform();
    const auto point = ScreenToLocalPoint(*track, event.position, event.pressCamera);
    if (!point) return;

    const int axis = MainAxis();
    // On a track from -100 to 100, a finger at 30 with a grip of 5 counts as 25, which gives
    // 0.625, or 0.375 when reversed.
    const float fraction =
        InverseLerp(track->GetRect().Min()[axis], track->GetRect().Max()[axis], (*point - mGrip)[axis]);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::Set(float input, bool sendCallback) {
    const float value = ClampValue(input);
    if (std::exchange(mValue, value) == value) return;
    ShowValue();
    if (sendCallback) onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value into the range without raising the event.
    mValue = ClampValue(mValue);
    ShowValue();
}

float Slider::Finite(float value) {
    // Throws before Change runs, so a refused limit leaves the slider as it was.
    if (!std::isfinite(value)) throw RangeError("A slider's range must be finite");
    return value;
}

float Slider::Rounded(float value) const {
    return mWholeNumbers ? std::nearbyint(value) : value;
}

void Slider::ShowValue() const {
    const float fraction = NormalizedValue();
    auto* image = mFillRect ? mFillRect->GetComponent<Image>() : nullptr;
    const bool isFilled = image && image->Type() == ImageType::Filled;
    if (isFilled) image->SetFillAmount(fraction);
    if (mFillRect) Anchor(*mFillRect, 0, isFilled ? 1 : fraction);
    if (mHandleRect) Anchor(*mHandleRect, fraction, fraction);
}

void Slider::Anchor(RectTransform& rect, float from, float to) const {
    RectTransform::Layout layout = rect.GetLayout();
    layout.anchorMin[MainAxis()] = IsReversed() ? 1 - to : from;
    layout.anchorMax[MainAxis()] = IsReversed() ? 1 - from : to;
    rect.SetLayout(layout);
}

}  // namespace Engine::UI
