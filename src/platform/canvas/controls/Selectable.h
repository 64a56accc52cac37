#pragma once

#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/scene/Event.h"

namespace Engine::UI {

enum class Transition { None, ColorTint };

inline EnumNames<Transition> NamesOf(Transition) {
    return {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}};
}

struct ColorBlock {
    static void Describe(Fields<ColorBlock>& fields);

    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

// The base of the controls: a press selects it, and tints its graphic while it lasts.
class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    // One that is not interactable still stops touches, and does nothing about them.
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // Unless one is given, the graphic on its own object.
    Graphic* TargetGraphic() const { return mTargetGraphic ? mTargetGraphic.Get() : GetComponent<Graphic>(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return mTransition; }
    void SetTransition(Transition transition);

    void Select();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(EventData& /*event*/) override {}
    void OnDeselect(EventData& /*event*/) override {}

protected:
    bool IsUsable() const { return IsActiveAndEnabled() && mInteractable; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(float fadeDuration) const;

    bool mInteractable = true;
    Handle<Graphic> mTargetGraphic;
    Transition mTransition = Transition::ColorTint;
    ColorBlock mColors;
    bool mPressed = false;
};

}  // namespace Engine::UI
