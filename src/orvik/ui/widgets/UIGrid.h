#pragma once

#include "orvik/ui/UIItem.h"
#include "platform/canvas/layout/Layout.h"

namespace Orvik {

using DelegateUIItemChange = Delegate<void(int index, UIItem* item, int oldindex)>;

// Items of one template in cells of one size, from the upper left, each keyed by its index: "0", "1" and so on. It is
// usually the content of a scroll view. A line is a row of a vertical grid, and a column of a horizontal one.
//
// A dynamic grid makes no more than MaxShowItemCount cells, however many items it has. They are a window on the list,
// in sibling order: as the grid moves, the cells that leave one end come round to the other under new keys, and the
// listener fills them anew.
class UIGrid : public UIUpdateGroup {
public:
    static void Describe(Fields<UIGrid>& fields);

    int ChildCount() const { return transform().ChildCount(); }
    // Shown or not.
    int ItemCount() const { return mItemCount; }
    bool NeedReposItem() const { return UseDynamicGrid && mItemCount >= MaxShowItemCount; }
    // Null for anything but one of its cells.
    UIUpdateGroup* GetUpdatableItem(const Transform* cell) const;

    // What a listener's error leaves untold is told again by the next frame.
    void SetOnItemResposListner(DelegateUIItemChange listener) { mDUIItemChange = std::move(listener); }
    void ClearItemResposListner() { mDUIItemChange = nullptr; }

    // Adds an item at the end. Null when it needs no cell of its own, and when the template is missing or no group.
    UIUpdateGroup* GenItem() { return GenItem(std::to_string(mItemCount)); }
    UIUpdateGroup* GenItem(const std::string& key);
    // With `resetUKey` the items after it take their new keys, and with `needRepos` their new places. An item after the
    // shown ones only leaves the count; one before them moves each shown one up by an index.
    void RemoveItem(int index, bool resetUKey = true, bool needRepos = true);
    void RemoveItem(const Transform* cell);
    // Fades the item while the others close up, then removes it and calls back with its index.
    void SmoothRemoveItem(int index, float duration, DelegateMethod removeFinish);
    void ClearItem();
    void OnReset() override;

    void BatchSetItemKValue(const std::string& key, const Value& value);
    void BatchSetItemKActive(const std::string& key, bool value);

    // Scrolls the item's line to the start of the view.
    void SetToIndex(int idx);
    // The same in scaled time, but no further than GetLimitRect.
    void SetToIndexSmooth(int idx, float duration);
    // Stops that.
    void ResetRoutine() { StopRoutine(mSetToIndexRoutine); }
    // To the second item, not the first.
    void SetToTop() { SetToIndex(1); }
    void SetToBottom() { SetToIndex(mItemCount); }
    // The lowest and the highest position along its axis at which the grid covers a view of LimitSize.
    Vector2 GetLimitRect() const;

    std::string itemName;
    Vector2 itemSize{60};
    Vector2 space;
    UI::Axis layoutAxis = UI::Axis::Horizontal;
    // Cells to a line. Less than 1 counts as 1.
    int constraintCount = 3;
    bool UseDynamicGrid = false;
    int MaxShowItemCount = 10;
    Vector2 LimitSize;

protected:
    void Awake() override;

private:
    struct ItemIdxChange {
        Handle<UIUpdateGroup> item;
        int newIdx;
        int oldIdx;
    };

    void Update() override { updateRePosItem(); }

    int Along() const { return layoutAxis == UI::Axis::Vertical ? 1 : 0; }
    int PerLine() const { return std::max(constraintCount, 1); }
    int LinesFor(int count) const { return count / PerLine() + (count % PerLine() > 0 ? 1 : 0); }
    Vector2 Pitch() const { return itemSize + space; }
    Vector2 CalcIdxPos(int index) const;
    Vector2 PositionShowing(int index) const;
    void RefreshGridSize(int count);

    void AddItem(UIUpdateGroup& item);
    void AddChild(RectTransform& cell);
    void PlaceCell(Transform& cell, int index) const;
    // Also makes it the first sibling, or else the last.
    void FixChildPos(Transform& cell, int index, bool headOrTail) const;
    void Rekey(UIUpdateGroup& item, int index);
    std::vector<Handle<UIUpdateGroup>> Items(int firstCell = 0) const;
    UIUpdateGroup* ShownItem(int index);

    void updateRePosItem();
    int WantedWindowStart() const;
    void MoveWindowTo(int start);
    void RecycleCell(bool forward);
    void pushAtIdxChangeBuffer(UIUpdateGroup& item, int newIdx, int oldIdx);
    void DispatchChanges();
    void DispatchItemRespos(int newIdx, UIUpdateGroup* item, int oldIdx) const;

    void DropCell(UIUpdateGroup& item, bool needRepos);
    void CloseUp(int firstCell, int firstIndex, bool resetUKey, int oldOffset);
    Routine SmoothSetToIndexPos(Vector2 source, Vector2 target, float duration);
    Routine ISmoothRemove(float duration, Handle<UIUpdateGroup> item, int index, DelegateMethod removeFinish);

    std::unordered_map<const Transform*, Handle<UIUpdateGroup>> mDicTransToUpdatable;
    int mItemCount = 0;
    // The index of the item in the first cell.
    int mWindowStart = 0;
    Vector2 mInitPos;
    std::vector<ItemIdxChange> mItemChanges;
    // Those that a smooth removal has faded, until it ends.
    std::vector<Handle<UIUpdateGroup>> mFadedItems;
    DelegateUIItemChange mDUIItemChange;
    RoutineHandle mSetToIndexRoutine;
};

}  // namespace Orvik
