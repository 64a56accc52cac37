/*
 * Sorts the keyed elements under a head group by the group that owns them, either into the groups'
 * lists or into a tree of nodes for printing. Both ways search the head's subtree and then ask for
 * each element's parent group by walking up from it. Groups without a key are passed over, so
 * their elements fall to the next keyed group above.
 */
#include "orvik/ui/UIUpdateTools.h"

#include <fmt/core.h>

namespace Orvik {
namespace {

// With several keyed groups on one object, the last one owns what lies below.
const UIUpdateGroup* LastKeyedGroupOn(const SceneObject& object) {
    const UIUpdateGroup* last = nullptr;
    for (const UIUpdateGroup* group : object.GetComponents<UIUpdateGroup>()) {
        if (!group->UpdateKey().empty()) last = group;
    }
    return last;
}

std::string TargetName(const UIUpdateNode& node) {
    return node.Target ? node.Target->Name() : "";
}

}  // namespace

UIUpdateGroup::Elements UIUpdateTools::BuildUpdateList(UIUpdateGroup& headGroup) {
    for (IUIUpdatable* element : searchSubUIUpdatables(headGroup)) {
        auto* nested = As<UIUpdateGroup>(&element->Target());
        if (!nested) continue;
        nested->mListUpdateUI = ElementsOf(*nested);
        // Elements on the nested group's own object belong to the group above it, and would
        // otherwise be listed in both. The head keeps those beside it.
        std::erase_if(nested->mListUpdateUI, [nested](IUIUpdatable* beside) {
            return &beside->Target().sceneObject() == &nested->sceneObject();
        });
    }
    return ElementsOf(headGroup);
}

Ref<UIUpdateNode> UIUpdateTools::BuildUpdateTree(UIUpdateGroup& headGroup) {
    Ref<UIUpdateNode> root = New<UIUpdateNode>(headGroup.UpdateKey(), &headGroup);
    std::unordered_map<const Component*, UIUpdateNode*> nodes{{&headGroup, root}};
    for (IUIUpdatable* element : searchSubUIUpdatables(headGroup)) {
        const auto node = New<UIUpdateNode>(element->UpdateKey(), &element->Target());
        // Needs parents to be found before their children, since `at` throws for a group that has
        // no node yet. Each node goes in as the first child, so elements found as a, b, c are
        // printed as c, b, a.
        node->AttachedAsChild(nodes.at(&findParentGroup(*element, headGroup)));
        nodes[&element->Target()] = node;
    }
    return root;
}

std::string UIUpdateTools::StringUIUpdateNode(const UIUpdateNode* node) {
    if (!node) return "";
    return fmt::format("[UIUpdateTree]\n{}<{}>\n{}", node->UpdateKey, TargetName(*node),
                       writeNode(node->GetChild(), "\t"));
}

std::vector<IUIUpdatable*> UIUpdateTools::searchSubUIUpdatables(const UIUpdateGroup& headGroup) {
    std::vector<IUIUpdatable*> found;
    const SceneObject& head = headGroup.sceneObject();
    for (ScriptComponent* component :
         head.GetComponentsInChildren<ScriptComponent>(SceneObject::Search::IncludeInactive)) {
        auto* element = As<IUIUpdatable>(component);
        if (element && component != &headGroup && !element->UpdateKey().empty()) found.push_back(element);
    }
    return found;
}

// The element must be on or below the head's object, as only that or a keyed group ends the walk.
// The search starts one object above the element: with head H, keyed group G under it and E under
// G, E gets G, while G itself gets H.
const UIUpdateGroup& UIUpdateTools::findParentGroup(IUIUpdatable& element, const UIUpdateGroup& headGroup) {
    const Transform* head = &headGroup.transform();
    for (const Transform* at = &element.Target().transform(); at != head && at->Parent() != head; at = at->Parent()) {
        if (const UIUpdateGroup* group = LastKeyedGroupOn(at->Parent()->sceneObject())) return *group;
    }
    return headGroup;
}

UIUpdateGroup::Elements UIUpdateTools::ElementsOf(const UIUpdateGroup& group) {
    UIUpdateGroup::Elements own;
    for (IUIUpdatable* element : searchSubUIUpdatables(group)) {
        if (&findParentGroup(*element, group) == &group) own.emplace_back(element);
    }
    return own;
}

std::string UIUpdateTools::writeNode(const UIUpdateNode* node, const std::string& indent) {
    std::string lines;
    for (; node; node = node->GetSibling()) {
        lines += fmt::format("{}{}<{}>\n", indent, node->UpdateKey, TargetName(*node));
        lines += writeNode(node->GetChild(), indent + "\t");
    }
    return lines;
}

}  // namespace Orvik
