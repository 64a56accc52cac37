#pragma once

#include "platform/canvas/events/GraphicRaycaster.h"
#include "platform/canvas/events/PointerEventData.h"

namespace Engine::UI {

// Turns the frame's touches into events, before any Update, and knows which object is selected. It runs as soon as
// there is a canvas, and needs no object of its own. A handler's error is logged.
class EventSystem {
public:
    // How far a finger moves before it drags, in units of the canvas.
    static constexpr float kDragThreshold = 10;

    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
        GraphicRaycaster::RaycastAll(screenPoint, results);
    }
    // Whether that finger was over a ray-cast target when this frame began, or when it last moved.
    static bool IsPointerOverUI(int fingerId);

    static SceneObject* Selected();
    static void Select(SceneObject* object);

    // For CanvasUpdate.
    static void ProcessTouches();
};

}  // namespace Engine::UI
