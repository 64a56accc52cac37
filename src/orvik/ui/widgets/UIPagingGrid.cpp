/*
 * Shows a long list through a few slots of items that are used again for every page. Start checks
 * the fields, and Update then makes one item a frame until the slots are full; after that it only
 * glides. A turn first gives the items the keys of the new pages, then puts the grid where the
 * page being left now lies, and lets it glide to the new one. A drag moves the grid directly and
 * ends in a turn or in a glide back.
 */
#include "orvik/ui/widgets/UIPagingGrid.h"

#include <utility>

#include "orvik/ui/widgets/GridCells.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// A glide ends this near to its target.
constexpr float kArrived = 0.5f;
// So that every item of every page has an index.
constexpr int64_t kMaxItemsOnPage = INT32_MAX / 256;

}  // namespace

const RegisterComponents<UIPagingGrid> kUIPagingGrid;

void UIPagingGrid::Describe(Fields<UIPagingGrid>& fields) {
    fields.Base<UIUpdateGroup>()("itemName", &UIPagingGrid::itemName);
    fields("maxPage", &UIPagingGrid::maxPage)("pageInterval", &UIPagingGrid::pageInterval);
    fields("canDrag", &UIPagingGrid::canDrag)("canDrag2Page", &UIPagingGrid::canDrag2Page);
    fields("drag2PagePer", &UIPagingGrid::drag2PagePer)("moveSpeed", &UIPagingGrid::moveSpeed);
    fields("cellSize", &UIPagingGrid::cellSize)("space", &UIPagingGrid::space);
    fields("gridSize", &UIPagingGrid::gridSize)("layoutAxis", &UIPagingGrid::layoutAxis);
    fields("m_currentPage", &UIPagingGrid::m_currentPage);
    fields.Call("NextPage", &UIPagingGrid::NextPage).Call("PrevPage", &UIPagingGrid::PrevPage);
}

void UIPagingGrid::Start() {
    // The fields give rows first, but the cells are kept as columns and rows: a gridSize of (3, 4)
    // becomes {4, 3}.
    mPageCells = {ToInt<uint16_t>(gridSize.y), ToInt<uint16_t>(gridSize.x)};
    m_currentSplitPage = maxPage == 2 ? 2 : 3;
    const int64_t items = int64_t{mPageCells.x} * mPageCells.y;
    // maxPage is at most 255, so with this limit even the last item of the last page has an index
    // that fits an int.
    const bool hasPages = !itemName.empty() && items > 0 && items <= kMaxItemsOnPage && maxPage >= 2;
    if (!hasPages || (canDrag2Page && !(drag2PagePer > 0))) throw Error("Error OnInit Bag grid ------------>");
    // Set only after the check: when Start throws, the 0 that remains keeps Update and
    // RrefreshPagePos from doing anything.
    onePageItemCount = static_cast<int>(items);
    orgPos = transform().LocalPosition();
}

void UIPagingGrid::Update() {
    if (onePageItemCount == 0) return;
    if (!HasInit) return MakeNextItem();
    if (m_canMove && !isDragging) Glide();
}

float UIPagingGrid::GetPageWidthOrHeight() const {
    // Four columns of 100 with a space of 10 and an interval of 30 make 4 * 110 + 30 = 470 from
    // one page to the next.
    return ((cellSize + space) * Vector2(mPageCells))[Along()] + static_cast<float>(pageInterval);
}

void UIPagingGrid::MakeNextItem() {
    // The number of children is the next index, so an item that could not be loaded is tried again
    // in the next frame.
    const int index = ChildCount(), totalCount = onePageItemCount * m_currentSplitPage;
    if (index < totalCount) {
        ResetCellSize(rectTransform());
        UIItem* item = CreateItem(index);
        RefreshGridPos();
        refreshHandle.CallIfSet(index, item);
    }
    HasInit = ChildCount() >= totalCount;
    RrefreshPagePos(m_currentPage, false);
}

UIItem* UIPagingGrid::CreateItem(int index) {
    UIUpdateGroup* group = LoadCell(itemName, std::to_string(index));
    if (!group) return nullptr;
    AddItem(*group);
    return group->GetComponent<UIItem>();
}

void UIPagingGrid::AddItem(UIUpdateGroup& item) {
    AddUI(&item);
    item.transform().SetParent(&transform(), false);
    item.transform().ResetLocal();
}

void UIPagingGrid::ResetCellSize(RectTransform& rect) const {
    rect.SetLayout({kUpperLeft, kUpperLeft, kUpperLeft, rect.AnchoredPosition(), cellSize});
}

void UIPagingGrid::RefreshGridPos() {
    const Vector2 pitch = cellSize + space;
    Vector2 size = pitch * Vector2(mPageCells) - space;
    // Across the pages the size is fixed; along them it ends at the last active cell, which the
    // loop finds.
    size[Along()] = 0;
    for (int index = 0; index < ChildCount(); ++index) {
        const int slot = index / onePageItemCount, onPage = index % onePageItemCount;
        // Items fill a page row by row. With 4 columns, 12 items to a page and a pitch of 110,
        // index 13 is item 1 of slot 1: its corner is at 110, plus 470 for the slot.
        Vector2 corner = pitch * Vector2(glm::ivec2(onPage % mPageCells.x, onPage / mPageCells.x));
        corner[Along()] += GetPageWidthOrHeight() * static_cast<float>(slot);

        SceneObject& cell = transform().GetChild(index).sceneObject();
        ResetCellSize(cell.RequireRectTransform());
        cell.transform().SetLocalPosition({corner * kRightAndDown, 0});
        if (cell.IsActive()) size[Along()] = (corner + cellSize)[Along()];
    }
    rectTransform().SetSizeDelta(size);
}

UIItem* UIPagingGrid::GetItem(const std::string& key) const {
    for (const Transform* cell : transform().Children()) {
        auto* item = cell->GetComponent<UIItem>();
        if (item && item->UpdateKey() == key) return item;
    }
    return nullptr;
}

void UIPagingGrid::RefreshItemKey(int dataPage) {
    // All have their keys before any is told, so that the listener finds each by GetItem.
    std::vector<std::pair<int, Handle<UIItem>>> items;
    // Children are in slot order, so counting on from the first slot's page is enough: for page 4
    // with 12 items, the first child gets key 48.
    for (int index = dataPage * onePageItemCount; const Transform* cell : transform().Children()) {
        if (auto* group = cell->GetComponent<UIUpdateGroup>()) group->SetUpdateKey(std::to_string(index));
        items.emplace_back(index++, cell->GetComponent<UIItem>());
    }
    for (const auto& [index, item] : items) refreshHandle.CallIfSet(index, item);
}

void UIPagingGrid::RefreshCurPage() {
    // Until all items are there, each is filled by MakeNextItem as it is made.
    if (HasInit) RefreshItemKey(m_dataPageIndex);
}

void UIPagingGrid::ClearItem() {
    m_currentPage = 0;
    // Makes Update fill the slots again. MakeNextItem counts the children, so they must be gone
    // for it to begin at index 0.
    HasInit = false;
    ShowPage(0, false);
    for (int index = 0; index < ChildCount(); ++index) RemoveUI(std::to_string(index), false);
    RecoverChildren(transform());
}

void UIPagingGrid::GotoPage(int pageIndx, bool isLerp) {
    if (pageIndx < 0 || pageIndx >= maxPage) return;
    // The page goes to the middle slot, except at the ends. Of 10 pages, page 5 puts 4, 5 and 6 in
    // the slots, while pages 8 and 9 both put 7, 8 and 9 there. SlotShowing relies on this.
    m_dataPageIndex = Clamp(pageIndx - 1, 0, std::max(maxPage - 3, 0));
    RefreshItemKey(m_dataPageIndex);
    ShowPage(pageIndx, isLerp);
    // Must come last, since SetPosBeforeTween tells the direction of the turn by the page being
    // left.
    m_currentPage = pageIndx;
}

void UIPagingGrid::NextPage() {
    // On the last page no keys change; the grid only glides back to its rest.
    m_currentPage < maxPage - 1 ? GotoPage(m_currentPage + 1, true) : ShowPage(maxPage - 1, true);
}

void UIPagingGrid::PrevPage() {
    m_currentPage > 0 ? GotoPage(m_currentPage - 1, true) : ShowPage(0, true);
}

void UIPagingGrid::ShowPage(int pageIndx, bool isLerp) {
    RrefreshPagePos(pageIndx, isLerp);
    // The listener is also told when the page stays the same, as after a drag that was too short.
    pageChangeHandle.CallIfSet(pageIndx);
}

void UIPagingGrid::RrefreshPagePos(int pageIndx, bool isLerp) {
    // Before the start, it is not known where the first slot rests.
    if (onePageItemCount == 0) return;
    const int slot = SlotShowing(pageIndx);
    if (slot == 1) SetPosBeforeTween(pageIndx);
    m_targetPos = PositionShowing(slot);
    m_canMove = isLerp;
    if (!isLerp) transform().SetLocalPosition(m_targetPos);
}

int UIPagingGrid::SlotShowing(int page) const {
    return page == 0 ? 0 : page == maxPage - 1 ? m_currentSplitPage - 1 : 1;
}

// The page that is being left now lies in the slot beside the middle one, so the glide starts there, or as far from
// there as the finger left it.
void UIPagingGrid::SetPosBeforeTween(int pageIndx) {
    if (pageIndx == m_currentPage) return;
    // Going back, the page being left lies in the last slot; going on, in the first.
    Vector3 position = pageIndx < m_currentPage ? PositionShowing(m_currentSplitPage - 1) : orgPos;
    position[Along()] += std::exchange(mLetGoAway, 0.f);
    transform().SetLocalPosition(position);
}

Vector3 UIPagingGrid::PositionShowing(int slot) const {
    Vector3 position = transform().LocalPosition();
    // The grid moves against the direction in which its pages run: at 470 a page, slot 2 shifts it
    // by 940 from its start.
    position[Along()] = orgPos[Along()] - kRightAndDown[Along()] * GetPageWidthOrHeight() * static_cast<float>(slot);
    return position;
}

void UIPagingGrid::Glide() {
    // At a moveSpeed of 10, a frame of 0.02 seconds covers a fifth of the way left, so the steps
    // shrink, and only the jump at kArrived ends the glide.
    const Vector3 position = Lerp(transform().LocalPosition(), m_targetPos, Time::DeltaTime() * moveSpeed);
    m_canMove = glm::distance(Vector2(position), Vector2(m_targetPos)) >= kArrived;
    transform().SetLocalPosition(m_canMove ? position : m_targetPos);
}

void UIPagingGrid::OnBeginDrag(UI::PointerEventData& event) {
    isDragging = false;
    if (!canDrag) return;
    // From where the finger went down: a quick swipe crosses the drag threshold in the frame that moves it most.
    m_beginDragPos = event.pressPosition;
    m_orgDragPos = transform().LocalPosition();
}

void UIPagingGrid::OnDrag(UI::PointerEventData& event) {
    if (!canDrag) return;
    isDragging = true;
    // Each event counts from the position at the start of the drag, so the steps do not add up
    // their errors.
    Vector3 position = m_orgDragPos;
    position[Along()] += DraggedBy(event);
    transform().SetLocalPosition(position);
}

void UIPagingGrid::OnEndDrag(UI::PointerEventData& event) {
    isDragging = false;
    if (!canDrag) return;
    const float onward = -DraggedBy(event) * kRightAndDown[Along()];
    // With a page of 470 and a part of 0.4, a drag of less than 188 glides back.
    if (std::abs(onward) < GetPageWidthOrHeight() * drag2PagePer) return ShowPage(m_currentPage, true);
    // Measured before the turn, while m_currentPage and the slots still belong to the page under
    // the finger.
    mLetGoAway = (transform().LocalPosition() - PositionShowing(SlotShowing(m_currentPage)))[Along()];
    onward > 0 ? NextPage() : PrevPage();
    // Only a turn to the middle slot uses the distance up. Left over from a turn to an end, it
    // would shift the start of a later one.
    mLetGoAway = 0;
}

}  // namespace Orvik
