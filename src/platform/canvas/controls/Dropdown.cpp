/*
 * Opens a copy of a template as a list of choices and turns a tap on a row into the new value.
 * Show copies the template, fills it, keeps it on the screen and lays an invisible button over
 * everything else; Choose and Hide both call DestroyList, which removes list and button together.
 * mList tells whether the dropdown is open. The copy is switched on last, when its rows are in
 * place.
 */
#include "platform/canvas/controls/Dropdown.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

// The blocker takes 29999, so the list lies above it and anything of a lower order below.
constexpr int kListSortingOrder = 30000;
constexpr float kPlainRows = 5.5f;
constexpr Color kPlainBackground{0.96f, 0.96f, 0.96f, 1};
constexpr Color kPlainChoice{0.78f, 0.86f, 0.98f, 1};
constexpr Color kPlainInk{0.15f, 0.15f, 0.15f, 1};
constexpr float kPlainMargin = 12;

void Raise(SceneObject& object, int sortingOrder) {
    auto& canvas = object.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    object.GetOrAddComponent<GraphicRaycaster>();
}

// As wide as its parent, hanging from the parent's top (1) or bottom (0).
RectTransform& Hang(const std::string& name, Transform& parent, float edge, float height) {
    RectTransform& rect = SceneObject::CreateRect(name, &parent).RequireRectTransform();
    // The pivot at the top lets it grow downwards. The width of 0 is added to the span of the
    // anchors, which is the parent's whole width.
    rect.SetLayout({{0, edge}, {1, edge}, {0.5f, 1}, {0, 0}, {0, height}});
    return rect;
}

template <class T>
T& Cover(const std::string& name, Transform& parent, Color color) {
    T& graphic = SceneObject::CreateRect(name, &parent).AddComponent<T>();
    graphic.rectTransform().Stretch();
    graphic.SetColor(color);
    return graphic;
}

}  // namespace

const RegisterComponents<Dropdown> kDropdown;

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Selectable>();
    fields("options", &Dropdown::options)("value", &Dropdown::mValue)("captionText", &Dropdown::mCaptionText);
    fields("template", &Dropdown::listTemplate)("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetCurrentValue(int index) {
    if (options.empty()) return;
    // With three options, 7 becomes 2. The caption is renewed before the event, so listeners find
    // it up to date; setting the same value again raises nothing.
    index = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (std::exchange(mValue, index) == index) return;
    RefreshShownValue();
    onValueChanged.Invoke(index);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    mValue = 0;
    RefreshShownValue();
}

Text* Dropdown::CaptionText() const {
    if (mCaptionText) return mCaptionText;
    auto* first = sceneObject().GetComponentInChildren<Text>();
    // While the list is open the first text may be one of its rows, which must not be taken for
    // the caption.
    return first && mList && first->transform().IsChildOf(mList->transform()) ? nullptr : first;
}

void Dropdown::RefreshShownValue() {
    Text* caption = CaptionText();
    if (!caption) return;
    const int last = static_cast<int>(options.size()) - 1;
    caption->SetText(options.empty() ? "" : options[static_cast<size_t>(Clamp(mValue, 0, last))]);
}

void Dropdown::Show() {
    Canvas* canvas = Canvas::Of(sceneObject());
    if (!IsUsable() || IsOpen() || !canvas || options.empty()) return;
    if (!listTemplate) listTemplate = MakePlainTemplate();
    listTemplate->SetObjectActive(false);
    const auto* item = listTemplate->sceneObject().GetComponentInChildren<Toggle>();
    // Fill repeats the Toggle's object under its parent and then destroys it, so it cannot be the
    // list itself. Checked before the copy is made, so a failure leaves nothing open.
    if (!item || &item->transform() == listTemplate.Get()) {
        throw Error("The list template of the dropdown \"" + Name() + "\" has no Toggle below it");
    }

    RectTransform& screen = canvas->RootCanvas().rectTransform();
    SceneObject& list = listTemplate->sceneObject().Instantiate(listTemplate->Parent());
    mList = list;
    list.SetName("Dropdown List");
    Fill(list.RequireRectTransform(), *list.GetComponentInChildren<Toggle>());
    // Comes after Fill, which settles the height.
    KeepOnScreen(list.RequireRectTransform(), screen);
    Raise(list, kListSortingOrder);
    BlockScreen(screen);
    list.SetActive(true);
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    DestroyList();
    // Clearing the selection first makes the one that follows a new one, even if the dropdown was
    // still selected.
    EventSystem::Select(nullptr);
    if (IsActiveAndEnabled()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& /*event*/) {
    Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (listTemplate) listTemplate->SetObjectActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under the dropdown, so it would stay behind and
    // cover the screen.
    DestroyList();
    Selectable::OnDisable();
}

RectTransform& Dropdown::MakePlainTemplate() {
    // Looked up before the template gets its label, which the search might otherwise find.
    const Text* caption = CaptionText();
    const float rowHeight = rectTransform().Size().y;
    RectTransform& list = Hang("Template", transform(), 0, rowHeight * kPlainRows);
    list.sceneObject().AddComponent<Image>().SetColor(kPlainBackground);
    list.sceneObject().AddComponent<RectMask>();

    auto& scroll = list.sceneObject().AddComponent<ScrollRect>();
    scroll.content = Hang("Content", list, 1, rowHeight);
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;

    RectTransform& item = Hang("Item", *scroll.content, 1, rowHeight);
    item.sceneObject().AddComponent<Image>().SetColor(kPlainBackground);
    item.sceneObject().AddComponent<Toggle>().SetGraphic(&Cover<Image>("Choice", item, kPlainChoice));

    auto& label = Cover<Text>("Label", item, kPlainInk);
    label.rectTransform().SetOffsets({kPlainMargin, 0}, {-kPlainMargin, 0});
    label.SetAlignment(TextAnchor::MiddleLeft);
    if (caption) {
        label.SetFont(&caption->GetFont());
        label.SetFontSize(caption->FontSize());
    }
    return list;
}

// The list is still inactive, so nothing in it runs meanwhile.
void Dropdown::Fill(RectTransform& list, Toggle& item) {
    RectTransform& content = item.transform().Parent()->sceneObject().RequireRectTransform();
    const float rowHeight = item.sceneObject().RequireRectTransform().Size().y;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        SceneObject& row = item.sceneObject().Instantiate(&content);
        // Rows 40 high start at 0, -40 and -80 from the top of the content.
        const Vector2 place(0, -rowHeight * static_cast<float>(index));
        row.RequireRectTransform().SetLayout({{0, 1}, {1, 1}, {0.5f, 1}, place, {0, rowHeight}});
        if (auto* label = row.GetComponentInChildren<Text>()) label->SetText(options[static_cast<size_t>(index)]);

        auto& toggle = *row.GetComponent<Toggle>();
        // Set before the listener is there, or else marking the current choice would itself choose
        // it and close the list.
        toggle.SetIsOn(index == mValue);
        // The new state is ignored: a tap that switches the current row off is a choice too,
        // though it changes no value.
        toggle.onValueChanged.AddListener({this, [index](Dropdown& self, bool) { self.Choose(index); }});
    }
    item.sceneObject().Destroy();

    const float height = rowHeight * static_cast<float>(options.size());
    content.SetSizeWithCurrentAnchors(1, height);
    // Shrinks only: at 40 a row, three options cut a list of 220 to 120, while ten leave it at 220
    // with 400 of content to scroll.
    list.SetSizeWithCurrentAnchors(1, std::min(list.Size().y, height));
}

// A list that would hang below the screen stands on the dropdown instead.
void Dropdown::KeepOnScreen(RectTransform& list, const RectTransform& screen) const {
    if (screen.InverseTransformPoint(list.WorldCorners()[0]).y >= screen.GetRect().y) return;
    RectTransform::Layout layout = list.GetLayout();
    // Mirrors the layout top to bottom: anchors at 0 with the pivot at 1, hanging from the
    // parent's bottom, become anchors at 1 with the pivot at 0, standing on its top. The exchange
    // reads the old minimum before it is overwritten.
    layout.anchorMin.y = 1 - std::exchange(layout.anchorMax.y, 1 - layout.anchorMin.y);
    layout.pivot.y = 1 - layout.pivot.y;
    layout.anchoredPosition.y *= -1;
    list.SetLayout(layout);
}

void Dropdown::BlockScreen(RectTransform& screen) {
    auto& cover = Cover<Image>("Dropdown Blocker", screen, Color::White());
    // Faded out instead of switched off: it shows nothing, yet its graphic stays in the tree to be
    // hit.
    cover.CrossFadeAlpha(0, 0, true);
    mBlocker = cover.sceneObject();
    mBlocker->AddComponent<Button>().onClick.AddListener({this, &Dropdown::Hide});
    Raise(*mBlocker, kListSortingOrder - 1);
}

void Dropdown::Choose(int index) {
    // First, so that a listener that fails does not leave the screen blocked.
    DestroyList();
    SetCurrentValue(index);
    // A listener may have switched the dropdown off.
    if (IsActiveAndEnabled()) Select();
}

void Dropdown::DestroyList() {
    // Both handles are empty before the first Destroy, so whatever this sets off finds the
    // dropdown closed, and a second call does nothing.
    for (SceneObject* object : {std::exchange(mList, nullptr).Get(), std::exchange(mBlocker, nullptr).Get()}) {
        if (object) object->Destroy();
    }
}

}  // namespace Engine::UI
