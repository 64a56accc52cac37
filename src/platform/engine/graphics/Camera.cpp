/*
 * Keeps the list of enabled cameras, and turns a camera's fields into matrices, rays and
 * conversions between world, viewport and screen. OnEnable and OnDisable maintain the list; All
 * sorts it in place, while Main searches it in whatever order it has. The geometry rests on
 * HalfSizeAt for the extent of the view and on PixelRect for the area in pixels, so that both
 * kinds of camera share the same formulas.
 */
#include "platform/engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/engine/Screen.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr float kSmallestExtent = 1e-6f;

auto& gCameras = *new std::vector<Handle<Camera>>;

// Keeps a division finite.
Vector2 AwayFromZero(Vector2 divisor) {
    // The sign of a tiny divisor is lost: -1e-7 becomes 1e-6.
    return {std::abs(divisor.x) < kSmallestExtent ? kSmallestExtent : divisor.x,
            std::abs(divisor.y) < kSmallestExtent ? kSmallestExtent : divisor.y};
}

}  // namespace

const RegisterComponents<Camera> kCamera;

void Camera::Describe(Fields<Camera>& fields) {
    fields.Base<Behaviour>();
    fields("orthographic", &Camera::orthographic)("orthographicSize", &Camera::orthographicSize);
    fields("fieldOfView", &Camera::fieldOfView);
    fields("nearClipPlane", &Camera::nearClipPlane)("farClipPlane", &Camera::farClipPlane);
    fields("clearFlags", &Camera::clearFlags)("backgroundColor", &Camera::backgroundColor);
    fields("depth", &Camera::depth)("cullingMask", &Camera::cullingMask)("rect", &Camera::rect);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : gCameras) {
        if (!camera || !camera->DrawsLayer(0) || camera->targetTexture) continue;
        // With equal depths, the camera that stands earlier in the list wins.
        if (!main || camera->depth < main->depth) main = camera;
    }
    return main;
}

std::span<const Handle<Camera>> Camera::All() {
    // Goes first, because the sort below dereferences every handle.
    std::erase_if(gCameras, [](Camera* camera) { return !camera; });
    // An insertion sort: stable, free of allocation, and safe with a depth that is NaN.
    for (size_t i = 1; i < gCameras.size(); ++i) {
        for (size_t k = i; k > 0 && gCameras[k]->depth < gCameras[k - 1]->depth; --k)
            std::swap(gCameras[k], gCameras[k - 1]);
    }
    return gCameras;
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    const auto toPixels = [&](Vector2 fraction) {
        // Rounds each edge instead of the size, so that neighbours meet without a gap: on a target
        // 1001 pixels wide, the fraction 0.5 gives 500.5 + 0.5 = 501, both as one camera's right
        // edge and as the next one's left.
        const Vector2 place = glm::min(fraction, 1.0f) * size + 0.5f;
        return Vector2(std::max(ToInt(place.x), 0), std::max(ToInt(place.y), 0));
    };
    const Vector2 min = toPixels(rect.Min());
    // A rectangle of negative size comes out empty, never turned round.
    return Rect::Between(min, glm::max(min, toPixels(rect.Max())));
}

float Camera::Aspect() const {
    // An area without pixels counts as one pixel, which keeps the division finite.
    const Vector2 size = glm::max(PixelRect().Size(), 1.0f);
    return size.x / size.y;
}

Matrix Camera::ViewMatrix() const {
    // Undoes the move, then the turn: an unrotated camera at z = -10 sees the world's origin at z
    // = 10.
    const Quaternion back = Inverse(transform().Rotation());
    return Compose(back * -transform().Position(), back, Vector3(1));
}

Frustum Camera::GetFrustum() const {
    // A screen mask stands between an orthographic camera and its near plane.
    return Frustum(ProjectionFrom(orthographic ? std::min(nearClipPlane, 0.0f) : nearClipPlane) * ViewMatrix());
}

Matrix Camera::ProjectionFrom(float near) const {
    // A perspective view has no extent at distance 0, so its near plane is kept in front of the
    // camera. This must come before HalfSizeAt, which measures the view at that plane.
    if (!orthographic) near = std::max(near, 0.001f);
    const Vector2 half = HalfSizeAt(near);
    return (orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>)(-half.x, half.x, -half.y, half.y, near,
                                                                              farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = Inverse(transform().Rotation()) * (point - transform().Position());
    // Brings -1 to 1 into 0 to 1: in an orthographic view with a half height of 5, a local y of
    // 2.5 gives 2.5 / 5 / 2 + 0.5 = 0.75.
    return {Vector2(local) / AwayFromZero(HalfSizeAt(local.z)) / 2.0f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // The reverse of WorldToViewportPoint: 0.75 gives (1.5 - 1) * 5 = 2.5.
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return transform().Position() + transform().Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect area = PixelRect();
    return {(Vector2(point) - area.Min()) / AwayFromZero(area.Size()), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect area = PixelRect();
    return {area.Min() + Vector2(point) * area.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // At distance 1 the half size is the slope of the view's edge. Orthographic rays are parallel,
    // so theirs is zero.
    const Vector2 slope = orthographic ? Vector2() : (point * 2.0f - 1.0f) * HalfSizeAt(1);
    return {ViewportToWorldPoint({point, nearClipPlane}), transform().Rotation() * glm::normalize(Vector3(slope, 1))};
}

void Camera::OnEnable() {
    gCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(gCameras, [this](Camera* camera) { return !camera || camera == this; });
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // The field of view is the whole angle, hence the half: 60 degrees at distance 10 give 10 *
    // tan(30°), about 5.77. An orthographic view ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return {height * Aspect(), height};
}

}  // namespace Engine
