#pragma once

#include "platform/canvas/UIBehaviour.h"
#include "platform/engine/assets/Data.h"

namespace Engine::UI {

// Where an axis is a number, these are its values.
enum class Axis { Horizontal, Vertical };

inline EnumNames<Axis> NamesOf(Axis) {
    return {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}};
}

// What something asks for along one axis. A negative figure leaves it to the object's other components.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    // Its share of the room that is left over.
    float flexible = -1;
};

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Widths are settled before heights are asked for.
    virtual LayoutSizes Measure(int axis) = 0;
    // Among an object's components the highest counts, and among equals the largest figure.
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sizes its own rectangle. It runs before the object's ILayoutGroup.
class ILayoutSelfController : public ILayoutController {};
// Places and sizes the object's children.
class ILayoutGroup : public ILayoutController {};

class Layout {
public:
    // What the object's enabled components ask for, together. Never negative, and `preferred` is at least `min`.
    static LayoutSizes Measure(const Transform& transform, int axis);
    static float MinSize(const Transform& transform, int axis) { return Measure(transform, axis).min; }
    static float PreferredSize(const Transform& transform, int axis) { return Measure(transform, axis).preferred; }

    // Has the layout that the object takes part in, if any, redone before the frame is drawn.
    static void MarkForRebuild(Transform& transform);
    // Redoes every layout on and below the object, active or not.
    static void RebuildNow(Transform& transform);

    // For CanvasUpdate.
    static void RebuildMarked();
};

}  // namespace Engine::UI
