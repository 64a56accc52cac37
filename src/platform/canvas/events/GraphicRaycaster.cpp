/*
 * Finds the graphics under a screen point, the uppermost first. It first sorts the sorting groups
 * whose camera can see the point, then walks the members of each from last to first, testing
 * rectangle and clip. The list of groups is kept between calls only to reuse its memory; its
 * pointers are filled in afresh each time.
 */
#include "platform/canvas/events/GraphicRaycaster.h"

#include <algorithm>
#include <ranges>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

struct Candidate {
    // What is drawn later is greater.
    std::tuple<float, int, float, size_t> order;
    const SortingGroup* group;
    Camera* camera;
};

// NaN has no place in an order.
float Orderable(float value) {
    return Clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

void FindCandidates(Vector2 point, std::vector<Candidate>& candidates) {
    candidates.clear();
    for (const SortingGroup& group : SortingGroup::All()) {
        Canvas& canvas = *group.canvas;
        Camera* camera = EnabledComponent<GraphicRaycaster>(canvas.sceneObject()) ? canvas.EventCamera() : nullptr;
        if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(point)) continue;
        const float distance = camera->WorldToViewportPoint(canvas.RootCanvas().transform().Position()).z;
        // Camera depth decides first, then sorting order, then nearness, negated because a greater
        // distance lies further back. Order 5 thus beats order 0 even from further away. The
        // running index differs for each candidate, so there are no ties for the unstable sort to
        // shuffle.
        const std::tuple order{Orderable(camera->depth), canvas.SortingOrder(), Orderable(-distance),
                               candidates.size()};
        candidates.push_back({order, &group, camera});
    }
    std::ranges::sort(candidates, std::greater(), &Candidate::order);
}

}  // namespace

const RegisterComponents<GraphicRaycaster> kGraphicRaycaster;

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    static auto& candidates = *new std::vector<Candidate>;
    FindCandidates(screenPoint, candidates);
    results.clear();
    for (const auto& [order, group, camera] : candidates) {
        for (const auto [graphic, clip] : group->members | std::views::reverse) {
            if (!graphic->RaycastTarget() || !ContainsScreenPoint(graphic->rectTransform(), screenPoint, camera))
                continue;
            const std::optional<Rect> open = group->ScreenClip(clip, *camera);
            // Without a clip, the rectangle alone decides.
            if (!open || open->Contains(screenPoint)) results.push_back({graphic->sceneObject(), camera});
        }
    }
}

}  // namespace Engine::UI
