/*
 * Builds a quad in front of a camera and fades its material's colour. OnAwake has to come first,
 * because without a camera there is no quad and the other calls show nothing. A fade is stored by
 * SetColor, advanced by Update and finished by Settle, which also decides whether the quad stays
 * visible.
 */
#include "orvik/world/camera/ScreenMask.h"

#include "orvik/resources/ShaderTools.h"

namespace Orvik {
namespace {

constexpr float kOffsetZ = 0.1f;
constexpr float kOffsetW = 0.1f;

}  // namespace

void ScreenMask::OnAwake(Camera* camera) {
    mCamera = camera;
    // A second call keeps the quad that exists and only measures it again.
    if (camera && !mRender) {
        mRender = SceneObject::Create("ScreenMask", &camera->transform()).AddComponent<MeshRenderer>();
        mRender->SetMaterial(New<Material>(ShaderTools::Find("Orvik/Transparent/ScreenBlackMask")));
    }
    ResetMaskSize();
}

void ScreenMask::ResetMaskSize() {
    if (!mCamera || !mRender) return;
    const Vector3 corner = Corner();
    // Mirrors the one corner into upper left, lower left, lower right and upper right. Both
    // triangles run clockwise as the camera sees them.
    const std::array<Vertex, 4> vertices{{{corner * Vector3(-1, 1, 1), {1, 0}},
                                          {corner * Vector3(-1, -1, 1), {0, 0}},
                                          {corner * Vector3(1, -1, 1), {0, 1}},
                                          {corner, {1, 1}}}};
    constexpr std::array<uint32_t, 6> kTriangles{0, 2, 1, 0, 3, 2};
    mRender->SetMesh(New<Mesh>(vertices, kTriangles));
}

Vector3 ScreenMask::Corner() const {
    const Camera& camera = *mCamera;
    if (camera.orthographic) {
        const float half = camera.orthographicSize;
        // The margin pushes the edges just past the view: size 5 and aspect 2 give 10.1 by 5.1.
        return {half * camera.Aspect() + kOffsetW, half + kOffsetW, camera.nearClipPlane / 2 + kOffsetZ};
    }
    const float depth = camera.nearClipPlane + kOffsetZ;
    // The field of view is the full vertical angle, hence the half. At 60 degrees and a near plane
    // of 0.3, the depth is 0.4 and the half height about 0.33.
    const float half = depth * std::tan(camera.fieldOfView * kDegToRad / 2) + kOffsetW;
    return {half * camera.Aspect() + kOffsetW, half, depth};
}

void ScreenMask::SetColor(Color source, Color target, float duration) {
    if (duration <= 0) return Settle(target);
    mFade = Fade{source, target, duration};
    SetActive(true);
}

void ScreenMask::SetAplah(float source, float target, float duration) {
    if (const Material* material = GetMaterial()) {
        // Keeps the colour the material has now, even in the middle of another fade.
        SetColor(material->MainColor().WithAlpha(source), material->MainColor().WithAlpha(target), duration);
    }
}

void ScreenMask::Update(float timeDetla) {
    if (!mFade || !GetMaterial()) return;
    mFade->elapsed += timeDetla;
    // Ends on the exact target, whatever the length of the last frame.
    if (mFade->elapsed >= mFade->duration) return Settle(mFade->target);
    GetMaterial()->SetMainColor(Lerp(mFade->source, mFade->target, mFade->elapsed / mFade->duration));
}

void ScreenMask::Settle(Color color) {
    mFade.reset();
    if (Material* material = GetMaterial()) material->SetMainColor(color);
    // A fully transparent quad is hidden rather than drawn.
    SetActive(color.a != 0);
}

void ScreenMask::SetActive(bool active) {
    if (mRender) mRender->SetObjectActive(active);
}

}  // namespace Orvik
