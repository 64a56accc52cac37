/*
 * Brings grid cells in and out through the resource manager, with an update key set on a cell
 * before its grid gets it.
 */
#include "orvik/ui/widgets/GridCells.h"

#include "orvik/resources/ResourceMgr.h"

namespace Orvik {

UIUpdateGroup* LoadCell(const std::string& templateName, const std::string& key) {
    if (templateName.empty()) return nullptr;
    auto* object = As<SceneObject>(ResourceMgr::GetInstance().LoadObject(templateName));
    auto* group = object ? object->GetComponent<UIUpdateGroup>() : nullptr;
    // An instance without a group is handed back at once, since the caller gets null and could not
    // recover it.
    group ? group->SetUpdateKey(key) : ResourceMgr::GetInstance().Recover(object);
    return group;
}

void RecoverChildren(const Transform& grid) {
    for (const Handle<Transform>& child : grid.ChildHandles()) {
        if (child) ResourceMgr::GetInstance().Recover(&child->sceneObject());
    }
}

}  // namespace Orvik
