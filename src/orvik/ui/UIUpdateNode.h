#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Component.h"

namespace Orvik {

// One element in the picture of a screen's groups that UIUpdateTools makes for debugging. Counted.
class UIUpdateNode : public Object {
public:
    UIUpdateNode(std::string key, Component* target) : UpdateKey(std::move(key)), Target(target) {}

    UIUpdateNode* GetSibling() const { return mSibling; }
    UIUpdateNode* GetChild() const { return mChild; }

    // Right after `target`, or as its first child. Both ignore null.
    void AttachedAsSibling(UIUpdateNode* target);
    void AttachedAsChild(UIUpdateNode* target);

    // Disposes of this node, those after it and all below them.
    void Release();
    void Dispose();

    std::string ToString() const override;

    std::string UpdateKey;
    Handle<Component> Target;

private:
    Ref<UIUpdateNode> mSibling;
    Ref<UIUpdateNode> mChild;
};

}  // namespace Orvik
