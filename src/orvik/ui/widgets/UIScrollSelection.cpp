#include "orvik/ui/widgets/UIScrollSelection.h"

#include "orvik/core/GHelper.h"
#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

// This near to an entry, the wheel rests.
constexpr float kAtEntry = 0.01f;
constexpr int kMaxBlankLines = 1000;

std::string BlankLines(int count) {
    return std::string(static_cast<size_t>(Clamp(count, 0, kMaxBlankLines)), '\n');
}

}  // namespace

const RegisterComponents<UIScrollSelection> kUIScrollSelection;

void UIScrollSelection::Describe(Fields<UIScrollSelection>& fields) {
    using Self = UIScrollSelection;
    fields.Base<Updatable>()("LabelContent", &Self::LabelContent)("ExtraParam", &Self::ExtraParam);
    fields("StartSpaceCount", &Self::StartSpaceCount)("EndSpaceCount", &Self::EndSpaceCount);
    fields("velocityZoom", &Self::velocityZoom)("recoverSpeed", &Self::recoverSpeed);
    fields("EventListener", &Self::EventListener)("EventValueChange", &Self::EventValueChange);
    fields("EventExtraParam", &Self::EventExtraParam);
}

void UIScrollSelection::Start() {
    Updatable::Start();
    Init();
}

void UIScrollSelection::Init() {
    if (!LabelContent) return;
    insParam = LabelContent->GetPreferredLineHeight();
    fixParam = LabelContent->GetPreferredHeightWithLineCount(1) - insParam;
    mEntries = GHelper::SplitString(Text::Trim(LabelContent->GetText()), '\n');
    Refresh();
    if (mEntries.empty()) return;
    selectIndex = std::min(selectIndex, SelectionCount() - 1);
    content->SetAnchoredPosition(PositionSelecting(selectIndex));
}

void UIScrollSelection::AddContent(const std::string& info, bool needRefresh) {
    if (!LabelContent) return;
    mEntries.push_back(info);
    if (needRefresh) Refresh();
}

void UIScrollSelection::Refresh() {
    if (!LabelContent) return;
    content->SetAnchoredPosition({});
    mPlacedAt.reset();
    LabelContent->SetText(BlankLines(StartSpaceCount) + Text::Join(mEntries, "\n") + BlankLines(EndSpaceCount));
    LabelContent->AdjustPreferredSize();
}

void UIScrollSelection::OnReset() {
    mEntries.clear();
    if (!LabelContent) return;
    LabelContent->SetText("");
    cachePosY = 0;
    mPlacedAt.reset();
    // The last one reported too, or the next user would not hear of that entry.
    selectIndex = lastSelectIndex = 0;
}

Vector2 UIScrollSelection::PositionSelecting(int index) const {
    return {content->AnchoredPosition().x, index == 0 ? 0 : fixParam + insParam * static_cast<float>(index)};
}

void UIScrollSelection::SetToIndex(int index) {
    index = Clamp(index, 0, SelectionCount() - 1);
    if (mEntries.empty() || index == selectIndex) return;
    selectIndex = lastSelectIndex = index;
    Place(PositionSelecting(index));
    DispatchSelectedChange();
}

void UIScrollSelection::OnBeginDrag(UI::PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    if (IsActiveAndEnabled()) mDragging = true;
}

void UIScrollSelection::OnEndDrag(UI::PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    mDragging = false;
}

void UIScrollSelection::OnDisable() {
    ScrollRect::OnDisable();
    mDragging = false;
}

void UIScrollSelection::Place(Vector2 position) {
    content->SetAnchoredPosition(position);
    mPlacedAt = position;
}

bool UIScrollSelection::HoldsContent() const {
    return mPlacedAt == content->AnchoredPosition() && Velocity() == Vector2();
}

// The wheel holds content that it has put in place, also where that lies beyond the scroll range, as may its last
// entry when the view shows more lines than the blank ones after it.
bool UIScrollSelection::LetsCoast() const {
    return !HoldsContent();
}

void UIScrollSelection::LateUpdate() {
    ScrollRect::LateUpdate();
    if (!IsActiveAndEnabled() || !LabelContent || !content || mEntries.empty() || !(insParam > 0)) return;
    // Content past its first or last entry settles on that one at once, however fast it goes.
    const float y = content->AnchoredPosition().y;
    const bool isPastAnEnd = y < PositionSelecting(0).y || y > PositionSelecting(SelectionCount() - 1).y;
    if (!mDragging && y != cachePosY && (isPastAnEnd || std::abs(Velocity().y) < velocityZoom)) Settle();
}

void UIScrollSelection::Settle() {
    // Content that stands where the wheel put it has only passed its entry by the last step of a glide.
    const bool isHeld = HoldsContent();
    StopMovement();
    const Vector2 position = content->AnchoredPosition();
    cachePosY = position.y;
    if (!isHeld) selectIndex = Clamp(ToInt((position.y + fixParam) / insParam + 0.5f), 0, SelectionCount() - 1);
    const Vector2 target = PositionSelecting(selectIndex);
    const bool isNew = std::exchange(lastSelectIndex, selectIndex) != selectIndex;
    if (isNew || std::abs(position.y - target.y) > kAtEntry) StartRoutine(IScrollToPos(position, target));
    if (isNew) DispatchSelectedChange();
}

// The last step may pass the target; the wheel then settles back.
Routine UIScrollSelection::IScrollToPos(Vector2 from, Vector2 target) {
    for (float progress = 0; progress < 1 && content;) {
        progress += Time::UnscaledDeltaTime() * recoverSpeed;
        Place(LerpUnclamped(from, target, progress));
        co_await NextFrame();
    }
}

void UIScrollSelection::DispatchSelectedChange() {
    SendChoice(EventListener, EventValueChange, selectIndex, EventExtraParam);
}

}  // namespace Orvik
