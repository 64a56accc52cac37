/*
 * Registers the tweens that have update keys, and makes the position tween work on the anchored
 * position.
 */
#include "orvik/ui/tweens/UITweens.h"

namespace Orvik {

const RegisterComponents<UITweenAlpha, UITweenColor, UITweenEuler, UITweenPosition, UITweenScale, UITweenSize>
    kUITweens;

void UITweenPosition::onPlaying() {
    // The depth follows only with the first step.
    spaceWorld ? TweenPosition::onPlaying() : SetAnchoredPosition(StartValue());
}

void UITweenPosition::Show(Vector3 position) {
    if (spaceWorld) return TweenPosition::Show(position);
    SetAnchoredPosition(position);
    // Reads x and y back after the anchored move, so only the depth changes.
    transform().SetLocalPosition({Vector2(transform().LocalPosition()), position.z});
}

}  // namespace Orvik
