/*
 * Runs a full-screen effect over a camera's picture. OnRenderImage makes sure there is a material,
 * then lets the subclass set its shader parameters and draw from source to destination, or copies
 * the picture when the effect cannot run. The subclasses differ in the parameters they set, the
 * passes they draw and whether they need temporary pictures in between. Parameters are written
 * again for every picture, so a changed field shows on the next one.
 */
#include "orvik/world/effects/ImageEffects.h"

#include "orvik/core/Debugger.h"
#include "orvik/resources/ShaderTools.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/GraphicsDevice.h"

namespace Orvik {

using Graphics::Blit;

void BaseAffterEffect::Awake() {
    Debugger::Log("Awake work");
}

void BaseAffterEffect::Start() {
    InitMaterial(ShaderTools::Find(NameShader));
    // Asked for once, so a camera assigned after Start does not get its depth texture from here.
    if (mDepth == Depth::Read && targetCamera) targetCamera->depthTexture = true;
}

void BaseAffterEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // Tried again for each picture while there is no material, which picks up a shader that
    // becomes available later and recovers from ClearMaterial. It may fail again, so the next line
    // tests the material once more.
    if (IsActive() && !mMaterial) InitMaterial(ShaderTools::Find(NameShader));
    IsActive() && mMaterial ? Process(source, destination, *mMaterial) : Blit(source, destination);
}

void BaseAffterEffect::InitMaterial(Shader* shader) {
    if (CheckShaderSupport(shader)) mMaterial = New<Material>(shader);
}

bool BaseAffterEffect::CheckSupport() {
    if (!GraphicsDevice::Current()) return false;
    rtFormat = RenderTextureFormat::RGB565;
    return true;
}

Ref<RenderTexture> BaseAffterEffect::TemporarySquare(int side) const {
    return RenderTexture::GetTemporary(side, side, false, rtFormat);
}

void AE_Bloom::Process(RenderTexture& source, RenderTexture& destination, Material& material) const {
    // Two pictures, because a pass cannot read the one it is drawing into: pass 1 fills glow, pass
    // 2 goes from glow to halfBlurred, and pass 3 comes back to glow.
    const Ref<RenderTexture> glow = TemporarySquare(RTTextureSize), halfBlurred = TemporarySquare(RTTextureSize);
    // Inverted, so a higher Intensity gives a lower parameter: the default 0.3 is passed as 0.7.
    material.SetFloat("_Parameter", 1 - Intensity);
    Blit(source, *glow, material, 1);
    Blit(*glow, *halfBlurred, material, 2);
    Blit(*halfBlurred, *glow, material, 3);
    material.SetTexture("_Bloom", glow);
    Blit(source, destination, material, 0);
    // A temporary picture is released only when the material lets go of it too.
    material.SetTexture("_Bloom", nullptr);
}

void AE_Blur::Process(RenderTexture& source, RenderTexture& destination, Material& material) const {
    material.SetFloat("_SampleDist", BlurSampleDist);
    Blit(source, destination, material, 0);
}

void AE_ColorMask::Process(RenderTexture& source, RenderTexture& destination, Material& material) const {
    material.SetColor("_ColorMask", ColorMask);
    material.SetFloat("_Brightness", Brightness);
    material.SetFloat("_Contrast", Contrast);
    Blit(source, destination, material, UseGray ? 1 : 0);
}

void AE_DepthOfView::Process(RenderTexture& source, RenderTexture& destination, Material& material) const {
    const Ref<RenderTexture> blurred = TemporarySquare(RTTextureSize);
    material.SetFloat("_SampleDist", BlurSampleDist);
    Blit(source, *blurred, material, 1);
    material.SetTexture("_BlurTex", blurred);
    material.SetFloat("_DepthParam", static_cast<float>(DepthParam));
    Blit(source, destination, material, 0);
    // Lets go of the temporary picture, as in the bloom; otherwise the material would hold it
    // until the next frame.
    material.SetTexture("_BlurTex", nullptr);
}

void AE_RadialBlur::Process(RenderTexture& source, RenderTexture& destination, Material& material) const {
    material.SetFloat("_fDistSample", DistSmaple);
    material.SetFloat("_fSampleStrength", SampleStrength);
    Blit(source, destination, material, Graphics::kEveryPass);
}

void AE_TextureMask::Process(RenderTexture& source, RenderTexture& destination, Material& material) const {
    using enum TextureBlendMode;
    // The blend mode doubles as the pass number, so a value outside the enum, such as a number
    // cast to it, would select a pass that does not belong to a mode. The picture is then copied
    // unchanged.
    if (TargetBlendMode < MUL || TargetBlendMode > BLEND) return Blit(source, destination);
    material.SetColor("_ColorParam", ColorParam);
    material.SetFloat("_ScaleParam", ScaleParam);
    material.SetTexture("_CoverTex", CoverTexture);
    Blit(source, destination, material, static_cast<int>(TargetBlendMode));
}

}  // namespace Orvik
