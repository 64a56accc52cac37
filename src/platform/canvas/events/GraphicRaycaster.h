#pragma once

#include "platform/canvas/SortingGroup.h"

namespace Engine::UI {

struct RaycastResult {
    Handle<SceneObject> object;
    Handle<Camera> camera;
};

// Beside a root canvas, or one that overrides the sorting: lets touches reach its graphics.
class GraphicRaycaster : public UIBehaviour {
public:
    // Replaces `results` by every graphic under a screen point that is a ray-cast target, the uppermost first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace Engine::UI
