/*
 * Cuts the text back whenever it changes and exceeds maxCharCount, with sprite tags left out of
 * the count.
 */
#include "orvik/ui/widgets/UIInputField.h"

#include "platform/engine/scene/Fields.h"
#include "platform/runtime/Pattern.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

int LengthOfSpriteTags(const std::string& text) {
    static const Pattern kTag("<(.+?)/>");
    int length = 0;
    for (const Pattern::Match& tag : kTag.FindAll(text)) length += Text::Length16(tag.Whole());
    return length;
}

}  // namespace

const RegisterComponents<UIInputField> kUIInputField;

void UIInputField::Describe(Fields<UIInputField>& fields) {
    fields.Base<Updatable>()("maxCharCount", &UIInputField::maxCharCount);
    fields("EventListener", &UIInputField::EventListener)("EventValueChange", &UIInputField::EventValueChange);
}

void UIInputField::SetValue(const Value& value) {
    const auto* text = value.If<std::string>();
    SetText(text ? *text : "");
}

void UIInputField::Start() {
    Updatable::Start();
    if (CharacterLimit() == 0) onValueChanged.AddListener({this, &UIInputField::ChangeText});
}

void UIInputField::ChangeText(const std::string& value) {
    if (maxCharCount <= 0) return;
    // With a limit of 5, a text of 12 units that holds one tag of 4 has an excess of 12 - 4 - 5 =
    // 3, so its first 9 units stay. The cut is made at the end, wherever the tags are.
    const int length = Text::Length16(value), excess = length - LengthOfSpriteTags(value) - maxCharCount;
    if (excess > 0) SetText(Text::Substring16(value, 0, length - excess));
}

}  // namespace Orvik
