/*
 * Checks camera effects by colour: a flat scene goes through an effect and one pixel of the result
 * is compared. SwitchOn writes a small shader under the effect's own shader name, starts the
 * effect and shoots it switched off, then on; Through can shoot again after a setting has changed.
 * The passes turn properties and source channels into colours, so the expected values tell which
 * pass ran and with what settings.
 */
#include "orvik/world/effects/ImageEffects.h"

#include "platform/engine/graphics/Texture2D.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

template <class Effect>
struct Switchable : Effect {
    bool IsActive() const override { return isOn || Effect::IsActive(); }
    bool isOn = false;
};

class ImageEffects : public WorldTest {
protected:
    static constexpr Color kScene{0.2f, 0.4f, 0.8f};

    ImageEffects() { mCamera.backgroundColor = kScene; }

    Color32 Through(BaseAffterEffect& effect) {
        mCamera.postProcess = Camera::PostProcess(&effect, &BaseAffterEffect::OnRenderImage);
        return Shoot().At(10, 10);
    }

    // Each pass is an expression for its colour, in which `c` is the source's.
    template <class Effect>
    Color32 SwitchOn(Switchable<Effect>& effect, const std::string& properties, const Names& passes) {
        std::string text = "@shader " + effect.NameShader + "\n@texture _MainTex\n" + properties + "\n";
        for (const std::string& pass : passes) {
            text += "@pass cull=off depthTest=off depthWrite=off\n@fragment\n";
            text += "void main() { vec3 c = texture(_MainTex, vUv).rgb; outColor = vec4(" + pass + ", 1.0); }\n";
        }
        const std::string file = effect.NameShader.substr(effect.NameShader.find('/') + 1) + ".shader";
        // The shader file is added before the package is initialised, and both come before Start,
        // so that the effect can find its shader.
        AddFiles(ShaderTools::kPackageName, {{file, text}});
        ShaderTools::InitShaderPackage();

        effect.targetCamera = mCamera;
        effect.Start();
        // While it is off the effect must hand the scene on unchanged; without this check, an
        // effect that ignores IsActive would pass.
        EXPECT_THAT(Through(effect), IsColor(kScene));
        effect.isOn = true;
        return Through(effect);
    }

    Camera& mCamera = SpawnCamera({}, kForward);
};

TEST_F(ImageEffects, BloomChainsItsPassesThroughSmallPictures) {
    Switchable<AE_Bloom> bloom;
    bloom.Intensity = 0.5f;
    bloom.RTTextureSize = 16;
    EXPECT_TRUE(bloom.CheckSupport());
    const Names passes{"c + texture(_Bloom, vUv).rgb * 16.0 / float(textureSize(_Bloom, 0).x)", "c * _Parameter",
                       "c.bgr", "c * vec3(1, 1, 0)"};
    // The scene times 0.5 is (0.1, 0.2, 0.4), reversed (0.4, 0.2, 0.1), without blue (0.4, 0.2,
    // 0). Added to the scene that makes (0.6, 0.6, 0.8), provided that _Bloom is 16 wide and the
    // factor 16 / 16 is 1.
    EXPECT_THAT(SwitchOn(bloom, "@float _Parameter 0\n@texture _Bloom", passes), IsColor({0.6f, 0.6f, 0.8f}, 0.05f));
    EXPECT_FALSE(mCamera.depthTexture);
}

TEST_F(ImageEffects, Blur) {
    Switchable<AE_Blur> blur;
    EXPECT_THAT(SwitchOn(blur, "@float _SampleDist 0", {"_SampleDist / 9.0, c.gb"}), IsColor({0.5f, 0.4f, 0.8f}));
    EXPECT_TRUE(mCamera.depthTexture);
}

TEST_F(ImageEffects, ColorMaskHasAPassForGrey) {
    Switchable<AE_ColorMask> mask;
    mask.ColorMask = {1, 0.5f, 0};
    mask.Brightness = 0.3f;
    mask.Contrast = 0.6f;
    EXPECT_THAT(SwitchOn(mask, "@color _ColorMask 0 0 0 0\n@float _Brightness 0\n@float _Contrast 0",
                         {"c * _ColorMask.rgb", "_Brightness, _Contrast, c.b"}),
                IsColor({0.2f, 0.2f, 0}));
    mask.UseGray = true;
    EXPECT_THAT(Through(mask), IsColor({0.3f, 0.6f, 0.8f}));
}

TEST_F(ImageEffects, DepthOfViewMixesInABlurredPicture) {
    Switchable<AE_DepthOfView> depth;
    // The second pass makes the blurred picture, whose blue is 0.8 * 4.5 / 9 = 0.4. The first pass
    // shows that as red, beside a _DepthParam of 30 as 0.3.
    EXPECT_THAT(SwitchOn(depth, "@float _SampleDist 0\n@float _DepthParam 0\n@texture _BlurTex",
                         {"texture(_BlurTex, vUv).b, _DepthParam / 100.0, c.b", "c * _SampleDist / 9.0"}),
                IsColor({0.4f, 0.3f, 0.8f}));
}

TEST_F(ImageEffects, RadialBlurDrawsEveryPass) {
    Switchable<AE_RadialBlur> blur;
    // The first pass gives black, so 0.8 in blue shows that the second one read the scene and not
    // the first one's result.
    EXPECT_THAT(SwitchOn(blur, "@float _fDistSample 0\n@float _fSampleStrength 0",
                         {"c * 0.0", "_fDistSample, _fSampleStrength, c.b"}),
                IsColor({0.5f, 1, 0.8f}));
}

TEST_F(ImageEffects, TextureMaskDrawsThePassOfItsBlendMode) {
    Switchable<AE_TextureMask> mask;
    mask.CoverTexture = New<Texture2D>(Picture(2, 2, Color{0, 0.4f, 0.4f}));
    mask.TargetBlendMode = AE_TextureMask::TextureBlendMode::SUB;
    mask.ColorParam = {1, 0, 1};
    mask.ScaleParam = 0.5f;
    // SUB takes the third pass: (0, 0.4, 0.4) * (1, 0, 1) * 0.5 is (0, 0, 0.2), which lowers only
    // the scene's blue, from 0.8 to 0.6.
    EXPECT_THAT(SwitchOn(mask, "@color _ColorParam 0 0 0 0\n@float _ScaleParam 0\n@texture _CoverTex",
                         {"c * 0.0", "c * 0.0", "c - texture(_CoverTex, vUv).rgb * _ColorParam.rgb * _ScaleParam"}),
                IsColor({0.2f, 0.4f, 0.6f}));
    mask.TargetBlendMode = static_cast<AE_TextureMask::TextureBlendMode>(4);
    EXPECT_THAT(Through(mask), IsColor(kScene));
}

TEST_F(ImageEffects, WithoutItsShaderAnEffectLeavesThePictureAlone) {
    Switchable<AE_Blur> blur;
    blur.isOn = true;
    EXPECT_THAT(Through(blur), IsColor(kScene));
}

}  // namespace
}  // namespace Orvik
