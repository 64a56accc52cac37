#pragma once

#include "platform/canvas/controls/Selectable.h"
#include "platform/canvas/text/Text.h"

namespace Engine::UI {

class Toggle;

// One choice among texts. A click opens their list above everything else; a choice, or a click beside the list, closes
// it and selects the dropdown anew.
//
// The list is a copy of `listTemplate` ("template" in a file): an inactive child that holds one Toggle with a Text,
// which is repeated down its parent. Without one the list is plain, and scrolls when it is long.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    // The index of the choice; templates and scripts call it "value". Held to the options.
    int CurrentValue() const { return mValue; }
    void SetCurrentValue(int index);

    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    // Unless one is given, the first active text on or below its object.
    Text* CaptionText() const;
    void RefreshShownValue();

    bool IsOpen() const { return mList; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;

    // The caption follows a change here at the next RefreshShownValue.
    std::vector<std::string> options;
    Handle<RectTransform> listTemplate;
    Event<int> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform& MakePlainTemplate();
    void Fill(RectTransform& list, Toggle& item);
    void KeepOnScreen(RectTransform& list, const RectTransform& screen) const;
    void BlockScreen(RectTransform& screen);
    void Choose(int index);
    void DestroyList();

    int mValue = 0;
    Handle<Text> mCaptionText;
    Handle<SceneObject> mList;
    Handle<SceneObject> mBlocker;
};

}  // namespace Engine::UI
