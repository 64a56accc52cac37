/*
 * Places a group's children, and in the line groups shares the room out among them. Each pass
 * gathers the children, has Arrange place them along one axis and stores a digest of their sizes,
 * which LateUpdate compares to notice silent changes. A line group collects its children's
 * requests with SizesOf and totals them with Combine. Measure and ArrangeAlong use the same total,
 * so what it asks for matches what it hands out.
 */
#include "platform/canvas/layout/LayoutGroup.h"

#include <bit>

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<LayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup> kLayoutGroups;

void Padding::Describe(Fields<Padding>& fields) {
    fields("left", &Padding::left)("right", &Padding::right)("top", &Padding::top)("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Base<UIBehaviour>()("padding", &LayoutGroup::mPadding)("childAlignment", &LayoutGroup::mChildAlignment);
}

LayoutGroup::Children LayoutGroup::LaidChildren() const {
    Children children;
    for (Transform* child : transform().Children()) {
        if (!child->AsRect() || !child->sceneObject().IsActive()) continue;
        // Only an enabled LayoutElement can take its child out of the layout.
        const auto* element = EnabledComponent<LayoutElement>(child->sceneObject());
        if (!element || !element->IgnoreLayout()) children.push_back(child->AsRect());
    }
    return children;
}

float LayoutGroup::Alignment(int axis) const {
    const Vector2 point = AnchorPoint(mChildAlignment);
    // Anchor points count upwards, but placing runs from the top down, so y is turned round.
    return axis == 0 ? point.x : 1 - point.y;
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) {
    RectTransform::Layout layout = child.GetLayout();
    layout.anchorMin = layout.anchorMax = {0, 1};
    // With both anchors on one point, sizeDelta is the whole size. Starting from the current size
    // keeps the other axis as it is.
    layout.sizeDelta = child.Size();
    layout.sizeDelta[axis] = size;
    // The position is that of the pivot, and y is negative below the top anchor: start 10, size 40
    // and a centred pivot give x = 30 or y = -30.
    layout.anchoredPosition[axis] = axis == 0 ? start + size * layout.pivot.x : -start - size * (1 - layout.pivot.y);
    child.SetLayout(layout);
}

void LayoutGroup::Run(int axis) {
    Arrange(LaidChildren(), axis);
    // Taken after Arrange, so the sizes that the group itself has just set do not count as a
    // change.
    mArrangedDigest = ChildrenDigest();
}

// A child without components of the toolkit tells nobody when it is shown, hidden or resized.
void LayoutGroup::LateUpdate() {
    if (ChildrenDigest() != mArrangedDigest) SetLayoutDirty();
}

uint64_t LayoutGroup::ChildrenDigest() const {
    constexpr uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
    uint64_t digest = 0;
    for (Transform* child : transform().Children()) {
        const RectTransform* rect = child->sceneObject().IsActive() ? child->AsRect() : nullptr;
        for (const float side : {rect ? rect->Size().x : -1.f, rect ? rect->Size().y : -1.f}) {
            // Multiplying after each side makes the order of the children matter, and an odd
            // factor loses no bits modulo 2^64. Hidden children enter as -1, so showing or hiding
            // one changes the input too.
            digest = (digest + std::bit_cast<uint32_t>(side)) * kOddMultiplier;
        }
    }
    return digest;
}

void LineLayoutGroup::Describe(Fields<LineLayoutGroup>& fields) {
    fields.Base<LayoutGroup>()("spacing", &LineLayoutGroup::mSpacing);
    fields("childControlWidth", &LineLayoutGroup::mControlWidth);
    fields("childControlHeight", &LineLayoutGroup::mControlHeight);
    fields("childForceExpandWidth", &LineLayoutGroup::mForceExpandWidth);
    fields("childForceExpandHeight", &LineLayoutGroup::mForceExpandHeight);
}

LayoutSizes LineLayoutGroup::Measure(int axis) {
    const LayoutSizes inner = Combine(SizesOf(LaidChildren(), axis), axis);
    // Padding takes up room but has no share in what is left over, so `flexible` goes without it.
    return {inner.min + mPadding.Total(axis), inner.preferred + mPadding.Total(axis), inner.flexible};
}

void LineLayoutGroup::Arrange(const Children& children, int axis) {
    axis == mAxis ? ArrangeAlong(children) : ArrangeAcross(children, axis);
}

void LineLayoutGroup::ArrangeAlong(const Children& children) {
    const std::vector<LayoutSizes> sizes = SizesOf(children, mAxis);
    const LayoutSizes total = Combine(sizes, mAxis);
    const float room = Room(mAxis), surplus = std::max(room - total.preferred, 0.f);
    // How far the children get from minimum to preferred. Two children of 50 to 100 with spacing
    // 10 total 110 to 210; a room of 160 gives 0.5, so each gets 75.
    const float ease = InverseLerp(total.min, total.preferred, room);
    // A surplus of 100 between children with flexible 1 and 3 makes the share 25, so they grow by
    // 25 and 75.
    const float share = total.flexible > 0 ? surplus / total.flexible : 0;

    // Flexible children use up the surplus, so only without them is there any left to align the
    // whole line in.
    float start = mPadding.Before(mAxis) + (total.flexible > 0 ? 0 : surplus * Alignment(mAxis));
    for (size_t i = 0; i < children.size(); ++i) {
        const float cell = Lerp(sizes[i].min, sizes[i].preferred, ease) + sizes[i].flexible * share;
        // A child whose size is not controlled keeps it and is aligned inside its cell, which can
        // be larger when expansion is forced.
        const float size = Controls(mAxis) ? cell : children[i]->Size()[mAxis];
        Place(*children[i], mAxis, start + (cell - size) * Alignment(mAxis), size);
        start += cell + mSpacing;
    }
}

void LineLayoutGroup::ArrangeAcross(const Children& children, int axis) {
    const std::vector<LayoutSizes> sizes = SizesOf(children, axis);
    for (size_t i = 0; i < children.size(); ++i) {
        const float wanted = sizes[i].flexible > 0 ? Room(axis) : std::min(Room(axis), sizes[i].preferred);
        // The minimum wins over the room: a room of 100 with preferred 150 and minimum 120 gives
        // 120, and the child sticks out.
        const float size = Controls(axis) ? std::max(wanted, sizes[i].min) : children[i]->Size()[axis];
        Place(*children[i], axis, StartOf(axis, size), size);
    }
}

std::vector<LayoutSizes> LineLayoutGroup::SizesOf(const Children& children, int axis) const {
    std::vector<LayoutSizes> sizes;
    for (const RectTransform* child : children) {
        const float own = child->Size()[axis];
        LayoutSizes& asked =
            sizes.emplace_back(Controls(axis) ? Layout::Measure(*child, axis) : LayoutSizes{own, own, 0});
        // Forced expansion gives a child at least one share, and leaves a larger one as it is.
        if (axis == 0 ? mForceExpandWidth : mForceExpandHeight) asked.flexible = std::max(asked.flexible, 1.f);
    }
    return sizes;
}

LayoutSizes LineLayoutGroup::Combine(const std::vector<LayoutSizes>& sizes, int axis) const {
    const bool isAlong = axis == mAxis;
    // Without the test for empty, size() - 1 would wrap round to a huge number.
    const float gaps = isAlong && !sizes.empty() ? mSpacing * static_cast<float>(sizes.size() - 1) : 0;
    // Children of 30 and 50 with spacing 10 need 90 along the line but only 50 across it.
    const auto join = [&](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    LayoutSizes total{gaps, gaps, 0};
    for (const auto [min, preferred, flexible] : sizes) {
        total = {join(total.min, min), join(total.preferred, preferred), join(total.flexible, flexible)};
    }
    return total;
}

}  // namespace Engine::UI
