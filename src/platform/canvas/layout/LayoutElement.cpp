/*
 * Reports the sizes set on the component as its layout request. Unset ones go out as -1, which
 * Layout::Measure skips, so each figure overrules the other components separately: with only a
 * preferred width set, the minimum still comes from them.
 */
#include "platform/canvas/layout/LayoutElement.h"

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<LayoutElement> kLayoutElement;

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Base<UIBehaviour>()("ignoreLayout", &LayoutElement::mIgnoreLayout);
    fields("minWidth", &LayoutElement::mMinWidth)("minHeight", &LayoutElement::mMinHeight);
    fields("preferredWidth", &LayoutElement::mPreferredWidth)("preferredHeight", &LayoutElement::mPreferredHeight);
    fields("flexibleWidth", &LayoutElement::mFlexibleWidth)("flexibleHeight", &LayoutElement::mFlexibleHeight);
}

LayoutSizes LayoutElement::Measure(int axis) {
    return axis == 0 ? LayoutSizes{mMinWidth, mPreferredWidth, mFlexibleWidth}
                     : LayoutSizes{mMinHeight, mPreferredHeight, mFlexibleHeight};
}

}  // namespace Engine::UI
