/*
 * Scrolls a grid to one of its elements by moving the grid's own anchored position. A request
 * first rebuilds the layout, then looks up the element's place, which ScrollTo turns into a
 * position along the axis of the layout group it finds. A lookup that finds nothing gives no
 * place, and the grid stays where it is.
 */
#include "orvik/ui/widgets/UISizeableGrid.h"

#include "platform/canvas/layout/LayoutGroup.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UISizeableGrid> kUISizeableGrid;

void UISizeableGrid::Describe(Fields<UISizeableGrid>& fields) {
    fields.Base<UIUpdateGroup>()("scroll_view", &UISizeableGrid::scroll_view);
}

void UISizeableGrid::AddUIByOrder(IUIUpdatable* iuiupdate, bool aschild, bool reverse) {
    AddUI(iuiupdate, aschild);
    if (!iuiupdate || !aschild || !reverse) return;
    iuiupdate->Target().transform().SetAsFirstSibling();
    // This relies on AddUI having put the child last: a, b, c becomes c, a, b, so that indexes
    // follow the sibling order.
    std::ranges::rotate(mListDynamicUIChild, mListDynamicUIChild.end() - 1);
}

void UISizeableGrid::SetToIndex(int idx) {
    // Places are read from the layout, so a child added just before would otherwise still have an
    // old one.
    UI::Layout::RebuildNow(transform());
    ScrollTo(CalculateItemPosByIndex(idx));
}

void UISizeableGrid::SetToUpkey(const std::string& key, const std::vector<std::string>& sub_key) {
    UI::Layout::RebuildNow(transform());
    ScrollTo(CalculateItemPosByIndex(key, sub_key));
}

std::optional<Vector2> UISizeableGrid::CalculateItemPosByIndex(int idx) const {
    // On an empty list, size() - 1 below would wrap round to a huge index. Otherwise, of three
    // children, -1 gives the first and 7 the last.
    if (mListDynamicUIChild.empty()) return std::nullopt;
    SceneObject* child = mListDynamicUIChild[std::min<size_t>(std::max(idx, 0), mListDynamicUIChild.size() - 1)];
    return child ? std::optional(child->RequireRectTransform().AnchoredPosition()) : std::nullopt;
}

std::optional<Vector2> UISizeableGrid::CalculateItemPosByIndex(const std::string& key,
                                                               const std::vector<std::string>& sub_key) {
    Component* element = GetUI(key);
    if (!element) return std::nullopt;
    Vector2 place = element->rectTransform().AnchoredPosition();
    for (const std::string& inner : sub_key) {
        auto* group = As<UIUpdateGroup>(element);
        element = group ? group->GetUI(inner) : nullptr;
        // An inner key that leads nowhere ends the walk, and the grid scrolls to the last element
        // found.
        if (!element) break;
        const RectTransform& rect = element->rectTransform();
        place += rect.AnchoredPosition() + Vector2(rect.Pivot().x, 1 - rect.Pivot().y) * rect.Size();
    }
    return place;
}

void UISizeableGrid::ScrollTo(std::optional<Vector2> place) {
    if (!place) return;
    Vector2 position = GetAnchoredPosition();
    if (GetComponent<UI::VerticalLayoutGroup>()) {
        // Lower children have a smaller y, while the grid moves up to show them: a child at -300
        // asks for 300.
        position.y = ScrollFor(-place->y, 1);
    } else if (GetComponent<UI::HorizontalLayoutGroup>()) {
        position.x = -ScrollFor(place->x, 0);
    }
    SetAnchoredPosition(position);
}

// How far to scroll for something at that distance from the grid's start.
float UISizeableGrid::ScrollFor(float distance, int axis) const {
    if (!scroll_view) return distance;
    const float view = scroll_view->Size()[axis];
    if (axis == 1 && distance < view) return 0;
    // With a view of 400 and a grid 1000 high, a distance of 300 gives 0, 500 gives 500 and 900
    // gives 600. The max keeps the upper bound from going below 0 when the grid is smaller than
    // the view.
    return Clamp(distance, 0.f, std::max(rectTransform().Size()[axis] - view, 0.f));
}

}  // namespace Orvik
