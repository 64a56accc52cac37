/*
 * Applies grey, alpha or colour by collecting the elements under an object and handing each to a
 * small function.
 */
#include "orvik/ui/UIEffectTools.h"

namespace Orvik {
namespace {

template <class Effect>
void ForEachElement(const SceneObject& target, const Effect& apply) {
    for (const auto& element :
         target.GetComponentsInChildren<IUIColorEffectable>(SceneObject::Search::IncludeInactive)) {
        // The list is gathered before the first effect is applied, so each element is tested when
        // its turn comes.
        if (element) apply(*element);
    }
}

}  // namespace

void UIEffectTools::SetGrey(const SceneObject& target, bool opera) {
    ForEachElement(target, [&](IUIColorEffectable& element) { element.SetGrey(opera); });
}

void UIEffectTools::SetAlpha(const SceneObject& target, float value, float duration, bool ingroeTimeScale) {
    ForEachElement(target, [&](IUIColorEffectable& element) {
        // Zero and negative durations both take the immediate form; 0.5 fades for half a second.
        duration > 0 ? element.SetAlpha(value, duration, ingroeTimeScale) : element.SetAlpha(value);
    });
}

void UIEffectTools::SetColor(const SceneObject& target, Color value, float duration, bool ingroeTimeScale) {
    ForEachElement(target, [&](IUIColorEffectable& element) {
        duration > 0 ? element.SetColor(value, duration, ingroeTimeScale) : element.SetColor(value);
    });
}

}  // namespace Orvik
