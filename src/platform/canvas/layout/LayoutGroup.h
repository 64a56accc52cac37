#pragma once

#include "platform/canvas/layout/LayoutElement.h"
#include "platform/engine/graphics/TextAnchor.h"

namespace Engine::UI {

struct Padding {
    static void Describe(Fields<Padding>& fields);

    float Before(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }

    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places its active children, from the upper left. Its own figures are those of a template.
class LayoutGroup : public LayoutComponent, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void SetLayoutHorizontal() final { Run(0); }
    void SetLayoutVertical() final { Run(1); }

protected:
    using Children = std::vector<RectTransform*>;

    virtual void Arrange(const Children& children, int axis) = 0;

    Children LaidChildren() const;
    // The rectangle's size less the padding.
    float Room(int axis) const { return rectTransform().Size()[axis] - mPadding.Total(axis); }
    // Where something of that size starts when it is aligned inside the padding.
    float StartOf(int axis, float size) const { return mPadding.Before(axis) + (Room(axis) - size) * Alignment(axis); }
    // 0 for the left or the top, 1 for the right or the bottom.
    float Alignment(int axis) const;
    // `start` is the distance from the group's left or upper edge.
    static void Place(RectTransform& child, int axis, float start, float size);

    void OnTransformChildrenChanged() override { SetLayoutDirty(); }

    Padding mPadding;

private:
    void Run(int axis);
    void LateUpdate() override;
    uint64_t ChildrenDigest() const;

    TextAnchor mChildAlignment = TextAnchor::UpperLeft;
    uint64_t mArrangedDigest = 0;
};

// A row or a column. Along an axis whose size it controls, it sizes the children by what they ask for; along another
// they keep their own.
class LineLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LineLayoutGroup>& fields);

    LayoutSizes Measure(int axis) override;

protected:
    explicit LineLayoutGroup(int axis) : mAxis(axis) {}

private:
    void Arrange(const Children& children, int axis) override;
    void ArrangeAlong(const Children& children);
    void ArrangeAcross(const Children& children, int axis);
    bool Controls(int axis) const { return axis == 0 ? mControlWidth : mControlHeight; }
    std::vector<LayoutSizes> SizesOf(const Children& children, int axis) const;
    LayoutSizes Combine(const std::vector<LayoutSizes>& sizes, int axis) const;

    int mAxis;
    float mSpacing = 0;
    bool mControlWidth = false, mControlHeight = false;
    bool mForceExpandWidth = false, mForceExpandHeight = false;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace Engine::UI
