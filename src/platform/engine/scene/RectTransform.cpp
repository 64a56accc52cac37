/*
 * Turns a layout of anchors, pivot, offset and size into a local position and a rectangle around
 * the pivot. Layout changes go through SetLayout to Apply, which passes a new rectangle on to the
 * children, so that a resize works its way down the tree. OnLocalPositionSet goes the other way
 * and derives the anchored position from the local one.
 */
#include "platform/engine/scene/RectTransform.h"

#include <fmt/core.h>

#include "platform/engine/Log.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<RectTransform> kRectTransform;

void RectTransform::SetLayout(const Layout& layout) {
    if (layout != mLayout) Apply(layout);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // On one axis, offsets of -20 and 60 with a pivot of 0.5 give an anchored position of 20 and a
    // size delta of 80.
    SetLayout({AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min});
}

void RectTransform::Stretch() {
    SetLayout({Vector2(0), Vector2(1), Pivot(), Vector2(0), Vector2(0)});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) throw RangeError(fmt::format("A rectangle has no axis {}", axis));
    Vector2 sizeDelta = SizeDelta();
    // The span between the anchors already gives part of the size: in a parent 400 wide, anchors
    // at 0.25 and 0.75 span 200, so a size of 300 needs a delta of 100.
    sizeDelta[axis] = size - (ParentRect().Size() * (AnchorMax() - AnchorMin()))[axis];
    SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = mRect.Min(), max = mRect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::Set(Vector2 Layout::*part, Vector2 value) {
    Layout layout = mLayout;
    layout.*part = value;
    SetLayout(layout);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent() ? Parent()->AsRect() : nullptr;
    return parent ? parent->mRect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Layout& layout) const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot);
}

void RectTransform::Apply(const Layout& layout) {
    const Vector2 size = ParentRect().Size() * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
    const Vector3 position(AnchorPoint(layout) + layout.anchoredPosition, LocalPosition().z);
    // Checked before anything is stored, so a rejected layout leaves the old one in force.
    if (!IsFinite({size, 0}) || !IsFinite(position)) {
        return Log::Error(fmt::format("The rectangle given to \"{}\" is not finite", Name()));
    }
    Place(position);
    mLayout = layout;

    const Rect rect{-size.x * layout.pivot.x, -size.y * layout.pivot.y, size.x, size.y};
    // Stored before the children hear of it, since they read it through ParentRect. A mere move
    // leaves the rectangle equal and ends here.
    if (std::exchange(mRect, rect) == rect) return;
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->OnParentRectChanged();  // NOLINT(*-loop-convert)
    sceneObject().Notify(&Behaviour::OnRectTransformDimensionsChange);
}

void RectTransform::OnLocalPositionSet() {
    mLayout.anchoredPosition = Vector2(LocalPosition()) - AnchorPoint(mLayout);
}

}  // namespace Engine
