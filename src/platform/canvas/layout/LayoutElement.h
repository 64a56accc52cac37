#pragma once

#include "platform/canvas/layout/Layout.h"

namespace Engine::UI {

// A component whose coming, going and resizing concern the layout that its object takes part in.
class LayoutComponent : public UIBehaviour {
protected:
    void SetLayoutDirty() { Layout::MarkForRebuild(transform()); }

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnTransformParentChanged() override { SetLayoutDirty(); }
    void OnRectTransformDimensionsChange() override { SetLayoutDirty(); }

    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (std::exchange(field, value) != value && IsActiveAndEnabled()) SetLayoutDirty();
    }
};

// Overrules what the object's other components ask of a layout. A negative figure leaves theirs.
class LayoutElement : public LayoutComponent, public ILayoutElement {
public:
    static void Describe(Fields<LayoutElement>& fields);

    float PreferredWidth() const { return mPreferredWidth; }
    void SetPreferredWidth(float width) { Change(mPreferredWidth, width); }
    float PreferredHeight() const { return mPreferredHeight; }
    void SetPreferredHeight(float height) { Change(mPreferredHeight, height); }
    // The parent's group leaves such an object alone.
    bool IgnoreLayout() const { return mIgnoreLayout; }

    LayoutSizes Measure(int axis) override;
    int LayoutPriority() const override { return 1; }

private:
    bool mIgnoreLayout = false;
    float mMinWidth = -1, mMinHeight = -1;
    float mPreferredWidth = -1, mPreferredHeight = -1;
    float mFlexibleWidth = -1, mFlexibleHeight = -1;
};

}  // namespace Engine::UI
