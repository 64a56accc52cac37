#pragma once

#include "orvik/ui/UIUpdateGroup.h"
#include "orvik/ui/UIUpdateNode.h"

namespace Orvik {

// Works out which group each element belongs to: the nearest one with a key on an object above its own, else the head.
class UIUpdateTools {
public:
    // The head's own elements, in the order of the tree. The groups nested in it get their lists on the way.
    static UIUpdateGroup::Elements BuildUpdateList(UIUpdateGroup& headGroup);

    static Ref<UIUpdateNode> BuildUpdateTree(UIUpdateGroup& headGroup);
    static std::string StringUIUpdateNode(const UIUpdateNode* node);

private:
    static std::vector<IUIUpdatable*> searchSubUIUpdatables(const UIUpdateGroup& headGroup);
    static const UIUpdateGroup& findParentGroup(IUIUpdatable& element, const UIUpdateGroup& headGroup);
    static UIUpdateGroup::Elements ElementsOf(const UIUpdateGroup& group);
    static std::string writeNode(const UIUpdateNode* node, const std::string& indent);
};

}  // namespace Orvik
