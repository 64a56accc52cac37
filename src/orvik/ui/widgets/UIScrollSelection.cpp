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
    LabelContent->SetText(BlankLines(StartSpaceCount) + Text::Join(mEntries, "\n") + BlankLines(EndSpaceCount));
    LabelContent->AdjustPreferredSize();
}

void UIScrollSelection::OnReset() {
    mEntries.clear();
    if (!LabelContent) return;
    LabelContent->SetText("");
    cachePosY = 0;
    mIsPlaced = false;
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
    mIsPlaced = true;
    content->SetAnchoredPosition(PositionSelecting(index));
    DispatchSelectedChange();
}

void UIScrollSelection::OnBeginDrag(UI::PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    if (IsActiveAndEnabled()) mDragging = true;
    mIsPlaced = false;
    mPastTheEnd = 0;
}

void UIScrollSelection::OnEndDrag(UI::PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    mDragging = false;
}

void UIScrollSelection::OnDisable() {
    ScrollRect::OnDisable();
    mDragging = false;
}

// Content that still coasts settles once it has slowed down. The spring brings content taken past an end back within
// the scroll range, where it may help a glide; but it would pull the content away from an entry beyond that range, such
// as a last entry with too few blank lines after it, so the wheel holds content that it has put there.
bool UIScrollSelection::LetsCoast() const {
    return !mIsPlaced || Velocity() != Vector2() || IsWithinLimits(PositionSelecting(selectIndex));
}

void UIScrollSelection::LateUpdate() {
    ScrollRect::LateUpdate();
    if (!IsActiveAndEnabled() || !LabelContent || !content || mEntries.empty() || !(insParam > 0)) return;
    const Vector2 position = content->AnchoredPosition();
    // Settling while the spring brings the content back would let the two fling it on, past the end's entry.
    const bool isSpringing = LetsCoast() && !IsWithinLimits(position);
    if (isSpringing && !mDragging && position.y > 0) mPastTheEnd = std::max(mPastTheEnd, position.y);
    if (!mDragging && position.y != cachePosY && std::abs(Velocity().y) < velocityZoom && !isSpringing) Settle();
}

void UIScrollSelection::Settle() {
    StopMovement();
    mIsPlaced = true;
    const Vector2 position = content->AnchoredPosition();
    cachePosY = position.y;
    // Content pulled past the start stands before the first entry; content taken past the end, at the farthest that it
    // went.
    const float taken = std::max({position.y, std::exchange(mPastTheEnd, 0.f), 0.f});
    selectIndex = Clamp(ToInt((taken + fixParam) / insParam + 0.5f), 0, SelectionCount() - 1);
    const Vector2 target = PositionSelecting(selectIndex);
    const bool isNew = std::exchange(lastSelectIndex, selectIndex) != selectIndex;
    if (isNew || std::abs(position.y - target.y) > kAtEntry) StartRoutine(IScrollToPos(position, target));
    if (isNew) DispatchSelectedChange();
}

// The last step may pass the target; the wheel then settles back.
Routine UIScrollSelection::IScrollToPos(Vector2 from, Vector2 target) {
    for (float progress = 0; progress < 1 && content;) {
        progress += Time::UnscaledDeltaTime() * recoverSpeed;
        content->SetAnchoredPosition(LerpUnclamped(from, target, progress));
        co_await NextFrame();
    }
}

void UIScrollSelection::DispatchSelectedChange() {
    SendChoice(EventListener, EventValueChange, selectIndex, EventExtraParam);
}

}  // namespace Orvik
