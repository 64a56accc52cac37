#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/RectTransform.h"

namespace Engine::UI {

// The base of the toolkit's components. Its object has a rectangle from the moment that it wakes.
// An override of one of the engine's callbacks calls the one that it replaces.
class UIBehaviour : public ScriptComponent {
protected:
    void Awake() override { sceneObject().RequireRectTransform(); }
};

// The object's first component of that class or interface which is switched on, whether or not the object is active.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* found = dynamic_cast<T*>(component.get());
        const auto* behaviour = found ? As<Behaviour>(component.get()) : nullptr;
        if (behaviour && behaviour->Enabled()) return found;
    }
    return nullptr;
}

}  // namespace Engine::UI
