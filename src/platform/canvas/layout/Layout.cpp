/*
 * Finds which layouts must be redone and runs them. MarkForRebuild climbs to the outermost group
 * concerned and queues it; RebuildMarked empties the queue in rounds, outer layouts first. Each
 * rebuild walks the tree once for widths and then once for heights, so that heights can depend on
 * finished widths. Measure answers the controllers' question of how much room an object wants.
 */
#include "platform/canvas/layout/Layout.h"

#include <algorithm>

#include "platform/canvas/CanvasUpdate.h"
#include "platform/engine/Log.h"

namespace Engine::UI {
namespace {

// One layout may mark another. What is still marked after these rounds waits for the next frame.
constexpr int kLayoutRounds = 8;
constexpr float kLargest = 1e7f;

// The raw pointer serves only for sorting and finding duplicates; the object is reached through
// the handle, which is tested first.
struct Mark {
    int depth;
    const Transform* identity;
    Handle<Transform> root;

    auto Order() const { return std::pair(depth, identity); }
};

auto& marks = *new std::vector<Mark>;
// The round being worked on. Marks made meanwhile go into `marks`, so the loop's vector does not
// change under it.
auto& taken = *new std::vector<Mark>;
// The changes that a rebuild itself makes do not ask for another.
const Transform* rebuilding = nullptr;

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

template <class Controller>
void Run(const SceneObject& object, int axis) {
    auto* controller = EnabledComponent<Controller>(object);
    if (!controller) return;
    Log::Guard([&] { axis == 0 ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical(); });
}

// Without `whole`, it goes no further down than the groups do. True when the rectangle's size changed.
bool Arrange(Transform& transform, int axis, bool whole) {
    const RectTransform* rect = transform.AsRect();
    const Vector2 sizeBefore = rect ? rect->Size() : Vector2();
    const auto control = [&] {
        if (!rect) return;
        Run<ILayoutSelfController>(transform.sceneObject(), axis);
        Run<ILayoutGroup>(transform.sceneObject(), axis);
    };

    // Runs before the descent, so that the children see the size this object gives them.
    control();
    bool childResized = false;
    // A partial rebuild ends at a child without a group. Layouts below such a child are roots of
    // their own in MarkForRebuild.
    if (whole || EnabledComponent<ILayoutGroup>(transform.sceneObject())) {
        for (int i = 0; i < transform.ChildCount(); ++i) {
            Transform& child = transform.GetChild(i);
            if (child.sceneObject().IsActive()) childResized |= Arrange(child, axis, whole);
        }
    }
    // A child that resized itself on the way down, such as one with a fitter, has outdated the
    // placing above, so it is done again.
    if (childResized) control();
    return rect && rect->Size() != sizeBefore;
}

void Rebuild(Transform& root, bool whole) {
    // The previous value is put back at the end, so a rebuild started inside another does not end
    // the outer one's protection.
    const Transform* outer = std::exchange(rebuilding, &root);
    Arrange(root, 0, whole);
    Arrange(root, 1, whole);
    rebuilding = outer;
}

}  // namespace

LayoutSizes Layout::Measure(const Transform& transform, int axis) {
    // Each figure with its priority before it.
    std::array<std::pair<int, float>, 3> best;
    // The lowest priority with figure 0: whatever an element states replaces it, and a figure that
    // nobody states ends up as 0.
    best.fill({INT32_MIN, 0});
    for (const auto& component : transform.sceneObject().Components()) {
        auto* element = As<ILayoutElement>(component.get());
        if (const auto* behaviour = As<Behaviour>(component.get()); !element || !behaviour || !behaviour->Enabled()) {
            continue;
        }
        const LayoutSizes sizes = element->Measure(axis == 0 ? 0 : 1);
        const std::array figures{sizes.min, sizes.preferred, sizes.flexible};
        for (size_t i = 0; i < best.size(); ++i) {
            // Pairs compare by priority first, then by figure, and each figure is decided
            // separately. A preferred 50 at priority 1 beats 80 at priority 0, while a minimum
            // stated only at priority 0 still counts.
            if (figures[i] >= 0)
                best[i] = std::max(best[i], {element->LayoutPriority(), std::min(figures[i], kLargest)});
        }
    }
    return {best[0].second, std::max(best[0].second, best[1].second), best[2].second};
}

void Layout::MarkForRebuild(Transform& transform) {
    Transform* root = &transform;
    while (root->Parent() && EnabledComponent<ILayoutGroup>(root->Parent()->sceneObject())) root = root->Parent();
    // Catches only a repeat of the latest mark, which is cheap; other duplicates are removed in
    // RebuildMarked.
    if (root == rebuilding || (!marks.empty() && marks.back().root == root)) return;
    if (!EnabledComponent<ILayoutController>(root->sceneObject())) return;
    CanvasUpdate::JoinFrames();
    marks.push_back({DepthOf(*root), root, root});
}

void Layout::RebuildNow(Transform& transform) {
    Rebuild(transform, true);
}

void Layout::RebuildMarked() {
    for (int round = 0; round < kLayoutRounds && !marks.empty(); ++round) {
        taken.swap(marks);
        // Outer layouts first, since they decide the room of those inside.
        std::erase_if(taken, [](const Mark& mark) { return !mark.root; });
        // Equal marks have to be neighbours for unique to find them.
        std::ranges::sort(taken, {}, &Mark::Order);
        taken.erase(std::ranges::unique(taken, {}, &Mark::Order).begin(), taken.end());
        for (const Mark& mark : taken) {
            // The handle is tested again because an earlier rebuild in this round may have
            // destroyed the object. A mark on an inactive object is dropped, not kept for later.
            if (mark.root && mark.root->sceneObject().IsActiveInHierarchy()) Rebuild(*mark.root, false);
        }
        taken.clear();
    }
}

}  // namespace Engine::UI
