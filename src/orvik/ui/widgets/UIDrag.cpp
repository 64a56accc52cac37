/*
 * Lets the first finger carry an image and tells scripts of its press, its drop on another image,
 * and its release. A press stores where the image lay, each update then keeps it under the finger,
 * and the release ends the drag. Only a release reported to the image itself asks the group what
 * lies beneath; a drag that ends in the update just lets go. The group keeps its authored members
 * at the front of its list and those added later behind them, which is what allows a reset to cut
 * the list back to its authored length.
 */
#include "orvik/ui/widgets/UIDrag.h"

#include "orvik/core/DeviceInput.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// Where the rectangle lies in its parent when it is at that anchored position.
Rect getRect(const Rect& rect, Vector2 pos) {
    return {rect.x + pos.x, rect.y + pos.y, rect.width, rect.height};
}

// Only the middle of the dropped image counts, so two images may overlap at their corners without
// a hit.
bool checkIsDragCollsion(const Rect& dropped, const Rect& member) {
    return member.Contains(dropped.Center());
}

}  // namespace

const RegisterComponents<UIDrag, UIDragGroup> kUIDrag;

void UIDrag::Describe(Fields<UIDrag>& fields) {
    fields.Base<Updatable>()("DragZoom", &UIDrag::DragZoom)("Active", &UIDrag::Active)("AutoBack", &UIDrag::AutoBack);
    fields("EventListener", &UIDrag::EventListener)("Param", &UIDrag::Param);
    fields("EventPressDown", &UIDrag::EventPressDown)("EventPressUp", &UIDrag::EventPressUp);
}

void UIDrag::SetValue(const Value& value) {
    if (!value.IsNull()) Param = value.ToString();
}

void UIDrag::SetDragGroup(UIDragGroup* group) {
    mDragGroup = group;
}

void UIDrag::OnPointerDown(UI::PointerEventData& /*event*/) {
    // A press by a further finger does not start a drag, because the update follows the first
    // finger only.
    if (!DeviceInput::Down(0)) return;
    mSourcePosition = transform().LocalPosition();
    mIsDragging = true;
    SendEvent(EventListener, EventPressDown, {Param, this});
}

void UIDrag::Update() {
    if (!mIsDragging) return;
    // The touch was cancelled, or its release went elsewhere.
    if (!DeviceInput::Press(0)) return LetGo();
    const Vector2 finger = Require(GameUIMgr::UICamera()).ScreenToWorldPoint(DeviceInput::PressPosition(0));
    transform().SetPosition({finger, transform().Position().z});
}

void UIDrag::OnPointerUp(UI::PointerEventData& /*event*/) {
    if (!mIsDragging || !DeviceInput::Up(0)) return;
    // Read before LetGo, which with AutoBack moves the image to its old place; the group would
    // otherwise test that place instead of the drop.
    const Vector2 dropped = GetAnchoredPosition();
    LetGo();
    if (mDragGroup && Active) mDragGroup->UpdateCollision(*this, dropped);
    SendEvent(EventListener, EventPressUp, {Param, this});
}

void UIDrag::LetGo() {
    if (AutoBack) transform().SetLocalPosition(mSourcePosition);
    mIsDragging = false;
}

void UIDragGroup::Describe(Fields<UIDragGroup>& fields) {
    fields.Base<Updatable>()("ListUIDrag", &UIDragGroup::ListUIDrag);
    fields("EventListener", &UIDragGroup::EventListener)("EventDragTrigger", &UIDragGroup::EventDragTrigger);
}

void UIDragGroup::Awake() {
    for (size_t i = 0; i < AuthoredCount() && i < ListUIDrag.size(); ++i) {
        if (ListUIDrag[i]) ListUIDrag[i]->SetDragGroup(this);
    }
}

// Taken before the first change: a group in a hidden panel is filled and reset before it wakes.
size_t& UIDragGroup::AuthoredCount() {
    if (!mPtrSource) mPtrSource = ListUIDrag.size();
    return *mPtrSource;
}

void UIDragGroup::Add(UIDrag* drag) {
    // Fixes the authored count before the list grows. Otherwise the new member would count as
    // authored and survive a reset.
    AuthoredCount();
    if (drag && std::ranges::count(ListUIDrag, drag, &Handle<UIDrag>::Get) == 0) ListUIDrag.emplace_back(drag);
}

void UIDragGroup::Remove(UIDrag* drag) {
    const auto member = std::ranges::find(ListUIDrag, drag, &Handle<UIDrag>::Get);
    if (!drag || member == ListUIDrag.end()) return;
    // Must come before the erase, while the index still tells which part of the list the member is
    // in. With 3 authored and 2 added members, removing index 1 lowers the count to 2, and a reset
    // then leaves the 2 remaining authored ones.
    if (std::cmp_less(member - ListUIDrag.begin(), AuthoredCount())) --AuthoredCount();
    ListUIDrag.erase(member);
    drag->SetDragGroup(nullptr);
}

void UIDragGroup::OnReset() {
    for (; ListUIDrag.size() > AuthoredCount(); ListUIDrag.pop_back()) {
        if (ListUIDrag.back()) ListUIDrag.back()->SetDragGroup(nullptr);
    }
}

void UIDragGroup::UpdateCollision(UIDrag& target, Vector2 anchoredPosition) {
    const Rect dropped = getRect(target.rectTransform().GetRect(), anchoredPosition);
    // Where several members lie under the drop, the first in list order wins, not the nearest.
    // Destroyed, inactive and hidden members are passed over.
    const auto hit = std::ranges::find_if(ListUIDrag, [&](UIDrag* member) {
        return member && member != &target && member->Active && member->sceneObject().IsActiveInHierarchy() &&
               checkIsDragCollsion(dropped, getRect(member->rectTransform().GetRect(), member->GetAnchoredPosition()));
    });
    if (hit != ListUIDrag.end()) sendEventMessage(target, **hit);
}

void UIDragGroup::sendEventMessage(UIDrag& source, UIDrag& target) const {
    SendEvent(EventListener, EventDragTrigger, {&source, &target});
}

}  // namespace Orvik
