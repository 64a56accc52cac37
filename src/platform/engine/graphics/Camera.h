#pragma once

#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/Frustum.h"
#include "platform/engine/graphics/RenderTexture.h"
#include "platform/engine/scene/Behaviour.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

inline EnumNames<CameraClearFlags> NamesOf(CameraClearFlags) {
    using enum CameraClearFlags;
    return {{"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}};
}

// Draws what lies along its object's forward direction; the object's scale does not count. Cameras draw in the order
// of their depth, each over the one before.
//
// A screen point is in pixels from the lower left corner of the screen, or of the target texture. A viewport point
// runs from 0 to 1 across the camera's rectangle. The z of both is the distance in front of the camera.
class Camera : public Behaviour {
public:
    using PostProcess = Delegate<void(RenderTexture& source, RenderTexture& destination)>;

    static void Describe(Fields<Camera>& fields);

    // The first, by depth, of the enabled cameras that draw layer 0 to the screen. Null when there is none.
    static Camera* Main();
    // The enabled ones, by depth. Valid until the next call.
    static std::span<const Handle<Camera>> All();

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1); }

    // `rect` in whole pixels, cut to the target.
    Rect PixelRect() const;
    int PixelWidth() const { return ToInt(PixelRect().width); }
    int PixelHeight() const { return ToInt(PixelRect().height); }
    float Aspect() const;

    Matrix ViewMatrix() const;
    Matrix ProjectionMatrix() const { return ProjectionFrom(nearClipPlane); }
    Frustum GetFrustum() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    // From the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }

    bool orthographic = false;
    // Half the height of an orthographic view.
    float orthographicSize = 5;
    // From the bottom to the top, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = {0.16f, 0.2f, 0.27f};
    // One bit a layer.
    int cullingMask = -1;
    // The part of the target that is drawn, in fractions.
    Rect rect = {0, 0, 1, 1};
    // In place of the screen.
    Ref<RenderTexture> targetTexture;

    // Gets what the camera has drawn, and blits what is to be shown into `destination`.
    PostProcess postProcess;
    // Lets the shaders of those blits read the picture's depth.
    bool depthTexture = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix ProjectionFrom(float near) const;
    // Half the view's width and height at a distance.
    Vector2 HalfSizeAt(float distance) const;
};

}  // namespace Engine
