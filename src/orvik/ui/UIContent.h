#pragma once

#include "orvik/ui/UIUpdateGroup.h"

namespace Orvik {

// A slot in a view, into which a panel (a template with a group on top) is loaded by name. Keys are looked up in the
// panel. Scripts hear "E_CONTENT_SHOW" with the panel and "E_CONTENT_CLOSE" with its name.
class UIContent : public Updatable<ScriptComponent>, public IUIUpdateGroup, public IReset {
public:
    static void Describe(Fields<UIContent>& fields);

    UIUpdateGroup* GetContent() const { return mContent; }
    // The panel's own name gives the panel.
    Component* GetUI(const std::string& key) override;
    // A text is the content name; anything else clears that.
    void SetValue(const Value& value) override;
    void OnReset() override;

    // A panel that is still held is shown again, whatever the name says by now.
    void Show();
    void Show(const std::string& targetContent);
    // Does not open the slot: a panel that arrives at a closed one goes straight back, without a call.
    void AsynShow(const DelegateMethod& callback);
    // Without `recover`, the panel is kept for the next show.
    void Close(bool recover);

    std::string contentName;
    // Fits a panel to its anchors.
    bool autoAdaptLayout = false;

private:
    // False when the slot has no use for it.
    bool Receive(SceneObject* loaded, const DelegateMethod& callback);
    void Hold(UIUpdateGroup& panel);
    void Announce(UIUpdateGroup& panel, const DelegateMethod& callback);

    Handle<UIUpdateGroup> mContent;
    bool mIsClosed = true;
    bool mIsLoadProcess = false;
};

}  // namespace Orvik
