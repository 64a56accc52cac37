#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace Engine::UI {

class Toggle;

// Of the toggles registered here, switching one on switches the others off.
class ToggleGroup : public UIBehaviour {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    // These two leave the toggle's own group as it is. A toggle registers with that while it is active.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(const Toggle& toggle) { SwitchOffAllBut(&toggle); }

    std::vector<Handle<Toggle>> ActiveToggles();
    bool AnyTogglesOn() { return !ActiveToggles().empty(); }
    void SetAllTogglesOff() { SwitchOffAllBut(nullptr); }

    // Whether a click may switch off the one that is on. Code always may.
    bool allowSwitchOff = false;

private:
    void SwitchOffAllBut(const Toggle* kept);

    WalkList<Handle<Toggle>> mToggles;
};

// On or off, with a graphic that shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return mIsOn; }
    void SetIsOn(bool on);
    // What a click does: switches over, unless the group needs it on.
    void Flip();

    ToggleGroup* Group() const { return mGroup; }
    // Leaves its group and joins the other.
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return mGraphic; }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& event) override;

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ToggleGroup* RulingGroup() const;
    void JoinGroup();
    void ShowMark(float fadeDuration) const;

    bool mIsOn = false;
    Handle<Graphic> mGraphic;
    Handle<ToggleGroup> mGroup;
};

}  // namespace Engine::UI
