#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/canvas/UIBehaviour.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;
class Graphic;

// Cuts the maskable graphics on and below its object to its rectangle, for the eye and for touches. A mask that is
// turned cuts to the upright box around it.
class RectMask : public UIBehaviour {
public:
    Rect ScreenBox(const Camera& camera) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// What is drawn under one sorting order: the graphics of a root canvas, or of one that overrides the sorting, as a flat
// list in drawing order. The lists are kept until the tree changes.
struct SortingGroup {
    static constexpr int kUnclipped = -1;

    struct Clip {
        const RectMask* mask;
        int outer;
    };
    struct Member {
        Graphic* graphic;
        int clip;
    };

    // In the order of the tree. Good until something calls out.
    static std::span<const SortingGroup> All();
    static void Invalidate();

    // The pixels that a clip and those around it leave open.
    std::optional<Rect> ScreenClip(int clip, const Camera& camera) const;

    Canvas* canvas = nullptr;
    std::vector<Member> members;
    std::vector<Clip> clips;
};

}  // namespace Engine::UI
