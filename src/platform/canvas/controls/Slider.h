#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace Engine::UI {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline EnumNames<SliderDirection> NamesOf(SliderDirection) {
    using enum SliderDirection;
    return {{"LeftToRight", LeftToRight},
            {"RightToLeft", RightToLeft},
            {"BottomToTop", BottomToTop},
            {"TopToBottom", TopToBottom}};
}

// A number in a range. It shows it by anchoring a fill and a handle, both optional, within their parents; a fill that
// is a filled image gets its fill amount instead.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    // Templates and scripts call it "value". A finger sets it through SetCurrentValue.
    virtual float CurrentValue() const { return Rounded(mValue); }
    virtual void SetCurrentValue(float value) { Set(value, true); }
    // As it is stored.
    float StoredValue() const { return mValue; }
    // From 0 to 1.
    float NormalizedValue() const { return InverseLerp(mMinValue, mMaxValue, CurrentValue()); }
    void SetNormalizedValue(float fraction) { SetCurrentValue(Lerp(mMinValue, mMaxValue, fraction)); }
    // Held to the range and, with whole numbers, rounded half to even. NaN gives the minimum.
    float ClampValue(float value) const { return Rounded(Clamp(value, mMinValue, mMaxValue)); }

    float MinValue() const { return mMinValue; }
    void SetMinValue(float value) { Change(mMinValue, Finite(value)); }
    float MaxValue() const { return mMaxValue; }
    void SetMaxValue(float value) { Change(mMaxValue, Finite(value)); }
    bool WholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool whole) { Change(mWholeNumbers, whole); }
    SliderDirection Direction() const { return mDirection; }
    void SetDirection(SliderDirection direction) { Change(mDirection, direction); }
    RectTransform* FillRect() const { return mFillRect; }
    void SetFillRect(RectTransform* rect) { Change(mFillRect, rect); }
    RectTransform* HandleRect() const { return mHandleRect; }
    void SetHandleRect(RectTransform* rect) { Change(mHandleRect, rect); }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    Event<float> onValueChanged;

protected:
    // Stores ClampValue(input). The event is raised only for a change.
    virtual void Set(float input, bool sendCallback);

    void OnEnable() override;

private:
    static float Finite(float value);
    float Rounded(float value) const;
    int MainAxis() const { return mDirection >= SliderDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const { return static_cast<int>(mDirection) % 2 != 0; }
    void ShowValue() const;
    void Anchor(RectTransform& rect, float from, float to) const;

    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (std::exchange(field, value) == value) return;
        ShowValue();
        Slider::Set(mValue, true);
    }

    float mValue = 0;
    float mMinValue = 0;
    float mMaxValue = 1;
    bool mWholeNumbers = false;
    SliderDirection mDirection = SliderDirection::LeftToRight;
    Handle<RectTransform> mFillRect;
    Handle<RectTransform> mHandleRect;
    // Where on the handle the finger holds it.
    Vector2 mGrip;
};

}  // namespace Engine::UI
