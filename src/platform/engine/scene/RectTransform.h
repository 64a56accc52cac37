#pragma once

#include <array>

#include "platform/engine/scene/SceneObject.h"

namespace Engine {

// A rectangle placed in its parent's. The anchors are fractions of the parent's rectangle; the size is the span
// between them plus `sizeDelta`; the pivot, a fraction of the rectangle itself, lies `anchoredPosition` away from the
// same fraction of that span, and is the transform's position.
class RectTransform : public Transform {
public:
    struct Layout {
        Vector2 anchorMin{0.5f};
        Vector2 anchorMax{0.5f};
        Vector2 pivot{0.5f};
        Vector2 anchoredPosition;
        Vector2 sizeDelta{100};

        bool operator==(const Layout&) const = default;
    };

    const Layout& GetLayout() const { return mLayout; }
    void SetLayout(const Layout& layout);

    Vector2 AnchorMin() const { return mLayout.anchorMin; }
    Vector2 AnchorMax() const { return mLayout.anchorMax; }
    Vector2 Pivot() const { return mLayout.pivot; }
    Vector2 AnchoredPosition() const { return mLayout.anchoredPosition; }
    Vector2 SizeDelta() const { return mLayout.sizeDelta; }
    void SetAnchorMin(Vector2 value) { Set(&Layout::anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Set(&Layout::anchorMax, value); }
    void SetPivot(Vector2 value) { Set(&Layout::pivot, value); }
    void SetAnchoredPosition(Vector2 value) { Set(&Layout::anchoredPosition, value); }
    void SetSizeDelta(Vector2 value) { Set(&Layout::sizeDelta, value); }

    // The lower left and upper right corners, each from its anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vector2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);
    // Covers the parent exactly.
    void Stretch();

    // In the transform's own space, so the pivot is at zero.
    const Rect& GetRect() const { return mRect; }
    Vector2 Size() const { return mRect.Size(); }
    // Axis 0 is horizontal, 1 vertical.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    RectTransform* AsRect() override { return this; }

private:
    void Set(Vector2 Layout::*part, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Layout& layout) const;
    void Apply(const Layout& layout);

    void OnLocalPositionSet() override;
    void OnParentRectChanged() override { Apply(mLayout); }

    Layout mLayout;
    Rect mRect{-50, -50, 100, 100};
};

}  // namespace Engine
