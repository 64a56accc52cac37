#pragma once

#include <optional>

#include "orvik/ui/UIUpdateGroup.h"

namespace Orvik {

// A group whose children the vertical or horizontal layout group on its object places, and that scrolls to them.
class UISizeableGrid : public UIUpdateGroup {
public:
    static void Describe(Fields<UISizeableGrid>& fields);

    // As AddUI; with `reverse` a child goes before the others.
    void AddUIByOrder(IUIUpdatable* iuiupdate, bool aschild, bool reverse);

    // To one of the children that were added.
    void SetToIndex(int idx);
    // To an element; each of `sub_key` then leads into the group found so far.
    void SetToUpkey(const std::string& key, const std::vector<std::string>& sub_key);

    // With one, the grid does not scroll past its end, nor down to what the first screenful shows.
    Handle<RectTransform> scroll_view;

private:
    std::optional<Vector2> CalculateItemPosByIndex(int idx) const;
    std::optional<Vector2> CalculateItemPosByIndex(const std::string& key, const std::vector<std::string>& sub_key);
    void ScrollTo(std::optional<Vector2> place);
    float ScrollFor(float distance, int axis) const;
};

}  // namespace Orvik
