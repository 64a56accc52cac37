/*
 * Resizes the object's own rectangle, one axis per layout pass, to the minimum or preferred size
 * that Layout::Measure finds for it.
 */
#include "platform/canvas/layout/ContentSizeFitter.h"

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<ContentSizeFitter> kContentSizeFitter;

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Base<UIBehaviour>();
    fields("horizontalFit", &ContentSizeFitter::mHorizontalFit)("verticalFit", &ContentSizeFitter::mVerticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    // Returns before measuring, so the axis keeps its size and OnFitted is not called.
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = Layout::Measure(transform(), axis);
    rectTransform().SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    OnFitted(axis);
}

}  // namespace Engine::UI
