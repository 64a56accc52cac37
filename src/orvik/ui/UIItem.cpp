/*
 * Registers the list cell and passes its grey, alpha and colour calls on with its own object as
 * the root, so elements nested below change too.
 */
#include "orvik/ui/UIItem.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIItem> kItem;

void UIItem::SetGrey(bool opera) {
    UIEffectTools::SetGrey(sceneObject(), opera);
}

void UIItem::SetAlpha(float value, float duration, bool ingroeTimeScale) {
    UIEffectTools::SetAlpha(sceneObject(), value, duration, ingroeTimeScale);
}

void UIItem::SetColor(Color value, float duration, bool ingroeTimeScale) {
    UIEffectTools::SetColor(sceneObject(), value, duration, ingroeTimeScale);
}

}  // namespace Orvik
