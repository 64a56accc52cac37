/*
 * Flattens the trees under the canvases into lists of graphics, and works out which pixels a mask
 * leaves open. All() returns the kept lists and walks the trees again only if Invalidate was
 * called or the scene's count of reorderings has moved on. A clip is an index into its group's
 * clips and names the clip around it, so ScreenClip follows that chain outwards.
 */
#include "platform/canvas/SortingGroup.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"

namespace Engine::UI {
namespace {

class Collector {
public:
    std::span<const SortingGroup> Groups() {
        const bool reordered = std::exchange(mReorderings, Scene::Reorderings()) != Scene::Reorderings();
        // Both marks are taken back before the walk, whichever of them caused it, so that one
        // change costs one walk.
        if (std::exchange(mStale, false) || reordered) CollectAll();
        return {mGroups.data(), mCount};
    }

    void Invalidate() { mStale = true; }

private:
    template <class T>
    static T* Running(const SceneObject& object) {
        T* found = EnabledComponent<T>(object);
        return found && found->IsActiveAndEnabled() ? found : nullptr;
    }

    void CollectAll() {
        mCount = 0;
        for (Canvas* canvas : Canvas::All()) {
            if (canvas->IsRootCanvas()) Collect(canvas->sceneObject(), Open(*canvas), SortingGroup::kUnclipped);
        }
    }

    // Reuses an earlier group's memory.
    size_t Open(Canvas& canvas) {
        if (mCount == mGroups.size()) mGroups.emplace_back();
        SortingGroup& group = mGroups[mCount];
        group.canvas = &canvas;
        group.members.clear();
        group.clips.clear();
        return mCount++;
    }

    void Collect(const SceneObject& object, size_t index, int clip) {
        // Good only until the children are visited: a nested canvas may grow mGroups and move the
        // groups, which is why the index is passed on.
        SortingGroup& group = mGroups[index];
        if (const auto* mask = Running<RectMask>(object)) {
            // With one mask inside another, the outer is clip 0 with an `outer` of -1, and the
            // inner is clip 1 with an `outer` of 0.
            group.clips.push_back({mask, clip});
            clip = static_cast<int>(group.clips.size()) - 1;
        }
        if (auto* graphic = Running<Graphic>(object)) {
            group.members.push_back({graphic, graphic->Maskable() ? clip : SortingGroup::kUnclipped});
        }
        for (const Transform* child : object.transform().Children()) CollectChild(child->sceneObject(), index, clip);
    }

    void CollectChild(const SceneObject& object, size_t index, int clip) {
        if (!object.IsActiveInHierarchy()) return;
        auto* nested = object.GetComponent<Canvas>();
        // A canvas that is switched off takes its whole branch out of this list.
        if (nested && !nested->IsActiveAndEnabled()) return;
        if (nested && nested->OverrideSorting()) return Collect(object, Open(*nested), SortingGroup::kUnclipped);
        Collect(object, index, clip);
    }

    std::vector<SortingGroup> mGroups;
    size_t mCount = 0;
    uint32_t mReorderings = 0;
    bool mStale = true;
};

Collector& collector = *new Collector;

}  // namespace

const RegisterComponents<RectMask> kRectMask;

Rect RectMask::ScreenBox(const Camera& camera) const {
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const Vector3& corner : rectTransform().WorldCorners()) {
        // Whole pixels: edges at 10.4 and 99.6 give a box from 10 to 100.
        const Vector2 point = glm::round(camera.WorldToScreenPoint(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

void RectMask::OnEnable() {
    SortingGroup::Invalidate();
}

// The kept lists hold bare pointers to masks, so one that is switched off has to be out of them
// before they are read again.
void RectMask::OnDisable() {
    SortingGroup::Invalidate();
}

std::span<const SortingGroup> SortingGroup::All() {
    return collector.Groups();
}

void SortingGroup::Invalidate() {
    collector.Invalidate();
}

std::optional<Rect> SortingGroup::ScreenClip(int clip, const Camera& camera) const {
    if (clip == kUnclipped) return std::nullopt;
    const auto [mask, outerClip] = clips[static_cast<size_t>(clip)];
    const Rect own = mask->ScreenBox(camera), outer = ScreenClip(outerClip, camera).value_or(own);
    const Vector2 min = glm::max(own.Min(), outer.Min());
    // Boxes that do not meet give an empty one: 0 to 100 within 200 to 300 starts at 200, and its
    // end is raised from 100 to 200.
    return Rect::Between(min, glm::max(min, glm::min(own.Max(), outer.Max())));
}

}  // namespace Engine::UI
