#pragma once

#include "orvik/ui/widgets/Tintable.h"
#include "platform/canvas/graphics/Image.h"

namespace Orvik {

// An image that takes its sprite by name, from the atlas that the name says.
class UISprite : public Tintable<UI::Image>, public IReset {
public:
    static void Describe(Fields<UISprite>& fields);

    using Image::SetSprite;
    // One that is not found leaves no sprite.
    virtual void SetSprite(const std::string& spriteName);
    // A sprite's name; anything else leaves no sprite.
    void SetValue(const Value& value) override;
    void OnReset() override;

    using Tintable::SetAlpha;
    // Unlike a label's, this is a fade without a duration: the colour stays as it is.
    void SetAlpha(float value) override { SetAlpha(value, 0, true); }

    // Nothing moves on a widget that is not active.
    void SmoothFillAmount(float from, float to, float duration, bool ingoreTimeScale = false);
    void SmoothFillAmount(float to, float duration) { SmoothFillAmount(FillAmount(), to, duration); }
    void StopSmoothFillAmount() { StopRoutine(mHandlerRoutine); }

    bool autoNativeSize = false;
    // A reset brings the authored sprite back.
    bool autoRevert = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RememberSprite();
    Routine ISmoothToValue(float from, float to, float duration, bool ingoreTimeScale);

    std::optional<Ref<Sprite>> mRevertSprite;
    RoutineHandle mHandlerRoutine;
};

}  // namespace Orvik
