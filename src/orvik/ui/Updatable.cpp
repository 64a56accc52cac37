#include "orvik/ui/Updatable.h"

namespace Orvik {

bool IUIUpdateGroup::SetKActive(const std::string& key, bool value) {
    auto* element = Get<IUIUpdatable>(key);
    if (element) element->SetActive(value);
    return element != nullptr;
}

bool IUIUpdateGroup::SetKValue(const std::string& key, const Value& value) {
    auto* element = Get<IUIUpdatable>(key);
    if (element) element->SetValue(value);
    return element != nullptr;
}

void RepeatEnabling(const SceneObject& object) {
    for (const Handle<ScriptComponent>& component : object.GetComponents<ScriptComponent>()) {
        if (!component || !component->IsActiveAndEnabled()) continue;
        // Off and on, so that what a component registers on being enabled is not registered twice.
        component->SetEnabled(false);
        if (component) component->SetEnabled(true);
    }
}

}  // namespace Orvik
