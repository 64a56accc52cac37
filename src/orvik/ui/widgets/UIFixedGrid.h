#pragma once

#include "orvik/ui/UIItem.h"
#include "platform/canvas/layout/Layout.h"

namespace Orvik {

// A stack of items of any size, which grows away from one edge. Index 0 is the item farthest from that edge.
class UIFixedGrid : public UIUpdateGroup {
public:
    enum class FixGridShowType { Top, Bottom, Left, Right };

    static void Describe(Fields<UIFixedGrid>& fields);

    int ChildCount() const { return transform().ChildCount(); }

    // At the edge, pushing the others away. In a full grid, both first drop the farthest item.
    void AddItemAtFirst(UIItem* item) { AddItemToGrid(item, true); }
    // At the far end.
    void AddItem(UIItem* item) { AddItemToGrid(item, false); }
    // Resets the item and hands it to the release pool. The others stay where they are.
    void RemoveItem(int index);
    void ClearItem();
    void OnReset() override;

    // Takes up a changed axis or edge, and scrolls back to that edge.
    void ResetPos();
    void SetToIndex(int index);
    // Adding and removing leave nothing to refresh.
    void RefreshContentSizeAndChildPos() {}

    Vector2 space;
    UI::Axis layoutAxis = UI::Axis::Horizontal;
    // An edge that is not on the axis counts as Bottom or Right.
    FixGridShowType Dir = FixGridShowType::Top;
    // 0 for no limit.
    uint16_t maxItemCount = 10;

    // For scripts to keep.
    std::string itemName;
    float moveSpeed = 30;
    bool isLock = false;
    float LockScrollValue = 0.5f;

protected:
    void Awake() override;

private:
    int Along() const { return layoutAxis == UI::Axis::Vertical ? 1 : 0; }
    // Whether the edge is the top or the left one.
    bool IsFromStart() const { return Dir == (Along() == 1 ? FixGridShowType::Top : FixGridShowType::Left); }
    // The sign of a step away from the edge.
    float Away() const;
    Vector2 OrgSize();

    void AddItemToGrid(UIItem* item, bool isNew);
    void CheckDirChange();
    void Anchor(RectTransform& rect) const;
    void UpdateContentSize();

    // The anchor and the pivot of the grid and of its items.
    Vector2 mCorner;
    std::optional<Vector2> mOrgSize;
};

inline EnumNames<UIFixedGrid::FixGridShowType> NamesOf(UIFixedGrid::FixGridShowType) {
    using enum UIFixedGrid::FixGridShowType;
    return {{"Top", Top}, {"Bottom", Bottom}, {"Left", Left}, {"Right", Right}};
}

}  // namespace Orvik
