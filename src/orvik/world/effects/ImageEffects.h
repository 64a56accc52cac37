#pragma once

// Effects on a camera's whole picture. All are switched off and nothing creates them. To use one, override IsActive,
// set `targetCamera`, call OnRenderImage from that camera's `postProcess`, and supply the shader.

#include "orvik/core/Delegates.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Material.h"

namespace Orvik {

class BaseAffterEffect : public Object {
public:
    virtual bool IsActive() const { return false; }

    void Awake();
    void Start();
    void OnDestroy() { targetCamera = nullptr; }
    // Copies the picture unchanged while the effect is off or has no shader.
    void OnRenderImage(RenderTexture& source, RenderTexture& destination);

    // A shader that is missing or unsupported changes nothing.
    void InitMaterial(Shader* shader);
    void ClearMaterial() { mMaterial = nullptr; }
    static bool CheckShaderSupport(const Shader* shader) { return shader && shader->IsSupported(); }
    // Whether there is a device to draw with. If so, temporary pictures have 16 bits a pixel from now on.
    bool CheckSupport();

    std::string NameShader;
    RenderTextureFormat rtFormat = RenderTextureFormat::Default;
    Handle<Camera> targetCamera;

protected:
    enum class Depth { Unused, Read };

    BaseAffterEffect(std::string nameShader, Depth depth) : NameShader(std::move(nameShader)), mDepth(depth) {}

    Ref<RenderTexture> TemporarySquare(int side) const;

private:
    virtual void Process(RenderTexture& source, RenderTexture& destination, Material& material) const = 0;

    Depth mDepth;
    Ref<Material> mMaterial;
};

class AE_Bloom : public BaseAffterEffect {
public:
    AE_Bloom() : BaseAffterEffect("Hidden/MobileBloom", Depth::Unused) {}

    float Intensity = 0.3f;
    int RTTextureSize = 512;

private:
    void Process(RenderTexture& source, RenderTexture& destination, Material& material) const override;
};

class AE_Blur : public BaseAffterEffect {
public:
    AE_Blur() : BaseAffterEffect("Hidden/ScreenBlur", Depth::Read) {}

    float BlurSampleDist = 4.5f;

private:
    void Process(RenderTexture& source, RenderTexture& destination, Material& material) const override;
};

class AE_ColorMask : public BaseAffterEffect {
public:
    AE_ColorMask() : BaseAffterEffect("Hidden/ScreemColorMask", Depth::Read) {}

    Color ColorMask = Color::White();
    bool UseGray = false;
    float Brightness = 0;
    float Contrast = 0;

private:
    void Process(RenderTexture& source, RenderTexture& destination, Material& material) const override;
};

class AE_DepthOfView : public BaseAffterEffect {
public:
    AE_DepthOfView() : BaseAffterEffect("Hidden/MobileDepthOfView", Depth::Read) {}

    float BlurSampleDist = 4.5f;
    int DepthParam = 30;
    int RTTextureSize = 512;

private:
    void Process(RenderTexture& source, RenderTexture& destination, Material& material) const override;
};

class AE_RadialBlur : public BaseAffterEffect {
public:
    AE_RadialBlur() : BaseAffterEffect("Hidden/RadialBlur", Depth::Unused) {}

    float DistSmaple = 0.5f;
    float SampleStrength = 1;

private:
    void Process(RenderTexture& source, RenderTexture& destination, Material& material) const override;
};

class AE_TextureMask : public BaseAffterEffect {
public:
    // Each is the number of its pass.
    enum class TextureBlendMode { MUL, ADD, SUB, BLEND };

    AE_TextureMask() : BaseAffterEffect("Hidden/ScreemTextureMask", Depth::Read) {}

    Ref<Texture> CoverTexture;
    TextureBlendMode TargetBlendMode = TextureBlendMode::MUL;
    Color ColorParam = Color::White();
    float ScaleParam = 1;

private:
    void Process(RenderTexture& source, RenderTexture& destination, Material& material) const override;
};

}  // namespace Orvik
