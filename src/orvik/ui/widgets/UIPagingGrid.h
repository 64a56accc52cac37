#pragma once

#include "orvik/ui/UIItem.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/layout/Layout.h"

namespace Orvik {

using DelegateRefreshBagGrid = Delegate<void(int index, UIItem* it)>;
using DeletePagingGridPageChange = Delegate<void(int index)>;

// A long list shown a page at a time. It has three slots of a page each, or two for two pages, and makes their items
// by itself, one a frame. At every turn the slots take the pages about the new one: each item gets the key of its
// index in the list, and the refresh listener fills it.
class UIPagingGrid : public UIUpdateGroup, public UI::IDragHandler {
public:
    static void Describe(Fields<UIPagingGrid>& fields);

    int ChildCount() const { return transform().ChildCount(); }
    // By its present key; GetUI knows the items by the keys that they were made with.
    UIItem* GetItem(const std::string& key) const;

    // It hears of a null item while the template cannot be loaded.
    void SetOnItemResposListner(DelegateRefreshBagGrid listener) { refreshHandle = std::move(listener); }
    // Both listeners are called while m_currentPage is still the page that is being left.
    void SetOnPageChangeListner(DeletePagingGridPageChange listener) { pageChangeHandle = std::move(listener); }

    // Ignores a page that there is not. With `isLerp` it glides.
    void GotoPage(int pageIndx, bool isLerp);
    // At either end these glide back to the page.
    void NextPage();
    void PrevPage();
    void RefreshCurPage();
    // Goes back to page 0, and makes all items anew.
    void ClearItem();

    void OnBeginDrag(UI::PointerEventData& event) override;
    void OnDrag(UI::PointerEventData& event) override;
    void OnEndDrag(UI::PointerEventData& event) override;

    std::string itemName;
    uint8_t maxPage = 255;
    uint8_t pageInterval = 30;
    bool canDrag = false;
    bool canDrag2Page = false;
    // The part of a page that a drag must cover to turn it.
    float drag2PagePer = 0.4f;
    // The part of its remaining way that a glide covers in a second.
    float moveSpeed = 10;
    Vector2 cellSize{100};
    Vector2 space;
    // Rows and columns to a page, in that order. Read at the start.
    Vector2 gridSize;
    UI::Axis layoutAxis = UI::Axis::Horizontal;
    int m_currentPage = 0;
    // All items are there.
    bool HasInit = false;

protected:
    void Awake() override { sceneObject().RequireRectTransform(); }
    // Throws when the fields make no grid, which then stays empty.
    void Start() override;

private:
    void Update() override;

    int Along() const { return layoutAxis == UI::Axis::Vertical ? 1 : 0; }
    float GetPageWidthOrHeight() const;
    void MakeNextItem();
    UIItem* CreateItem(int index);
    void AddItem(UIUpdateGroup& item);
    void ResetCellSize(RectTransform& rect) const;
    void RefreshGridPos();
    void RefreshItemKey(int dataPage);

    void ShowPage(int pageIndx, bool isLerp);
    void RrefreshPagePos(int pageIndx, bool isLerp);
    int SlotShowing(int page) const;
    void SetPosBeforeTween(int pageIndx);
    Vector3 PositionShowing(int slot) const;
    void Glide();
    float DraggedBy(const UI::PointerEventData& event) const { return (event.position - m_beginDragPos)[Along()]; }

    DelegateRefreshBagGrid refreshHandle;
    DeletePagingGridPageChange pageChangeHandle;

    // Columns and rows.
    glm::ivec2 mPageCells;
    // 0 until the grid has been accepted.
    int onePageItemCount = 0;
    int m_currentSplitPage = 3;
    // The page in the first slot.
    int m_dataPageIndex = 0;

    Vector3 orgPos;
    Vector3 m_targetPos;
    bool m_canMove = false;
    Vector2 m_beginDragPos;
    Vector3 m_orgDragPos;
    bool isDragging = false;
    // While a drag turns the page: how far from its rest the finger left the page.
    float mLetGoAway = 0;
};

}  // namespace Orvik
