#pragma once

// The retained toolkit. A screen is a tree of rectangles under a Canvas; the graphics in it are drawn in the tree's
// order, parents first, and take touches in the opposite one. Changes only mark what they touch: after LateUpdate,
// CanvasUpdate redoes the marked layouts and then the marked meshes, so a screen at rest costs next to nothing.
// Any callback may destroy anything. Main thread only.

#include <optional>

#include "platform/canvas/CanvasBatches.h"
#include "platform/canvas/UIBehaviour.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/Camera.h"

namespace Engine::UI {

enum class RenderMode { ScreenSpaceCamera = 1, WorldSpace };

inline EnumNames<RenderMode> NamesOf(RenderMode) {
    return {{"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}, {"WorldSpace", RenderMode::WorldSpace}};
}

// Shows the graphics on and below its object; disabled, it hides them. A canvas inside another takes its mode, camera
// and scale from the outermost, and is drawn as a part of its parent unless it overrides the sorting.
class Canvas : public UIBehaviour {
public:
    static void Describe(Fields<Canvas>& fields);

    // The nearest canvas on or above an object.
    static Canvas* Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }
    // The active and enabled ones.
    static std::span<const Handle<Canvas>> All();

    Canvas& RootCanvas();
    bool IsRootCanvas() const { return !Enclosing(); }
    // The camera through which touches reach it: the root's own, or else the main one.
    Camera* EventCamera();
    // Screen pixels to a unit.
    float ScaleFactor() { return RootCanvas().mScaleFactor; }

    // Such a canvas is also out of reach of the masks above it, and needs its own GraphicRaycaster.
    bool OverrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool overrides);
    // Higher is drawn later.
    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

    // Makes a root in camera space cover its camera's view. Every frame does this.
    void FitToCamera();
    void AddDraws(const SortingGroup& group, DrawList& list);

    // In camera space the camera alone draws the canvas, `planeDistance` in front of itself. In world space the canvas
    // stays where it is put, for every camera that draws its layer.
    RenderMode renderMode = RenderMode::WorldSpace;
    Handle<Camera> worldCamera;
    float planeDistance = 100;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    Canvas* Enclosing() const;
    Camera* FittedCamera() const { return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr; }
    void SetScaleFactor(float factor);

    bool mOverrideSorting = false;
    int mSortingOrder = 0;
    float mScaleFactor = 1;
    CanvasBatches mBatches;
};

// Beside a root canvas: makes it as many units high (or wide) as the reference, whatever the screen. Without one, a
// unit is a pixel.
class CanvasScaler : public UIBehaviour {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    float ScaleFactorFor(Vector2 pixels) const;

    Vector2 referenceResolution{1280, 720};
    // 0 keeps the width, 1 the height.
    float matchWidthOrHeight = 1;
};

// Where the camera's ray through a screen point meets the plane of a rectangle, in the rectangle's own space.
// Nothing without a camera, or when the ray misses the plane.
std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

}  // namespace Engine::UI
