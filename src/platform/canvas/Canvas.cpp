/*
 * Fits root canvases to their cameras and hands the batches of each canvas to the draw lists.
 * FitToCamera derives a scale factor from the camera's pixels and an optional CanvasScaler, then
 * sizes and places the rectangle; a changed factor marks the graphics below as dirty. Nested
 * canvases take camera and layer from their root, but keep their own batches and sorting order.
 * The functions at the end go the other way, from a screen point to the rectangle's plane.
 */
#include "platform/canvas/Canvas.h"

#include <cmath>

#include "platform/canvas/CanvasUpdate.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

auto& canvases = *new std::vector<Handle<Canvas>>;

}  // namespace

const RegisterComponents<UIBehaviour, Canvas, CanvasScaler> kCanvas;

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<UIBehaviour>();
    fields("renderMode", &Canvas::renderMode)("worldCamera", &Canvas::worldCamera);
    fields("planeDistance", &Canvas::planeDistance);
    fields("overrideSorting", &Canvas::mOverrideSorting)("sortingOrder", &Canvas::mSortingOrder);
}

std::span<const Handle<Canvas>> Canvas::All() {
    return canvases;
}

Canvas& Canvas::RootCanvas() {
    Canvas* enclosing = Enclosing();
    return enclosing ? enclosing->RootCanvas() : *this;
}

Camera* Canvas::EventCamera() {
    Camera* own = RootCanvas().worldCamera;
    return own ? own : Camera::Main();
}

void Canvas::SetOverrideSorting(bool overrides) {
    mOverrideSorting = overrides;
    SortingGroup::Invalidate();
}

void Canvas::FitToCamera() {
    const Camera* camera = FittedCamera();
    if (!camera || !IsRootCanvas()) return;
    // At least one pixel each way, as the height is divided by below.
    const Vector2 pixels = glm::max(camera->PixelRect().Size(), 1.f);
    const auto* scaler = EnabledComponent<CanvasScaler>(sceneObject());
    const float factor = scaler ? scaler->ScaleFactorFor(pixels) : 1;
    const Vector2 size = pixels / factor;

    RectTransform& rect = rectTransform();
    // For a perspective camera, [1][1] is the cotangent of half the field of view: at 90 degrees
    // it is 1, so a plane 10 away is 20 high. For an orthographic one it is 1 over half the
    // height, whatever the distance.
    const float viewHeight = 2 * (camera->orthographic ? 1 : planeDistance) / camera->ProjectionMatrix()[1][1];
    rect.SetLocalScale(Vector3(viewHeight / size.y));
    rect.SetSizeDelta(size);
    // A camera that the canvas carries would be chased for ever.
    if (!camera->transform().IsChildOf(rect)) {
        rect.SetRotation(camera->transform().Rotation());
        // The pivot goes to the same fraction of the view as it has in the rectangle, so a pivot
        // of (0.5, 0.5) lands in the centre and the edges meet the view's.
        rect.SetPosition(camera->ViewportToWorldPoint({rect.Pivot(), planeDistance}));
    }
    SetScaleFactor(factor);
}

void Canvas::AddDraws(const SortingGroup& group, DrawList& list) {
    const Canvas& root = RootCanvas();
    const Camera* fitted = root.FittedCamera();
    // A fitted root is drawn by its own camera alone; without one, the root's layer decides.
    if (fitted ? fitted != list.GetCamera() : !list.Sees(root.sceneObject().Layer())) return;
    mBatches.Refresh(group, fitted);
    // Nested canvases share the root's sort point, so their distance does not set them apart from
    // it.
    mBatches.AddDraws(group, {.sortingOrder = mSortingOrder, .sortPoint = root.transform().Position()}, list);
}

void Canvas::OnEnable() {
    canvases.emplace_back(this);
    CanvasUpdate::JoinFrames();
    SortingGroup::Invalidate();
    FitToCamera();
}

void Canvas::OnDisable() {
    // Also sweeps out handles whose canvas is gone.
    std::erase_if(canvases, [this](const Canvas* canvas) { return !canvas || canvas == this; });
    SortingGroup::Invalidate();
}

void Canvas::OnTransformParentChanged() {
    SortingGroup::Invalidate();
}

Canvas* Canvas::Enclosing() const {
    const Transform* parent = transform().Parent();
    // Starts at the parent, so that a canvas is not taken for its own enclosing one, which would
    // make RootCanvas recurse without end.
    return parent ? Of(parent->sceneObject()) : nullptr;
}

void Canvas::SetScaleFactor(float factor) {
    // Stores the new factor and stops if it is the old one, which spares the graphics a needless
    // rebuild.
    if (std::exchange(mScaleFactor, factor) == factor) return;
    for (Graphic* graphic : sceneObject().GetComponentsInChildren<Graphic>()) {
        if (graphic) graphic->SetAllDirty();
    }
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Base<UIBehaviour>();
    fields("referenceResolution", &CanvasScaler::referenceResolution);
    fields("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(Vector2 pixels) const {
    const Vector2 ratio = pixels / glm::max(referenceResolution, 1.f);
    const float match = Clamp01(matchWidthOrHeight);
    // A weighted geometric mean. With a reference of 800 x 600 and 1600 x 600 pixels the ratios
    // are 2 and 1: a match of 0 gives 2, 1 gives 1, and 0.5 gives about 1.41.
    return Clamp(std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match), 0.01f, 100.f);
}

std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    if (!camera) return std::nullopt;
    const Matrix& toWorld = rect.LocalToWorld();
    const Vector3 right = toWorld[0], up = toWorld[1], origin = toWorld[3], normal = glm::cross(right, up);
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const float distance = glm::dot(origin - ray.origin, normal) / glm::dot(ray.direction, normal);
    const Vector3 hit = ray.PointAt(distance) - origin;
    // Solves hit = x * right + y * up, also for axes that are skewed or scaled. With right (2, 0,
    // 0), up (0, 2, 0) and hit (4, 2, 0), the normal is (0, 0, 4), and 32 / 16 and 16 / 16 give
    // (2, 1).
    const Vector2 local = Vector2(glm::dot(glm::cross(hit, up), normal), glm::dot(glm::cross(right, hit), normal)) /
                          glm::dot(normal, normal);
    // A rectangle seen edge on, or scaled to nothing, has divided by zero.
    return distance >= 0 && IsFinite({local, 0}) ? std::optional(local) : std::nullopt;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const auto local = ScreenToLocalPoint(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

}  // namespace Engine::UI
