/*
 * Draws text with inline sprites and clickable links, and can fit its own size to the text or type
 * it out step by step. Text that is set passes through wrapText, which marks up the sprites, while
 * populateCustomRichText takes the link markup out for drawing and lists the links. OnPointerClick
 * then looks for the clicked point in that list and sends a message for the link, or else for the
 * label as a whole.
 */
#include "orvik/ui/widgets/UILabel.h"

#include "orvik/core/MessageMgr.h"
#include "platform/canvas/Canvas.h"
#include "platform/engine/scene/Fields.h"
#include "platform/runtime/Text.h"

namespace Orvik {

const RegisterComponents<UILabel> kUILabel;

void UILabel::Describe(Fields<UILabel>& fields) {
    using Self = UILabel;
    fields.Base<Tintable>()("UseLabelSprite", &Self::UseLabelSprite)("LabelSpriteSize", &Self::LabelSpriteSize);
    fields("LabelSpriteOffset", &Self::LabelSpriteOffset)("LabelSpriteCenter", &Self::LabelSpriteCenter);
    fields("UseSpriteAnima", &Self::UseSpriteAnima)("SpeedPerFrame", &Self::SpeedPerFrame);
    fields("mUILabelSprite", &Self::mUILabelSprite);
    fields("UseURL", &Self::UseURL)("UseUrlUnderLine", &Self::UseUrlUnderLine);
    fields("UnderLineOffY", &Self::UnderLineOffY)("UnderLineSize", &Self::UnderLineSize);
    fields("UseOutLine", &Self::UseOutLine)("OutLineColor", &Self::OutLineColor);
    fields("OutLineOffset", &Self::OutLineOffset)("UseGraphicAlpha", &Self::UseGraphicAlpha);
    fields("EventClickTrigger", &Self::EventClickTrigger)("EventClickTriggerParam", &Self::EventClickTriggerParam);
    fields("UsePreferredWidth", &Self::UsePreferredWidth)("UsePreferredHeight", &Self::UsePreferredHeight);
    fields("PreferredOffset", &Self::PreferredOffset)("SpeedTypewriter", &Self::SpeedTypewriter);
    fields.Call("PlayTypewriter", static_cast<void (Self::*)()>(&Self::PlayTypewriter));
}

void UILabel::ConverFullSpaceText() {
    // A line does not break at a no-break space, so words joined by it stay together.
    SetText(Runtime::Text::Replace(GetText(), " ", "\u00A0"));
}

float UILabel::GetPreferredHeightWithLineCount(int count) const {
    // Counts below 2, negative ones included, measure an empty text and so never turn into a huge
    // size_t.
    return HeightOf(std::string(count < 2 ? 0 : std::min<size_t>(count, UI::Markup::kMaxCharacters), '\n'));
}

void UILabel::AdjustPreferredSize() {
    RectTransform& rect = rectTransform();
    const Vector3 position = rect.LocalPosition();
    // Both are measured before either is set, so the height is the one for the old width.
    const Vector2 size(PreferredWidth(), PreferredHeight());
    for (const int axis : {0, 1}) rect.SetSizeWithCurrentAnchors(axis, size[axis]);
    rect.SetLocalPosition(position);
}

void UILabel::PlayTypewriterWithCallback(float speed, DelegateMethod callback) {
    // Rich text goes off before the text is typed and stays off, so wrapText adds no sprite markup
    // to the partial texts. A label that is inactive in the hierarchy keeps its whole text, and
    // the callback is not called.
    SetSupportRichText(false);
    SpeedTypewriter = speed;
    mTypeWriterCache = GetText();
    if (sceneObject().IsActiveInHierarchy()) StartRoutine(ITypewriterMotion(std::move(callback)));
}

void UILabel::SetGrey(bool opera) {
    SetMaterial(opera ? ShaderTools::GetUIGreyMaterialText(true) : nullptr);
    if (mUILabelSprite) mUILabelSprite->SetMaterial(opera ? ShaderTools::GetUIGreyMaterial(true) : nullptr);
}

void UILabel::SetVerticesDirty() {
    Text::SetVerticesDirty();
    RectTransform* rect = transform().AsRect();
    // A new size comes back here, so two labels on one object would overrule each other without end.
    if (!rect || GetComponent<UILabel>() != this) return;
    if (UsePreferredWidth) rect->SetSizeWithCurrentAnchors(0, PreferredWidth() + PreferredOffset.x);
    if (UsePreferredHeight) rect->SetSizeWithCurrentAnchors(1, PreferredHeight() + PreferredOffset.y);
}

void UILabel::OnReset() {
    if (UseLabelSprite && mUILabelSprite) mUILabelSprite->OnReset();
}

void UILabel::OnPointerClick(UI::PointerEventData& event) {
    const auto point = UI::ScreenToLocalPoint(rectTransform(), event.position, event.pressCamera);
    // A link goes before the label's own trigger. A click on a link without a key sends nothing at
    // all, as the trigger is tried only where no link was hit.
    if (const URLVertexInfo* link = point ? LinkAt(*point) : nullptr) {
        event.used = true;
        // Like every other message of a widget, one without a key is not sent.
        if (!link->e.empty()) MessageMgr::GetInstance().Send(kLuaEventMsg, link->e, link->v);
    } else if (!EventClickTrigger.empty()) {
        MessageMgr::GetInstance().Send(kLuaEventMsg, EventClickTrigger, EventClickTriggerParam);
    }
}

void UILabel::Awake() {
    Text::Awake();
    if (!UseLabelSprite) return;
    // An authored text has not been through the setter.
    SetText(GetText());
    if (mUILabelSprite) return;
    RectTransform& rect = SceneObject::CreateRect("LabelSprite", &transform()).RequireRectTransform();
    // With the same pivot and a stretched rectangle, the sprites share the label's local
    // coordinates.
    rect.SetPivot(rectTransform().Pivot());
    rect.Stretch();
    mUILabelSprite = rect.sceneObject().AddComponent<UILabelSprite>();
    // A label that is hidden at first may have been greyed by now.
    if (GetMaterial() && GetMaterial() == ShaderTools::GetUIGreyMaterialText(true)) SetGrey(true);
}

std::string UILabel::wrapText(std::string value) const {
    return SupportRichText() && UseLabelSprite ? LabelMarkup::WrapSprites(value, LabelSpriteSize) : std::move(value);
}

std::string UILabel::getRawCustomRichText() const {
    return SupportRichText() ? LabelMarkup::StripLinks(GetText()) : GetText();
}

std::string UILabel::populateCustomRichText() {
    std::vector<LabelMarkup::Link> links;
    std::string drawn = UseURL ? LabelMarkup::StripLinks(GetText(), &links) : GetText();
    // The old links go together with their boxes, so a click cannot hit a link of the former text.
    // Without UseURL the list stays empty, and each click falls to the trigger.
    mListURLVertexInfo.clear();
    for (LabelMarkup::Link& link : links) mListURLVertexInfo.push_back({std::move(link)});
    return drawn;
}

const UILabel::URLVertexInfo* UILabel::LinkAt(Vector2 point) const {
    const auto isHit = [point](const Rect& box) { return box.Contains(point); };
    for (const URLVertexInfo& link : mListURLVertexInfo) {
        // One link can have several boxes, and a hit in one is enough. The pointer holds only
        // until populateCustomRichText rebuilds the list.
        if (std::ranges::any_of(link.box, isHit)) return &link;
    }
    return nullptr;
}

Routine UILabel::ITypewriterMotion(DelegateMethod callback) {
    // Reads the cache, since SetText replaces the label's own text at each step. "abc" shows "a",
    // "ab" and "abc" with a wait after each, so the callback comes one wait after the last
    // character. An empty text calls back without waiting.
    for (int typed = 1; typed <= Runtime::Text::Length16(mTypeWriterCache); ++typed) {
        SetText(Runtime::Text::Substring16(mTypeWriterCache, 0, typed));
        co_await Seconds(SpeedTypewriter);
    }
    callback.CallIfSet();
}

}  // namespace Orvik
