/*
 * Lets elements follow one another without a layout group. The aligned content and the limited
 * element are checked in every running frame, while the size fitter acts when its base class
 * reports a fitted axis.
 */
#include "orvik/ui/widgets/LayoutAids.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIContentAligned, UIContentSizeFitter, UILimitRect> kLayoutAids;

void UIContentAligned::Describe(Fields<UIContentAligned>& fields) {
    fields.Base<ScriptComponent>()("target", &UIContentAligned::target);
}

void UIContentAligned::Start() {
    // Taken once, so the distance set up in the scene is the one that Update restores.
    if (target) mOffset = transform().Position() - target->Position();
}

void UIContentAligned::Update() {
    // Compares x and y, so a change in depth alone moves nothing; a move then restores all three
    // coordinates.
    if (!target || Vector2(transform().Position() - target->Position()) == Vector2(mOffset)) return;
    transform().SetPosition(target->Position() + mOffset);
}

void UIContentSizeFitter::Describe(Fields<UIContentSizeFitter>& fields) {
    using Self = UIContentSizeFitter;
    fields.Base<ContentSizeFitter>()("m_HorizontalFit", &Self::mHorizontalFit)("m_VerticalFit", &Self::mVerticalFit);
    fields("AttachedTarget", &Self::AttachedTarget)("Padding", &Self::Padding).Call("Refresh", &Self::Refresh);
}

void UIContentSizeFitter::OnFitted(int axis) {
    if (!AttachedTarget) return;
    // Axes are fitted one at a time, so the other one's size is read and written back unchanged. A
    // fitted width of 200 with a padding of 20 gives a width delta of 220.
    Vector2 size = AttachedTarget->SizeDelta();
    size[axis] = rectTransform().Size()[axis] + Padding[axis];
    AttachedTarget->SetSizeDelta(size);
}

void UILimitRect::Describe(Fields<UILimitRect>& fields) {
    fields.Base<ScriptComponent>()("mode", &UILimitRect::mode)("limitRect", &UILimitRect::limitRect);
    fields("content", &UILimitRect::content)("element", &UILimitRect::element);
    fields("lessMinEventHandle", &UILimitRect::lessMinEventHandle);
    fields("normalEventHandle", &UILimitRect::normalEventHandle);
    fields("overMaxEventHandle", &UILimitRect::overMaxEventHandle);
}

void UILimitRect::Update() {
    if (mode == FitModeRect::None || !content || !element) return;
    const bool isHeight = mode == FitModeRect::height;
    // With limits of 300 and 600, a content of 250 asks for 300 and counts as too small, 700 asks
    // for 600 and counts as too large, and 300 itself is within.
    const float size = content->SizeDelta()[isHeight ? 1 : 0], limited = Clamp(size, limitRect.x, limitRect.y);
    isHeight ? element->SetPreferredHeight(limited) : element->SetPreferredWidth(limited);

    const Event<>& event = limited > size   ? lessMinEventHandle
                           : limited < size ? overMaxEventHandle
                                            : normalEventHandle;
    // Remembering the last event announces a change of range once instead of in each frame. An
    // event that is not in use is not remembered.
    if (event.IsInUse() && std::exchange(mLastAnnounced, &event) != &event) event.Invoke();
}

}  // namespace Orvik
