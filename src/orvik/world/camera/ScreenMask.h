#pragma once

#include <optional>

#include "orvik/core/Delegates.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace Orvik {

// Tints all that a camera sees, with a quad in front of it: its child "ScreenMask". At rest the quad is shown only
// while its colour has some alpha.
class ScreenMask {
public:
    void OnAwake(Camera* camera);
    // Call it when the camera's size or shape has changed.
    void ResetMaskSize();

    // Fades over `duration` seconds, or sets the target at once.
    void SetColor(Color source, Color target, float duration);
    void SetAplah(float source, float target, float duration);
    void Update(float timeDetla);
    void SetActive(bool active);

private:
    struct Fade {
        Color source;
        Color target;
        float duration = 0;
        float elapsed = 0;
    };

    Material* GetMaterial() const { return mRender ? mRender->GetMaterial() : nullptr; }
    // The quad's upper right corner, in the camera's space.
    Vector3 Corner() const;
    void Settle(Color color);

    Handle<Camera> mCamera;
    Handle<MeshRenderer> mRender;
    std::optional<Fade> mFade;
};

}  // namespace Orvik
