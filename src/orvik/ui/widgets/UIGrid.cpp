/*
 * Arranges items in lines of equal cells and, when the grid is dynamic, moves a limited set of
 * cells as a window over a longer list. Each frame updateRePosItem compares the grid's position
 * with mWindowStart, carries cells from one end to the other and then tells the listener their new
 * indices. Removal works on the same window and either drops a cell or keeps them all to be
 * refilled. Sibling order, mWindowStart and the keys have to agree, since items are found by key
 * and cells by sibling index.
 */
#include "orvik/ui/widgets/UIGrid.h"

#include "orvik/core/Debugger.h"
#include "orvik/ui/widgets/GridCells.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// A smooth scroll whose step is shorter than this has arrived.
constexpr float kSmallestStep = 0.01f;

// A cell on its way to the place of the one before it, for as long as it holds the same item.
struct Slide {
    Handle<UIUpdateGroup> item;
    std::string key;
    Vector2 from, to;

    void Show(float progress) const {
        // A cell that was rekeyed during the slide is left alone, since its place now belongs to
        // another index.
        if (item && item->UpdateKey() == key) item->SetAnchoredPosition(Lerp(from, to, progress));
    }
};

std::vector<Slide> SlidesInto(Vector2 gap, const std::vector<Handle<UIUpdateGroup>>& followers) {
    std::vector<Slide> slides;
    for (const auto& item : followers) {
        const Vector2 place = item->GetAnchoredPosition();
        // The exchange hands out the last gap and keeps this cell's place as the next. With a gap
        // at 30 and followers at 90 and 150, the slides go from 90 to 30 and from 150 to 90.
        slides.push_back({item, item->UpdateKey(), place, std::exchange(gap, place)});
    }
    return slides;
}

// A timed fade works beside the colour, so setting the alpha alone would leave the cell unseen at its next use.
void Unfade(const SceneObject& cell) {
    for (IUIColorEffectable* element :
         cell.GetComponentsInChildren<IUIColorEffectable>(SceneObject::Search::IncludeInactive)) {
        element->SetAlpha(1, 0, true);
        element->SetAlpha(1);
    }
}

}  // namespace

const RegisterComponents<UIGrid> kUIGrid;

void UIGrid::Describe(Fields<UIGrid>& fields) {
    fields.Base<UIUpdateGroup>();
    fields("itemName", &UIGrid::itemName)("itemSize", &UIGrid::itemSize)("space", &UIGrid::space);
    fields("layoutAxis", &UIGrid::layoutAxis)("constraintCount", &UIGrid::constraintCount);
    fields("UseDynamicGrid", &UIGrid::UseDynamicGrid)("MaxShowItemCount", &UIGrid::MaxShowItemCount);
    fields("LimitSize", &UIGrid::LimitSize);
}

// The pivot lies midway across the lines, so mInitPos shifts the grid by half its breadth to keep
// its edge at the parent's corner. Three cells of 60 without space are 180 across, which gives a
// shift of 90.
void UIGrid::Awake() {
    const int across = 1 - Along();
    RectTransform& rect = sceneObject().RequireRectTransform();
    Vector2 pivot = kUpperLeft;
    pivot[across] = 0.5f;
    mInitPos[across] = (Pitch() * kRightAndDown)[across] * static_cast<float>(PerLine()) / 2;
    rect.SetLayout({kUpperLeft, kUpperLeft, pivot, mInitPos, rect.SizeDelta()});
}

Vector2 UIGrid::CalcIdxPos(int index) const {
    Vector2 cell(index % PerLine());
    cell[Along()] = static_cast<float>(index / PerLine());  // NOLINT(bugprone-integer-division)
    return (itemSize / 2.f + Pitch() * cell) * kRightAndDown;
}

void UIGrid::RefreshGridSize(int count) {
    mItemCount = count;
    Vector2 cells(PerLine());
    cells[Along()] = static_cast<float>(LinesFor(count));
    rectTransform().SetSizeDelta(Pitch() * cells);
}

UIUpdateGroup* UIGrid::GetUpdatableItem(const Transform* cell) const {
    const auto found = mDicTransToUpdatable.find(cell);
    return found == mDicTransToUpdatable.end() ? nullptr : found->second.Get();
}

std::vector<Handle<UIUpdateGroup>> UIGrid::Items(int firstCell) const {
    std::vector<Handle<UIUpdateGroup>> items;
    for (int cell = std::max(firstCell, 0); cell < ChildCount(); ++cell) {
        if (UIUpdateGroup* item = GetUpdatableItem(&transform().GetChild(cell))) items.emplace_back(item);
    }
    return items;
}

UIUpdateGroup* UIGrid::ShownItem(int index) {
    const Component* item = GetUI(std::to_string(index));
    return item ? GetUpdatableItem(&item->transform()) : nullptr;
}

void UIGrid::BatchSetItemKValue(const std::string& key, const Value& value) {
    for (UIUpdateGroup* item : Items()) {
        if (item) item->SetKValue(key, value);
    }
}

void UIGrid::BatchSetItemKActive(const std::string& key, bool value) {
    for (UIUpdateGroup* item : Items()) {
        if (item) item->SetKActive(key, value);
    }
}

UIUpdateGroup* UIGrid::GenItem(const std::string& key) {
    // With MaxShowItemCount at 10, items 0 to 9 get cells. The next one only lengthens the grid,
    // and a cell comes to it when the window reaches its index.
    if (NeedReposItem()) {
        RefreshGridSize(mItemCount + 1);
        return nullptr;
    }
    UIUpdateGroup* item = LoadCell(itemName, key);
    if (item) AddItem(*item);
    return item;
}

void UIGrid::AddItem(UIUpdateGroup& item) {
    AddUI(&item);
    RectTransform& cell = item.sceneObject().RequireRectTransform();
    mDicTransToUpdatable[&cell] = item;
    AddChild(cell);
    RefreshGridSize(std::max(mItemCount + 1, ChildCount()));
}

void UIGrid::AddChild(RectTransform& cell) {
    cell.SetParent(&transform(), false);
    cell.SetLocalScale(Vector3(1));
    cell.SetLocalPosition({});
    cell.SetLayout({kUpperLeft, kUpperLeft, cell.Pivot(), CalcIdxPos(ChildCount() - 1), itemSize});
}

void UIGrid::PlaceCell(Transform& cell, int index) const {
    cell.rectTransform().SetAnchoredPosition(CalcIdxPos(index));
}

void UIGrid::FixChildPos(Transform& cell, int index, bool headOrTail) const {
    PlaceCell(cell, index);
    headOrTail ? cell.SetAsFirstSibling() : cell.SetAsLastSibling();
}

// The mapping needs the old key, so it comes before SetUpdateKey overwrites it.
void UIGrid::Rekey(UIUpdateGroup& item, int index) {
    const std::string key = std::to_string(index);
    MapDynamicUIUpdateKey(key, item.UpdateKey(), &item);
    item.SetUpdateKey(key);
}

// The window moves completely before anyone is told, so a cell recycled several times is told
// once, with its last index. MoveWindowTo divides by the number of cells, hence the test for zero.
void UIGrid::updateRePosItem() {
    if (NeedReposItem() && ChildCount() > 0) MoveWindowTo(WantedWindowStart());
    if (!mItemChanges.empty()) DispatchChanges();
}

// The window follows line by line: a vertical one all the way, a horizontal one by a line a frame.
int UIGrid::WantedWindowStart() const {
    const float scrolled = -(GetAnchoredPosition() * kRightAndDown)[Along()], pitch = Pitch()[Along()];
    // How far the view is past the line at `start`, negative when it is before it. With lines of
    // 60, 3 cells to each and enough items, a vertical grid scrolled by 200 gives 200, 140, 80 and
    // 20 for starts 0, 3, 6 and 9, so the window stops at 9.
    const auto ahead = [&](int start) { return std::trunc(scrolled - static_cast<float>(LinesFor(start)) * pitch); };
    const int last = mItemCount - ChildCount();
    const bool forward = ahead(mWindowStart) > 0;

    int start = mWindowStart;
    do {
        if (forward && start < last && ahead(start) > pitch) {
            start += std::min(PerLine(), last - start);
        } else if (!forward && start > 0 && -ahead(start) > std::max(space[Along()], 0.f)) {
            start -= std::min(PerLine(), start);
        } else {
            break;
        }
    } while (layoutAxis == UI::Axis::Vertical);
    return start;
}

void UIGrid::MoveWindowTo(int start) {
    const bool forward = start > mWindowStart;
    const int distance = std::abs(start - mWindowStart), cells = ChildCount();
    // A whole round leaves the cells in their order, so a long jump needs only its last one.
    const int moves = distance < cells ? distance : cells + distance % cells;
    // Set back so that the moves left to make end on `start`. From 0 to 47 with 10 cells, 17 moves
    // begin at 30: ten give each cell a new index, and seven more bring the order right.
    mWindowStart = forward ? start - moves : start + moves;
    for (int move = 0; move < moves; ++move) RecycleCell(forward);
}

void UIGrid::RecycleCell(bool forward) {
    const int cells = ChildCount();
    Transform& cell = transform().GetChild(forward ? 0 : cells - 1);
    // Worked out before mWindowStart moves. A window on 0 to 9 that goes forward sends its first
    // cell to index 10.
    const int index = forward ? mWindowStart + cells : mWindowStart - 1;
    mWindowStart += forward ? 1 : -1;
    FixChildPos(cell, index, !forward);
    if (UIUpdateGroup* item = GetUpdatableItem(&cell)) {
        Rekey(*item, index);
        pushAtIdxChangeBuffer(*item, index, forward ? index - cells : index + cells);
    }
}

void UIGrid::pushAtIdxChangeBuffer(UIUpdateGroup& item, int newIdx, int oldIdx) {
    const ItemIdxChange change{item, newIdx, oldIdx};
    const auto earlier = std::ranges::find(mItemChanges, &item, [](const auto& each) { return each.item.Get(); });
    earlier == mItemChanges.end() ? mItemChanges.push_back(change) : void(*earlier = change);
}

void UIGrid::DispatchChanges() {
    // The queue is emptied first, so changes that a listener causes wait in a new one and cannot
    // disturb this loop.
    std::vector<ItemIdxChange> changes = std::exchange(mItemChanges, {});
    try {
        for (const auto& [item, newIdx, oldIdx] : changes) {
            // The listener may have scrolled or emptied the grid.
            if (item && item == ShownItem(newIdx)) DispatchItemRespos(newIdx, item, oldIdx);
        }
    } catch (const std::exception&) {
        // The whole batch returns, so a listener can be told the same change twice.
        mItemChanges = std::move(changes);
        throw;
    }
}

void UIGrid::DispatchItemRespos(int newIdx, UIUpdateGroup* item, int oldIdx) const {
    mDUIItemChange.CallIfSet(newIdx, As<UIItem>(item), oldIdx);
}

Vector2 UIGrid::PositionShowing(int index) const {
    Vector2 position = GetAnchoredPosition();
    position[Along()] = (itemSize / 2.f * kRightAndDown - CalcIdxPos(Clamp(index, 0, mItemCount)))[Along()];
    return position;
}

// A range, not a rectangle: x is its low end and y its high one. A vertical grid 600 high in a
// view of 200 gives 0 to 400.
Vector2 UIGrid::GetLimitRect() const {
    const float travel = std::max((rectTransform().SizeDelta() - LimitSize)[Along()], 0.f);
    return layoutAxis == UI::Axis::Vertical ? Vector2(0, travel) : Vector2(-travel, 0);
}

void UIGrid::SetToIndex(int idx) {
    SetAnchoredPosition(PositionShowing(idx));
    updateRePosItem();
}

void UIGrid::SetToIndexSmooth(int idx, float duration) {
    ResetRoutine();
    const Vector2 limits = GetLimitRect();
    Vector2 target = PositionShowing(idx);
    target[Along()] = Clamp(target[Along()], limits.x, limits.y);
    if (LimitSize == Vector2()) {
        Debugger::Warn("SetToIndexSmooth Failed,LimitSize is Zero");
        SetAnchoredPosition(target);
        updateRePosItem();
    } else if (sceneObject().IsActiveInHierarchy()) {
        mSetToIndexRoutine = StartRoutine(SmoothSetToIndexPos(GetAnchoredPosition(), target, duration));
    }
}

Routine UIGrid::SmoothSetToIndexPos(Vector2 source, Vector2 target, float duration) {
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        const Vector2 next = Lerp(source, target, elapsed / duration);
        // Not by the step alone: a scroll view that pulls the grid back would keep it from ever arriving.
        const bool arrives = elapsed >= duration || glm::distance(GetAnchoredPosition(), next) < kSmallestStep;
        // With a duration of 0 it arrives in the first frame and takes the target, not the
        // quotient.
        SetAnchoredPosition(arrives ? target : next);
        if (arrives) co_return;
    }
}

void UIGrid::RemoveItem(const Transform* cell) {
    if (cell) RemoveItem(mWindowStart + cell->SiblingIndex());
}

void UIGrid::RemoveItem(int index, bool resetUKey, bool needRepos) {
    if (index < 0 || index >= mItemCount) return;
    const bool windowAtEnd = mWindowStart > 0 && mWindowStart + ChildCount() == mItemCount;
    RefreshGridSize(mItemCount - 1);
    UIUpdateGroup* item = ShownItem(index);
    // One above the window moves every shown item up by an index, as a shown one moves those after it.
    if (!item && index >= mWindowStart) return;

    // There are now more cells than items, as in a grid that is not dynamic, so this cell goes.
    if (item && ChildCount() > mItemCount) {
        DropCell(*item, needRepos);
        CloseUp(index - mWindowStart, index, resetUKey, 1);
    } else if (windowAtEnd) {
        // No item can follow from below, so the last cell goes round to take the one above the window.
        FixChildPos(transform().GetChild(ChildCount() - 1), --mWindowStart, true);
        // With 30 items and a window on 20 to 29, removing 25 leaves a window on 19 to 28. The
        // cells that did not go round keep their index and place and need only new content, so the
        // old index told equals the new one.
        CloseUp(0, mWindowStart, resetUKey, 0);
    } else if (item) {
        // The removed item's cell stays too, and each cell is told that its content was one index
        // further on. Removing 4 from a window on 0 to 9 tells 4 with old index 5, and so on to 9
        // with 10.
        CloseUp(item->transform().SiblingIndex(), index, resetUKey, 1);
    } else {
        CloseUp(0, mWindowStart, resetUKey, 1);
    }
}

void UIGrid::DropCell(UIUpdateGroup& item, bool needRepos) {
    if (needRepos) {
        const auto followers = Items(item.transform().SiblingIndex() + 1);
        for (const Slide& slide : SlidesInto(item.GetAnchoredPosition(), followers)) slide.Show(1);
    }
    // The transform is the key here, so this comes before RemoveUI gives the item up.
    mDicTransToUpdatable.erase(&item.transform());
    RemoveUI(&item, true);
}

// The cells from `firstCell` on now stand for the items from `firstIndex` on. All have their keys before any is told.
void UIGrid::CloseUp(int firstCell, int firstIndex, bool resetUKey, int oldOffset) {
    const auto items = Items(firstCell);
    for (int index = firstIndex; UIUpdateGroup * item : items) {
        if (resetUKey) Rekey(*item, index++);
    }
    for (int index = firstIndex; UIUpdateGroup * item : items) {
        // A listener may remove cells meanwhile, so each is looked up again. The index moves on
        // even past one that is gone, to keep the others' numbers right.
        if (item && GetUpdatableItem(&item->transform())) DispatchItemRespos(index, item, index + oldOffset);
        ++index;
    }
}

void UIGrid::SmoothRemoveItem(int index, float duration, DelegateMethod removeFinish) {
    UIUpdateGroup* item = ShownItem(index);
    if (!item) return;
    UIEffectTools::SetAlpha(item->sceneObject(), 0, duration, true);
    mFadedItems.emplace_back(item);
    if (sceneObject().IsActiveInHierarchy())
        StartRoutine(ISmoothRemove(duration, item, index, std::move(removeFinish)));
}

Routine UIGrid::ISmoothRemove(float duration, Handle<UIUpdateGroup> item, int index, DelegateMethod removeFinish) {
    const auto slides = SlidesInto(item->GetAnchoredPosition(), Items(item->transform().SiblingIndex() + 1));
    float elapsed = 0;
    do {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        for (const Slide& slide : slides) slide.Show(elapsed < duration ? elapsed / duration : 1);
    } while (elapsed < duration);

    if (item) Unfade(item->sceneObject());
    std::erase(mFadedItems, item);
    // Where no cell goes, the items move up through cells that stay in their places.
    if (UseDynamicGrid && ChildCount() < mItemCount) {
        // RemoveItem will refill these cells and drop none, so the places they slid to are undone
        // first.
        for (int cell = 0; cell < ChildCount(); ++cell) PlaceCell(transform().GetChild(cell), mWindowStart + cell);
    }
    RemoveItem(index, true, false);
    removeFinish.CallIfSet(index);
}

void UIGrid::ClearItem() {
    for (const UIUpdateGroup* item : std::exchange(mFadedItems, {})) {
        if (item) Unfade(item->sceneObject());
    }
    for (UIUpdateGroup* item : Items()) RemoveUI(item);
    mDicTransToUpdatable.clear();
    mItemChanges.clear();
    mWindowStart = 0;
    RecoverChildren(transform());
    RefreshGridSize(ChildCount());
}

void UIGrid::OnReset() {
    UIUpdateGroup::OnReset();
    // Comes before ClearItem, or a smooth removal could go on with cells that are given back.
    StopAllRoutines();
    ClearItemResposListner();
    ClearItem();
    SetAnchoredPosition(mInitPos);
}

}  // namespace Orvik
