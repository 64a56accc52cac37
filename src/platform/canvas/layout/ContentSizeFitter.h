#pragma once

#include "platform/canvas/layout/LayoutElement.h"

namespace Engine::UI {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

inline EnumNames<FitMode> NamesOf(FitMode) {
    using enum FitMode;
    return {{"Unconstrained", Unconstrained}, {"MinSize", MinSize}, {"PreferredSize", PreferredSize}};
}

// Sizes its rectangle to what the object's components ask for: a text, or a group of children.
class ContentSizeFitter : public LayoutComponent, public ILayoutSelfController {
public:
    static void Describe(Fields<ContentSizeFitter>& fields);

    FitMode HorizontalFit() const { return mHorizontalFit; }
    void SetHorizontalFit(FitMode mode) { Change(mHorizontalFit, mode); }
    FitMode VerticalFit() const { return mVerticalFit; }
    void SetVerticalFit(FitMode mode) { Change(mVerticalFit, mode); }

    void SetLayoutHorizontal() override { Fit(0, mHorizontalFit); }
    void SetLayoutVertical() override { Fit(1, mVerticalFit); }

protected:
    // After each fit of an axis that is not unconstrained.
    virtual void OnFitted(int /*axis*/) {}

    FitMode mHorizontalFit = FitMode::Unconstrained;
    FitMode mVerticalFit = FitMode::Unconstrained;

private:
    void Fit(int axis, FitMode mode);
};

}  // namespace Engine::UI
