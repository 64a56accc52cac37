/*
 * Edits a text by keyboard and shows the part of it around the caret. New text passes through
 * Admit, which filters it, and Store, which keeps the result, moves the caret and raises
 * onValueChanged; SetCaretPosition ends in Show, which rewrites the label. Positions count 16-bit
 * units, not bytes, and mFirstShown is the position at which the label's text begins. The keyboard
 * is read only between ActivateInputField and DeactivateInputField, which raises onEndEdit.
 */
#include "platform/canvas/controls/InputField.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/engine/scene/Fields.h"
#include "platform/runtime/Text.h"

namespace Engine::UI {
namespace {

using Runtime::Text::Length16;
using Runtime::Text::Substring16;
using Runtime::Text::UnitsOf;

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;

}  // namespace

const RegisterComponents<InputField> kInputField;

void InputField::Describe(Fields<InputField>& fields) {
    fields.Base<Selectable>();
    fields("text", &InputField::mText)("characterLimit", &InputField::mCharacterLimit);
    fields("contentType", &InputField::mContentType)("lineType", &InputField::mLineType);
    fields("textComponent", &InputField::mTextComponent)("placeholder", &InputField::mPlaceholder);
    fields("readOnly", &InputField::readOnly);
    fields("onValueChanged", &InputField::onValueChanged)("onEndEdit", &InputField::onEndEdit);
    fields.Call("SetText", &InputField::SetText);
}

void InputField::SetText(const std::string& text) {
    if (text == mText) return;
    // A caret at the end stays at the end: behind "abc" it moves from 3 to 6 when the text becomes
    // "abcdef", while one at 1 stays at 1.
    const bool wasAtEnd = mCaret >= Length16(mText);
    Store(Admit(text, {}, {}), wasAtEnd ? INT32_MAX : mCaret);
}

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = std::max(limit, 0);
    if (limit > 0) Store(Substring16(mText, 0, limit), mCaret);
}

void InputField::SetContentType(ContentType type) {
    mContentType = type;
    Show();
}

void InputField::SetLineType(LineType type) {
    mLineType = type;
    Show();
}

void InputField::SetCaretPosition(int position) {
    // Measuring the text up to the position holds it to the text's length, so INT32_MAX means the
    // end.
    mCaret = Length16(Substring16(mText, 0, std::max(position, 0)));
    mBlinkStart = Time::UnscaledTime();
    Show();
}

Text* InputField::TextComponent() const {
    if (mTextComponent) return mTextComponent;
    for (Text* text : sceneObject().GetComponentsInChildren<Text>(SceneObject::Search::IncludeInactive)) {
        if (text != mPlaceholder) return text;
    }
    return nullptr;
}

void InputField::ActivateInputField() {
    // The focus is set before Select, which may come back here through OnSelect and then finds
    // nothing to do.
    if (!IsUsable() || std::exchange(mFocused, true)) return;
    SetCaretPosition(INT32_MAX);
    Select();
}

void InputField::DeactivateInputField() {
    if (!std::exchange(mFocused, false)) return;
    Show();
    // A copy, since a listener may change the text or destroy the field.
    onEndEdit.Invoke(std::string(mText));
}

void InputField::OnPointerDown(PointerEventData& event) {
    // Read first, because the base may select the field and so focus it. The touch that gives
    // focus leaves the caret at the end; only later ones place it.
    const bool wasFocused = mFocused;
    Selectable::OnPointerDown(event);
    // Enter and Escape drop the focus but not the selection, so a touch cannot rely on OnSelect to
    // bring it back.
    ActivateInputField();
    const Text* label = wasFocused ? TextComponent() : nullptr;
    if (!label) return;
    if (const auto point = ScreenToLocalPoint(label->rectTransform(), event.position, event.pressCamera)) {
        MoveCaretTo(*point);
    }
}

void InputField::OnSelect(EventData& /*event*/) {
    ActivateInputField();
}

void InputField::OnDeselect(EventData& /*event*/) {
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::LateUpdate() {
    if (!mFocused) return;
    if (!Input::TypedText().empty()) Replace(mCaret, mCaret, Input::TypedText());
    for (const Key key : Input::KeysDown()) {
        // Enter, Escape or a listener may end the focus halfway; the keys left over are then
        // dropped.
        if (mFocused) Press(key);
    }
    // Lit for the first half of each second since the caret was last set: at 0.3 and 1.2, not at
    // 0.7.
    const bool isLit = Repeat(Time::UnscaledTime() - mBlinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    if (mCaretGraphic && mCaretGraphic->FadeColor().a != (isLit ? 1 : 0)) mCaretGraphic->CrossFadeAlpha(isLit, 0, true);
}

// `before`, and then what may stand between it and `after`.
std::string InputField::Admit(std::string_view typed, std::string before, const std::string& after) const {
    const int longest = static_cast<int>(Markup::kMaxCharacters);
    // The part after the caret counts too: with a limit of 10 and 3 units after, `before` may grow
    // to 7.
    const int end = (mCharacterLimit > 0 ? std::min(mCharacterLimit, longest) : longest) - Length16(after);
    int position = Length16(before);
    for (size_t offset = 0; offset < typed.size() && position < end;) {
        char32_t character = Runtime::Text::NextCodePoint(typed, offset);
        if (onValidateInput) {
            // A validator may swap the character, or refuse it with 0, which Allows turns down as
            // a control character.
            character = Clamp(onValidateInput(before + after, position, static_cast<int>(character)), 0, 0x10FFFF);
        }
        // `before` already holds what was let in, so a decimal field makes "1.2.3" into "1.23".
        if (!Allows(character, before, after)) continue;
        position += UnitsOf(character);
        // A character of two units with room for one is left out whole, and ends the loop.
        if (position <= end) Runtime::Text::Append(before, character);
    }
    return before;
}

bool InputField::Allows(char32_t character, std::string_view before, std::string_view after) const {
    if (character < ' ') return character == '\n' && mLineType == LineType::MultiLine;
    if (onValidateInput || mContentType == ContentType::Standard || mContentType == ContentType::Password) return true;
    const bool isDigit = character >= '0' && character <= '9';
    // Setting the bit of 32 folds capitals onto small letters: 'A', 65, becomes 97. The neighbours
    // '@' and '[' become 96 and 123, just outside.
    if (mContentType == ContentType::Alphanumeric)
        return isDigit || ((character | 32) >= 'a' && (character | 32) <= 'z');

    // Nothing goes in front of a minus sign, and a minus goes only at the very start.
    if (after.starts_with('-')) return false;
    if (character != '.') return isDigit || (character == '-' && before.empty());
    return mContentType == ContentType::DecimalNumber && !Runtime::Text::Contains(before, ".") &&
           !Runtime::Text::Contains(after, ".");
}

void InputField::Replace(int from, int to, std::string_view typed) {
    if (readOnly) return;
    const std::string after = Substring16(mText, to), before = Admit(typed, Substring16(mText, 0, from), after);
    Store(before + after, Length16(before));
}

void InputField::Store(std::string text, int caret) {
    const bool changes = std::exchange(mText, text) != text;
    SetCaretPosition(caret);
    // Last, when text and caret fit each other, since a listener may call back into the field.
    if (changes) onValueChanged.Invoke(text);
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace: return Replace(Neighbour(-1), mCaret, {});
        case Key::Delete: return Replace(mCaret, Neighbour(1), {});
        case Key::Left: return SetCaretPosition(Neighbour(-1));
        case Key::Right: return SetCaretPosition(Neighbour(1));
        case Key::Home: return SetCaretPosition(0);
        case Key::End: return SetCaretPosition(INT32_MAX);
        case Key::Enter:
            return mLineType == LineType::MultiLine ? Replace(mCaret, mCaret, "\n") : DeactivateInputField();
        case Key::Escape: return DeactivateInputField();
        default: return;
    }
}

// The position one whole character before or after the caret.
int InputField::Neighbour(int direction) const {
    // With "a" and a character of two units before the caret at 3, one back is 2, inside the
    // character; the cut there leaves only "a", which gives 1.
    if (direction < 0) return Length16(Substring16(mText, 0, std::max(mCaret - 1, 0)));
    size_t offset = Runtime::Text::OffsetOf16(mText, mCaret);
    return offset < mText.size() ? mCaret + UnitsOf(Runtime::Text::NextCodePoint(mText, offset)) : mCaret;
}

void InputField::MoveCaretTo(Vector2 point) {
    const Text& label = *TextComponent();
    const auto places = Text::Lay(label.GetText(), label.Settings()).CaretPlaces();
    const auto nearest = std::ranges::min_element(places, {}, [&](const TextGenerator::CaretPlace& place) {
        return std::pair(std::abs((place.top + place.bottom) / 2 - point.y), std::abs(place.x - point.x));
    });
    // The places are those of the shown part: with mFirstShown at 4, the place of index 2 is
    // position 6.
    SetCaretPosition(mFirstShown + static_cast<int>(nearest - places.begin()));
}

void InputField::Show() {
    if (!IsActiveAndEnabled()) return;
    if (mPlaceholder) mPlaceholder->SetEnabled(mText.empty());
    Text* label = TextComponent();
    if (!label) return;
    // The label may be inactive and not yet awake, and so without a rectangle.
    label->sceneObject().RequireRectTransform();
    // Typed markup must show as typed. These settings come before the steps below, which lay the
    // text out with them.
    label->SetSupportRichText(false);
    label->SetHorizontalOverflow(mLineType == LineType::MultiLine ? HorizontalWrapMode::Wrap
                                                                  : HorizontalWrapMode::Overflow);
    ShowAroundCaret(*label);
    ShowCaret(*label);
}

void InputField::ShowAroundCaret(Text& label) {
    const bool hides = mContentType == ContentType::Password;
    // One star for each unit, so that places in the stars match positions in the text.
    const std::string whole = hides ? std::string(static_cast<size_t>(Length16(mText)), '*') : mText;
    const auto places = Text::Lay(whole, label.Settings()).CaretPlaces();
    const Vector2 room = label.rectTransform().Size();
    const bool byLines = mLineType == LineType::MultiLine;
    const auto fits = [&](size_t from, size_t to) {
        if (!byLines) return places[to].x - places[from].x <= room.x;
        // A single line always fits, even in a lower room, or else nothing would show.
        return places[from].top == places[to].top || places[from].top - places[to].bottom <= room.y;
    };

    const size_t end = places.size() - 1, caret = mFocused ? std::min(static_cast<size_t>(mCaret), end) : 0;
    // Starts from the last window and moves it only as far as the caret needs. With 12 letters,
    // each 10 wide, room for 50 and the caret at 12, it goes from 0 to 7; the caret can then go
    // back to 7 without a shift.
    size_t first = std::min(static_cast<size_t>(mFirstShown), caret);
    while (first < caret && !fits(first, caret)) ++first;
    size_t last = caret;
    while (last < end && fits(first, last + 1)) ++last;
    // Room that has come free shows what came before, and a line shows from its start.
    while (first > 0 && fits(first - 1, last)) --first;

    mFirstShown = static_cast<int>(first);
    label.SetText(Substring16(whole, mFirstShown, static_cast<int>(last - first)));
}

void InputField::ShowCaret(Text& label) {
    if (!mCaretGraphic && mFocused && label.IsAlive()) {
        mCaretGraphic = SceneObject::CreateRect("Caret", &label.transform()).AddComponent<Image>();
        mCaretGraphic->SetRaycastTarget(false);
    }
    if (!mCaretGraphic) return;
    mCaretGraphic->SetEnabled(mFocused);
    if (!mFocused) return;

    const auto places = Text::Lay(label.GetText(), label.Settings()).CaretPlaces();
    const auto [x, top, bottom] =
        places[std::min(static_cast<size_t>(std::max(mCaret - mFirstShown, 0)), places.size() - 1)];
    const Vector2 origin = label.rectTransform().Pivot();
    // Places are measured from the label's pivot, so the caret is anchored there by its own lower
    // left corner.
    mCaretGraphic->rectTransform().SetLayout({origin, origin, {0, 0}, {x, bottom}, {kCaretWidth, top - bottom}});
    mCaretGraphic->SetColor(label.GetColor());
}

}  // namespace Engine::UI
