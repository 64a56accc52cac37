#pragma once

#include "orvik/ui/Updatable.h"
#include "platform/canvas/controls/InputField.h"

namespace Orvik {

// An input field whose length limit does not count the tags of inline sprites.
class UIInputField : public Updatable<UI::InputField> {
public:
    static void Describe(Fields<UIInputField>& fields);

    // Anything but a text empties it.
    void SetValue(const Value& value) override;

    // For scripts to keep; the field itself sends nothing.
    std::string EventListener;
    std::string EventValueChange;
    // In 16-bit units; 0 for no limit. It does not apply to a field that starts with a character limit.
    int maxCharCount = 0;

protected:
    void Start() override;

private:
    void ChangeText(const std::string& value);
};

}  // namespace Orvik
