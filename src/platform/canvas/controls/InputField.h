#pragma once

#include "platform/canvas/controls/Selectable.h"
#include "platform/canvas/text/Text.h"
#include "platform/engine/input/Input.h"

namespace Engine::UI {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
enum class LineType { SingleLine, MultiLine };

inline EnumNames<ContentType> NamesOf(ContentType) {
    using enum ContentType;
    return {{"Standard", Standard},
            {"IntegerNumber", IntegerNumber},
            {"DecimalNumber", DecimalNumber},
            {"Alphanumeric", Alphanumeric},
            {"Password", Password}};
}

inline EnumNames<LineType> NamesOf(LineType) {
    return {{"SingleLine", LineType::SingleLine}, {"MultiLine", LineType::MultiLine}};
}

// Takes typing while it is selected, and shows as much of the text around the caret as fits its text component,
// without tags taking effect. Lengths and positions count 16-bit units.
class InputField : public Selectable {
public:
    // Gets the text, the position and a character about to go there. Returns the character to put, or 0 for none.
    using Validator = Delegate<int(const std::string& text, int position, int character)>;

    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const { return mText; }
    // Keeps what the content type and the limit allow, and no more than a Text shows. A listener may call it.
    void SetText(const std::string& text);
    // 0 for none.
    int CharacterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return mContentType; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return mLineType; }
    void SetLineType(LineType type);
    int CaretPosition() const { return mCaret; }
    void SetCaretPosition(int position);
    // Unless one is given, the first text on or below its object that is not the placeholder.
    Text* TextComponent() const;
    Graphic* Placeholder() const { return mPlaceholder; }

    bool IsFocused() const { return mFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;

    bool readOnly = false;
    // In place of the content type's own check.
    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    // Enter was pressed in a single line, or the field lost the focus.
    Event<const std::string&> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { Show(); }
    void LateUpdate() override;

private:
    std::string Admit(std::string_view typed, std::string before, const std::string& after) const;
    bool Allows(char32_t character, std::string_view before, std::string_view after) const;
    void Replace(int from, int to, std::string_view typed);
    void Store(std::string text, int caret);
    void Press(Key key);
    int Neighbour(int direction) const;
    void MoveCaretTo(Vector2 point);
    void Show();
    void ShowAroundCaret(Text& label);
    void ShowCaret(Text& label);

    std::string mText;
    int mCharacterLimit = 0;
    ContentType mContentType = ContentType::Standard;
    LineType mLineType = LineType::SingleLine;
    Handle<Text> mTextComponent;
    Handle<Graphic> mPlaceholder;

    bool mFocused = false;
    int mCaret = 0;
    int mFirstShown = 0;
    Handle<Graphic> mCaretGraphic;
    float mBlinkStart = 0;
};

}  // namespace Engine::UI
