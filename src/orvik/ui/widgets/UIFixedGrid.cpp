/*
 * Stacks items along one axis and sizes itself to hold them, so that scrolling means moving the
 * grid within its authored size. The grid and its items share one corner as anchor and pivot,
 * which lets positions be counted as distances from the starting edge. Adding places the item,
 * shifts the others if needed, and then measures the content again. The list runs from the
 * farthest item to the nearest, so dropping the oldest at the edge means removing index 0.
 */
#include "orvik/ui/widgets/UIFixedGrid.h"

#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/widgets/GridCells.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIFixedGrid> kUIFixedGrid;

void UIFixedGrid::Describe(Fields<UIFixedGrid>& fields) {
    fields.Base<UIUpdateGroup>()("itemName", &UIFixedGrid::itemName)("space", &UIFixedGrid::space);
    fields("layoutAxis", &UIFixedGrid::layoutAxis)("Dir", &UIFixedGrid::Dir);
    fields("maxItemCount", &UIFixedGrid::maxItemCount)("moveSpeed", &UIFixedGrid::moveSpeed);
    fields("isLock", &UIFixedGrid::isLock)("mLockScrollValue", &UIFixedGrid::LockScrollValue);
}

void UIFixedGrid::Awake() {
    UIUpdateGroup::Awake();
    ResetPos();
}

float UIFixedGrid::Away() const {
    return kRightAndDown[Along()] * (IsFromStart() ? 1.f : -1.f);
}

// The authored size, which is the size of the view. A grid in a hidden panel is filled and reset before it wakes.
Vector2 UIFixedGrid::OrgSize() {
    if (!mOrgSize) mOrgSize = sceneObject().RequireRectTransform().Size();
    return *mOrgSize;
}

void UIFixedGrid::CheckDirChange() {
    mCorner = kUpperLeft;
    // Only the coordinate on the axis is mirrored: for Bottom, the upper left corner becomes the
    // lower left.
    if (!IsFromStart()) mCorner[Along()] = 1 - mCorner[Along()];
    Anchor(rectTransform());
}

void UIFixedGrid::Anchor(RectTransform& rect) const {
    rect.SetLayout({mCorner, mCorner, mCorner, rect.AnchoredPosition(), rect.SizeDelta()});
}

void UIFixedGrid::ResetPos() {
    UpdateContentSize();
    CheckDirChange();
    SetAnchoredPosition({});
}

void UIFixedGrid::UpdateContentSize() {
    // The first call reads the authored size here, before the line at the end overwrites it.
    Vector2 size = OrgSize();
    size[Along()] = 0;
    for (const SceneObject* item : mListDynamicUIChild) {
        // Each item brings one space with it: lengths of 40 and 60 with a space of 10 make 120.
        if (item) size[Along()] += (item->transform().rectTransform().Size() + space)[Along()];
    }
    rectTransform().SetSizeDelta(size);
}

void UIFixedGrid::AddItemToGrid(UIItem* item, bool isNew) {
    if (!item) return;
    // A grid that is filled before it wakes has no corner yet, and the anchoring below needs one.
    if (!mOrgSize) ResetPos();
    const float length = rectTransform().Size()[Along()];
    RectTransform& rect = item->sceneObject().RequireRectTransform();
    Anchor(rect);
    if (maxItemCount > 0 && mListDynamicUIChild.size() >= maxItemCount) RemoveItem(0);
    // Copied after the farthest item has gone and before the new one joins, so only items that
    // were there and stay are pushed.
    const auto others = mListDynamicUIChild;
    AddUI(item, true);
    // An item for the far end belongs at index 0, but was added at the back.
    if (!isNew) std::ranges::rotate(mListDynamicUIChild, mListDynamicUIChild.end() - 1);
    // The item's size must be settled before it is used to push the others.
    UI::Layout::RebuildNow(rect);

    Vector2 place = space * kRightAndDown, push;
    place[Along()] = Away() * (space[Along()] + (isNew ? 0 : length));
    // A new item of length 40 with a space of 10 lies 10 from the edge and pushes the others by
    // 50, so the one that lay at 10 now lies at 60.
    push[Along()] = isNew ? Away() * (rect.Size() + space)[Along()] : 0;
    rect.SetAnchoredPosition(place);
    for (SceneObject* other : others) {
        if (!other) continue;
        RectTransform& pushed = other->RequireRectTransform();
        pushed.SetAnchoredPosition(pushed.AnchoredPosition() + push);
    }
    UpdateContentSize();
}

void UIFixedGrid::RemoveItem(int index) {
    if (index < 0 || index >= std::ssize(mListDynamicUIChild)) return;
    const Handle<SceneObject> object = mListDynamicUIChild[static_cast<size_t>(index)];
    mListDynamicUIChild.erase(mListDynamicUIChild.begin() + index);
    if (!object) return;
    if (auto* item = object->GetComponent<UIItem>()) {
        // Items of one template often share a key, which belongs to the first of them.
        if (GetUI(item->UpdateKey()) == item) RemoveUI(item);
        item->OnReset();
        ResourceMgr::GetInstance().Recover(object);
    }
    UpdateContentSize();
}

void UIFixedGrid::ClearItem() {
    // Makes a fixed number of removals, so the loop ends even if an item's reset adds new items.
    for (size_t left = mListDynamicUIChild.size(); left > 0; --left) RemoveItem(0);
}

void UIFixedGrid::OnReset() {
    ClearItem();
    ResetPos();
    UIUpdateGroup::OnReset();
}

void UIFixedGrid::SetToIndex(int index) {
    if (mListDynamicUIChild.empty()) return;
    const SceneObject* object =
        mListDynamicUIChild[std::min<size_t>(std::max(index, 0), mListDynamicUIChild.size() - 1)];
    const auto* item = object ? object->GetComponent<UIItem>() : nullptr;
    if (!item) return;
    Vector2 position = item->GetAnchoredPosition();
    const float travel = std::max((rectTransform().Size() - OrgSize())[Along()], 0.f);
    // Stops where the end of the content meets the end of the view: with content of 500 in a view
    // of 200, an item at 350 scrolls by 300.
    position[Along()] = std::min(travel, std::abs(position[Along()]));
    SetAnchoredPosition(position * -Away());
}

}  // namespace Orvik
