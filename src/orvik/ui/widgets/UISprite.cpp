/*
 * Shows sprites by name, can bring the first one back on a reset, and animates the fill amount.
 * The setters by name and by value call RememberSprite before they change anything, so that
 * OnReset has the authored sprite to return to. One routine at a time drives the fill.
 */
#include "orvik/ui/widgets/UISprite.h"

#include "orvik/ui/GameUIMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UISprite> kUISprite;

void UISprite::Describe(Fields<UISprite>& fields) {
    fields.Base<Tintable>()("autoNativeSize", &UISprite::autoNativeSize)("autoRevert", &UISprite::autoRevert);
}

void UISprite::SetSprite(const std::string& spriteName) {
    RememberSprite();
    SetSprite(GameUIMgr::GetInstance().GetSprite(spriteName));
    if (autoNativeSize) SetNativeSize();
}

void UISprite::SetValue(const Value& value) {
    // Needed here too, since clearing does not pass through the setter by name.
    RememberSprite();
    const auto* name = value.If<std::string>();
    name && !name->empty() ? SetSprite(*name) : SetSprite(nullptr);
}

void UISprite::OnReset() {
    // This asks whether a sprite was remembered, not whether there was one: a widget authored
    // without a sprite is reset to none.
    if (autoRevert && mRevertSprite) SetSprite(mRevertSprite->Get());
}

void UISprite::SmoothFillAmount(float from, float to, float duration, bool ingoreTimeScale) {
    // Stopped before the check, so a refused call still ends the earlier fill, which stays where
    // it was.
    StopSmoothFillAmount();
    if (!sceneObject().IsActiveInHierarchy()) return;
    mHandlerRoutine = StartRoutine(ISmoothToValue(from, to, duration, ingoreTimeScale));
}

void UISprite::Awake() {
    Image::Awake();
    RememberSprite();
}

void UISprite::OnEnable() {
    Image::OnEnable();
    if (autoNativeSize) SetNativeSize();
}

// A widget that is authored hidden may be given a sprite, and be reset, before it has ever woken.
void UISprite::RememberSprite() {
    if (!mRevertSprite) mRevertSprite = GetSprite();
}

Routine UISprite::ISmoothToValue(float from, float to, float duration, bool ingoreTimeScale) {
    for (float elapsed = 0, progress = 0; progress < 1;) {
        elapsed += ingoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // A duration of 0 or less goes to the end in the first step, without a division by zero.
        progress = duration > 0 ? Clamp01(elapsed / duration) : 1;
        SetFillAmount(std::lerp(from, to, progress));
        co_await NextFrame();
    }
}

}  // namespace Orvik
