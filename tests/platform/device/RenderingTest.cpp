/*
 * Renders small scenes and checks the resulting pixels, from culling, blending and cameras to
 * shaders, fonts and post processing. Objects are made with `Show` or from JSON, `Shoot` draws the
 * scene as it stands, and `ExtentOf`, `CountPixels` and `Middle` reduce the picture to something
 * that can be compared. `Shoot` does not advance the frame, so tests can change a property between
 * two pictures. Since a unit is a pixel, most expected rectangles follow directly from positions
 * and scales.
 */
#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Light.h"
#include "platform/engine/graphics/LineRenderer.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/graphics/QualitySettings.h"
#include "platform/engine/graphics/RenderSettings.h"
#include "platform/engine/graphics/SkinnedMeshRenderer.h"
#include "platform/engine/graphics/TextMesh.h"
#include "platform/runtime/Files.h"
#include "support/device/Photographer.h"

namespace Engine {
namespace {

using testing::Not;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack = Color::Black(), kWhite = Color::White();

Ref<Material> Paint(Color color, std::string_view shader = ShaderName::kUnlit) {
    // A copy, because the default material is shared and its colour must not change for others.
    Ref<Material> material = Material::Default(shader).Copy();
    material->SetMainColor(color);
    return material;
}

Ref<Material> MaterialOf(const std::string& shaderBody) {
    // The added first line counts in the line numbers that the compiler reports.
    return New<Material>(New<Shader>("@shader Test\n" + shaderBody));
}

// Red and green below, blue and white above.
Ref<Texture2D> Checker() {
    // The fourth pixel is not set and keeps the white of a new texture.
    const auto texture = New<Texture2D>(2, 2);
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(1, 0, kGreen);
    texture->SetPixel(0, 1, kBlue);
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

// The screen is 200 by 100, and one unit of the world is one pixel of it.
class Rendering : public DrawingTest {
protected:
    Rendering() { Screen::Resize(200, 100); }

    Camera& AddCamera() {
        // The camera stands at z = -100 and looks towards greater z, so a greater z is farther
        // away.
        return *Spawn(R"({"position": [100, 50, -100], "components": [
            {"type": "Camera", "orthographic": true, "orthographicSize": 50, "backgroundColor": [0, 0, 0]}]})")
                    .GetComponent<Camera>();
    }

    // With the default scale a shape at (100, 50) covers x from 80 to 120 and y from 30 to 70,
    // which is 1600 pixels for a quad.
    static MeshRenderer& Show(Material* material, Vector3 position, Vector3 scale = {40, 40, 40},
                              Shape shape = Shape::Quad) {
        auto& renderer = SceneObject::Create("shape").AddComponent<MeshRenderer>();
        renderer.shape = shape;
        renderer.SetSharedMaterial(material);
        renderer.transform().SetPosition(position);
        renderer.transform().SetLocalScale(scale);
        return renderer;
    }

    Color32 Middle() { return Shoot().At(100, 50); }

    // Members are initialised before the constructor's body, so this camera exists before the
    // screen gets its size and must follow the change.
    Camera& mCamera = AddCamera();
};

TEST_F(Rendering, GlStartsOnlyWhenAPictureIsAskedFor) {
    const Ref<Material> red = Paint(kRed);
    Show(red, {100, 50, 0});
    Step(3);
    // Asking about support must not start the device. Until it has started, the answer is yes
    // without a compilation.
    EXPECT_TRUE(red->GetShader()->IsSupported());
    EXPECT_FALSE(GetDevice().HasStarted());
    EXPECT_EQ(ExtentOf(Shoot(), IsColor(kRed)), (Rect{80, 30, 40, 40}));
}

TEST_F(Rendering, NearHidesFarAndTransparentBlendsFromBackToFront) {
    auto& front = Show(Paint(kRed.WithAlpha(0.5f), ShaderName::kTransparent), {100, 50, 1});
    Show(Paint(kGreen.WithAlpha(0.5f), ShaderName::kTransparent), {100, 50, 2});
    Show(Paint(kBlue), {100, 50, 3});
    Show(Paint(kWhite), {100, 50, 4});
    Show(Paint(kWhite, ShaderName::kAdditive), {100, 50, 5});
    // The opaque blue hides the white and the additive quad behind it. Green at half strength
    // makes (0, 0.5, 0.5) of it, and red over that gives (0.5, 0.25, 0.25).
    EXPECT_THAT(Middle(), IsColor({0.5f, 0.25f, 0.25f}));

    // A lower sorting order draws the red first in spite of its distance, and the green then
    // covers half of it: (0.25, 0.5, 0.25). A lower queue does the same below.
    front.sortingOrder = -1;
    EXPECT_THAT(Middle(), IsColor({0.25f, 0.5f, 0.25f}));
    front.sortingOrder = 0;
    front.SharedMaterial()->SetQueue(RenderQueue::kTransparent - 1);
    EXPECT_THAT(Middle(), IsColor({0.25f, 0.5f, 0.25f}));
}

TEST_F(Rendering, BacksAreCulledAlsoUnderAMirroringScale) {
    // A negative scale reverses the winding of the triangles, so culling has to reverse too or the
    // front would vanish. Turned by 180 degrees, the quad does show its back.
    auto& quad = Show(Paint(kRed), {100, 50, 0}, {-40, 40, 40});
    EXPECT_THAT(Middle(), IsColor(kRed));
    quad.transform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Middle(), IsColor(kBlack));
}

TEST_F(Rendering, CamerasDrawTheirLayersIntoTheirRectanglesByDepth) {
    Show(Paint(kRed), {100, 50, 0}, Vector3(1000));
    Show(Paint(kGreen), {100, 50, 50}).sceneObject().SetLayer(5);
    Camera& inset = AddCamera();
    inset.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    inset.cullingMask = 1 << 5;
    inset.backgroundColor = kBlue;
    // The inset's rectangle is given in fractions of the screen from the lower left, so it is the
    // upper right quarter, and its clearing must stay inside it.
    EXPECT_EQ(ExtentOf(Shoot(), IsColor(kBlue)), (Rect{100, 50, 100, 50}));

    inset.clearFlags = CameraClearFlags::Depth;
    const Picture picture = Shoot();
    // The inset shows the same view at half the size, so 40 units become 20 pixels round (150,
    // 75). The green is behind the red but appears because the inset clears the depth and does not
    // draw the red's layer.
    EXPECT_EQ(ExtentOf(picture, IsColor(kGreen)), (Rect{140, 65, 20, 20}));
    EXPECT_EQ(CountPixels(picture, IsColor(kBlue)), 0);

    // Now the inset draws first and the main camera clears and paints over it.
    inset.depth = -1;
    EXPECT_EQ(CountPixels(Shoot(), IsColor(kRed)), 200 * 100);
}

TEST_F(Rendering, TexturesStandUprightTileAndShowWhatIsPainted) {
    const Ref<Texture2D> texture = Checker();
    const Ref<Material> material = Paint(kWhite);
    material->SetMainTexture(texture);
    Show(material, {100, 50, 0});
    EXPECT_EQ(ExtentOf(Shoot(), IsColor(kGreen)), (Rect{100, 30, 20, 20}));

    material->SetMainTextureOffset({0.5f, 0.5f});
    // Half a texture further in both directions brings the lower right quarter to the upper left.
    // The part beyond 1 comes from the texture's repetition.
    EXPECT_EQ(ExtentOf(Shoot(), IsColor(kGreen)), (Rect{80, 50, 20, 20}));

    texture->SetPixel(1, 0, kRed);
    // `SetPixel` changes the pixels in memory and `Apply` passes them on. Two quarters of 400
    // pixels are then red.
    texture->Apply();
    EXPECT_EQ(CountPixels(Shoot(), IsColor(kRed)), 800);

    texture->Unload();
    // A material whose texture has been unloaded draws its plain colour.
    EXPECT_EQ(CountPixels(Shoot(), IsColor(kWhite)), 1600);
}

TEST_F(Rendering, ATextureThatIsShownOnceDoesNotBleedAtItsEdges) {
    const Ref<Texture2D> texture = Checker();
    texture->SetFilterMode(FilterMode::Bilinear);
    auto& quad = Show(Paint(kWhite), {100, 50, 0});
    quad.SharedMaterial()->SetMainTexture(texture);
    // Next to the edge, filtering reaches over it. A repeating texture would mix in the colours of
    // the opposite sides here, while the corner has to stay pure red.
    EXPECT_THAT(Shoot().At(80, 30), IsColor(kRed));

    // The edge now covers a part of the pixel, but not its middle.
    QualitySettings::SetAntiAliasing(4);
    quad.transform().SetPosition({100.6f, 50, 0});
    const Color32 edge = Shoot().At(80, 30);
    // The left edge is at 80.6 and the pixel's middle at 80.5. A coordinate taken there would lie
    // just below 0 and fetch green from the far side.
    EXPECT_GT(edge.r, edge.g + 30);
}

TEST_F(Rendering, AnAssetAtAnEndedOnesAddressIsNotMistakenForIt) {
    auto& quad = Show(Paint(kWhite), {100, 50, 0});
    for (const Color color : {kRed, kGreen, kBlue}) {
        // Letting go of the old texture first allows the new one to get the same address. A cache
        // that knew textures by address alone would then show the previous colour.
        quad.SharedMaterial()->SetMainTexture(nullptr);
        quad.SharedMaterial()->SetMainTexture(New<Texture2D>(Picture(1, 1, color)));
        EXPECT_THAT(Middle(), IsColor(color));
    }
}

TEST_F(Rendering, LightFogAndLevelOfDetailTakeEffect) {
    Show(Paint(kWhite, ShaderName::kLit), {100, 50, 0}, Vector3(80), Shape::Sphere);
    auto& light = *Spawn(R"({"rotation": [0, 90, 0], "components": [{"type": "Light", "color": [1, 0, 0]}]})")
                       .GetComponent<Light>();
    RenderSettings::ambientLight = kBlack;
    const Picture lit = Shoot();
    // The light shines towards greater x. The sphere's radius is 40, so at 63 the surface faces
    // the light by about 37 / 40 = 0.92, and at 130 it is turned away.
    EXPECT_THAT(lit.At(63, 50), IsColor({0.9f, 0, 0}, 0.05f));
    EXPECT_THAT(lit.At(130, 50), IsColor(kBlack));

    light.SetEnabled(false);
    EXPECT_THAT(Shoot().At(63, 50), IsColor(kBlack));
    // The limit selects a simpler level of the shader, which needs no light: the sphere is white
    // although the light is off.
    Shader::Find(ShaderName::kLit)->SetMaximumLOD(100);
    EXPECT_THAT(Middle(), IsColor(kWhite));

    RenderSettings::fog = true;
    RenderSettings::fogColor = kBlue;
    RenderSettings::fogEndDistance = 120;
    // The sphere's front is at z = -40, 60 units from the camera. That is half of 120, so white
    // and blue are mixed in equal parts.
    EXPECT_THAT(Middle(), IsColor({0.5f, 0.5f, 1}));
}

TEST_F(Rendering, QualitySettingsSmoothEdgesAndBlurTextures) {
    auto& quad = Show(Paint(kWhite), {100, 50, 0});
    quad.transform().SetEulerAngles({0, 0, 20});
    const auto between = testing::AllOf(Not(IsColor(kWhite)), Not(IsColor(kBlack)));
    // Without smoothing each pixel is either quad or background, so any colour in between comes
    // from the quality level set next.
    EXPECT_EQ(CountPixels(Shoot(), between), 0);
    QualitySettings::SetQualityLevel(2);
    EXPECT_GT(CountPixels(Shoot(), between), 50);

    const Ref<Texture2D> texture = Checker();
    texture->SetMipmaps(true);
    quad.SharedMaterial()->SetMainTexture(texture);
    EXPECT_GT(CountPixels(Shoot(), IsColor(kRed)), 300);
    QualitySettings::SetMasterTextureLimit(1);
    // Leaving out the largest level of the 2 by 2 texture leaves one pixel, the mean of red,
    // green, blue and white, which is 0.5 in each channel.
    EXPECT_THAT(Middle(), IsColor({0.5f, 0.5f, 0.5f}));
}

TEST_F(Rendering, AMeshWithoutAnObjectShowsForOneFrame) {
    const Ref<Mesh> mesh = ShapeMesh(Shape::Quad)->Copy();
    // The positions are changed in a copy, as the shape's own mesh is shared. The quad becomes 10
    // units wide and covers 15 to 25 round its centre at 20.
    for (Vertex& vertex : mesh->EditVertices()) vertex.position *= 10;
    Graphics::DrawMesh(*mesh, {20, 20, 0}, {}, *Paint(kRed));
    EXPECT_EQ(ExtentOf(Shoot(), IsColor(kRed)), (Rect{15, 15, 10, 10}));
    Step();
    EXPECT_EQ(CountPixels(Shoot(), IsColor(kRed)), 0);
}

TEST_F(Rendering, ASkinnedMeshFollowsItsBonesAndBakesAsItStands) {
    SceneObject& arm = Spawn(R"({"position": [50, 20, 0], "scale": [20, 20, 20], "children": [{"name": "hand"}],
        "components": [{"type": "SkinnedMeshRenderer", "bones": [{"object": ""}, {"object": "hand"}],
                        "materials": [{"shader": "Engine/Unlit", "_Color": [1, 0, 0]}]}]})");
    const Ref<Mesh> mesh = ShapeMesh(Shape::Quad)->Copy();
    // Each vertex hangs fully on one bone, the arm (0) or the hand (1). The hand gets the two
    // upper vertices of the quad.
    const BoneWeights body{{0}, {1}}, hand{{1}, {1}};
    mesh->SetSkin({hand, hand, body, body}, {Matrix(1), Matrix(1)});
    auto& renderer = *arm.GetComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(mesh);
    EXPECT_EQ(ExtentOf(Shoot(), IsColor(kRed)), (Rect{40, 10, 20, 20}));

    // Now only what the hand holds reaches into the view.
    arm.transform().SetPosition({50, -40, 0});
    arm.transform().Find("hand")->SetLocalPosition({0, 5, 0});
    const Picture stretched = Shoot();
    // The arm's scale of 20 makes 100 of the hand's offset of 5, so the hand is at -40 + 100 = 60
    // and its vertices at 70. The lower ones are at -50, below the screen, and the picture shows 0
    // to 70.
    EXPECT_EQ(ExtentOf(stretched, IsColor(kRed)), (Rect{40, 0, 20, 70}));

    const auto baked = New<Mesh>();
    renderer.BakeMesh(*baked);
    renderer.SetEnabled(false);
    // Only the position is passed on, so the baked mesh has to contain the arm's scale and the
    // pose of its bones already.
    Graphics::DrawMesh(*baked, arm.transform().Position(), {}, *renderer.SharedMaterial());
    EXPECT_TRUE(Shoot() == stretched);
}

TEST_F(Rendering, ALineKeepsItsWidthRoundABendAndFades) {
    // The point at the bend is there twice. A piece without length has no direction and must not
    // disturb its neighbours.
    auto& line = *Spawn(R"({"components": [{"type": "LineRenderer", "startWidth": 10, "endWidth": 10,
        "positions": [[20, 20, 0], [80, 20, 0], [80, 20, 0], [80, 80, 0]],
        "startColor": [1, 0, 0], "endColor": [0, 0, 1]}]})")
                      .GetComponent<LineRenderer>();
    const Picture picture = Shoot();
    EXPECT_EQ(ExtentOf(picture, Not(IsColor(kBlack))), (Rect{20, 15, 65, 65}));
    // Two pieces of 60 by 10, joined at a mitred corner without a gap or overlap, cover exactly
    // 1200 pixels.
    EXPECT_EQ(CountPixels(picture, Not(IsColor(kBlack))), 1200);
    // The bend is at 60 of 120 units, so the colour is halfway between red and blue.
    EXPECT_THAT(picture.At(80, 20), IsColor({0.5f, 0, 0.5f}));

    line.SetPositionCount(1);
    EXPECT_EQ(CountPixels(Shoot(), Not(IsColor(kBlack))), 0);
    EXPECT_THAT([&] { line.SetPosition(1, {}); }, FailsWith("no point 1"));
}

TEST_F(Rendering, TextStandsAtItsAnchorAndSurvivesTheAtlasGrowing) {
    auto& text = *Spawn(R"({"position": [100, 50, 0], "components": [
        {"type": "TextMesh", "text": "Orvik\n世界", "characterSize": 32, "color": [0, 1, 0]}]})")
                      .GetComponent<TextMesh>();
    const Picture before = Shoot();
    EXPECT_THAT(ExtentOf(before, IsColor(kGreen, 0.5f)).Center(), IsNear(Vector2(100, 50), 3));

    // A very large glyph forces the atlas to grow, which can move the glyphs of the text that is
    // already shown.
    Font::Default().GetGlyph(U'界', 400);
    EXPECT_TRUE(Shoot() == before);
    text.SetText("");
    EXPECT_EQ(CountPixels(Shoot(), Not(IsColor(kBlack))), 0);
}

TEST_F(Rendering, ACameraDrawsIntoATextureThatAnotherShows) {
    Camera& inner = AddCamera();
    // The lower depth makes this camera draw first, so its texture is complete before the main
    // camera shows it.
    inner.depth = -1;
    inner.cullingMask = 1 << 1;
    inner.backgroundColor = kBlue;
    inner.targetTexture = New<RenderTexture>(100, 100, true, RenderTextureFormat::RGB565, 4);
    mCamera.cullingMask = 1;
    Show(Paint(kRed), {125, 75, 0}, Vector3(50)).sceneObject().SetLayer(1);
    Show(Paint(kWhite), {50, 50, 0}, Vector3(100)).SharedMaterial()->SetMainTexture(inner.targetTexture);
    const Picture picture = Shoot();
    // The square target shows x from 50 to 150, so the red quad fills its upper right quarter. The
    // quad that shows the texture starts at x = 0, which puts the red at 50 to 100. Blue keeps
    // 10000 - 2500 pixels.
    EXPECT_EQ(ExtentOf(picture, IsColor(kRed)), (Rect{50, 50, 50, 50}));
    EXPECT_EQ(CountPixels(picture, IsColor(kBlue)), 7500);
}

TEST_F(Rendering, ThePostProcessStepGetsTheCamerasPictureAndItsDepth) {
    const Ref<Material> effect = MaterialOf(R"(@texture _MainTex
        @pass
        @fragment
        void main() { outColor = 1.0 - baseColor(); }
        @pass
        @fragment
        void main() { outColor = vec4(texture(uSceneDepth, vUv).r); })");
    Camera& upper = AddCamera();
    upper.rect = {0.5f, 0, 0.5f, 1};
    upper.clearFlags = CameraClearFlags::Depth;
    upper.cullingMask = 1 << 1;
    upper.depthTexture = true;
    mCamera.cullingMask = 1;
    Show(Paint(kRed), {100, 20, 0});
    Show(Paint(kBlue), {100, 80, 400}).sceneObject().SetLayer(1);

    int pass = 0;
    // `pass` is captured by reference, so the assignments below take effect without setting the
    // callback again.
    upper.postProcess = [&](RenderTexture& source, RenderTexture& destination) {
        Graphics::Blit(source, destination, *effect, pass);
    };
    const Picture inverted = Shoot();
    EXPECT_EQ(ExtentOf(inverted, IsColor(kRed)), (Rect{80, 0, 20, 40}));
    // The upper camera clears only depth, so its picture still holds the right half of the red
    // quad, and the effect turns it to cyan. The left half lies outside its rectangle and stays
    // red.
    EXPECT_EQ(ExtentOf(inverted, IsColor({0, 1, 1})), (Rect{100, 0, 20, 40}));
    // This camera shows x from 50 to 150 in the right half of the screen, so the quad at 80 to 120
    // appears at 130 to 170, and blue inverts to yellow.
    EXPECT_EQ(ExtentOf(inverted, IsColor({1, 1, 0})), (Rect{130, 60, 40, 40}));

    pass = 1;
    // The quad is 500 units from the camera. Depth grows evenly in an orthographic view, so with a
    // range of about 1000 this is 0.5.
    EXPECT_THAT(Shoot().At(150, 80), IsColor({0.5f, 0.5f, 0.5f}));
    pass = 2;
    // A pass that does not exist leaves the picture as it was and reports an error.
    EXPECT_THAT(Shoot().At(150, 80), IsColor(kBlue));
    ExpectError("has no pass 2");
}

TEST_F(Rendering, AnOverlayDrawsInOrderInPixelsWithinItsScissors) {
    struct Overlay : DrawSource {
        Overlay() { StartDrawing(Target::Overlay); }
        void AddDraws(DrawList& list) override {
            // A unit quad stretched over the whole screen, so what is visible of each draw is
            // decided by its scissor or its index range.
            const Matrix all = Compose({100, 50, 0}, {}, {200, 100, 1});
            const Mesh* quad = ShapeMesh(Shape::Quad);
            list.Add({.mesh = quad,
                      .material = green,
                      .transform = all,
                      .scissor = Rect{-10, 10, 40, 20},
                      .sortingOrder = 1});
            list.Add({.mesh = quad,
                      .range = {3, 3},
                      .material = &Material::Default(ShaderName::kUI),
                      .texture = blue,
                      .transform = all});
        }
        // These members are initialised before the constructor's body registers the source, so
        // `AddDraws` finds them ready. They also keep the assets alive that the draws point to.
        Ref<Material> green = Paint(kGreen, ShaderName::kUI);
        Ref<Texture2D> blue = New<Texture2D>(Picture(1, 1, kBlue));
    } overlay;
    // Just in front of the camera and larger than the view, so an overlay that took part in the
    // scene's depth test would be hidden.
    Show(Paint(kRed), {100, 50, -99}, Vector3(1000));
    const Picture picture = Shoot();
    EXPECT_EQ(ExtentOf(picture, IsColor(kGreen)), (Rect{0, 10, 30, 20}));
    EXPECT_THAT(picture.At(60, 20), IsColor(kBlue));
    EXPECT_THAT(picture.At(140, 80), IsColor(kRed));
}

TEST_F(Rendering, AShaderThatDoesNotCompileIsReportedOnceWithItsLine) {
    const Ref<Material> broken = MaterialOf("@pass\n@fragment\nvoid main() {\n outColor = nonsense;\n}");
    Show(broken, {100, 50, 0});
    Show(Paint(kRed), {100, 50, 1});
    // The broken shader draws nothing, and the red quad behind it is seen.
    EXPECT_THAT(Middle(), IsColor(kRed));
    EXPECT_FALSE(broken->GetShader()->IsSupported());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Shader Test does not compile: 0:5")));
}

TEST_F(Rendering, EveryBuiltInShaderHasItsFilesNameAndCompilesAtEveryLevel) {
    // Drawing a picture starts the device. Without it `IsSupported` would say yes to a shader that
    // has not been compiled.
    Shoot();
    ASSERT_TRUE(GetDevice().HasStarted());
    for (const std::string& path : Files::ListTree(SourcePath("data/builtin/Shaders"))) {
        Shader& shader = Require(Shader::Find(path.substr(0, path.find('.'))));
        EXPECT_EQ(shader.FullName() + ".shader", path);
        for (const ShaderLevel& level : shader.Source().levels) {
            // Limiting the detail to a level's own value selects that level, so each one is
            // compiled and not just the most detailed.
            shader.SetMaximumLOD(level.detail);
            EXPECT_TRUE(shader.IsSupported()) << path;
        }
    }
}

TEST_F(Rendering, TheGreyShadersAndTheMasksDoWhatTheirNamesSay) {
    auto& quad = Show(nullptr, {100, 50, 0});
    for (const char* name : {"GUI/UIDefaultGrey", "GUI/UIDefaultGreyText", "Orvik/Character/CharacterGrey"}) {
        quad.SetSharedMaterial(Paint(kGreen, name));
        const Color32 grey = Middle();
        // Equal channels mean grey, and the lower bound rules out black, which would also be what
        // a shape that is not drawn leaves.
        EXPECT_TRUE(grey.r > 40 && grey.r == grey.g && grey.g == grey.b) << name;
    }

    quad.SetSharedMaterial(Paint(kRed));
    Show(Paint(kBlue, ShaderName::kUI), {100, 50, 10}, Vector3(1000));
    Show(&Material::Default("GUI/UIOpauqueMask"), {100, 30, 10});
    const Picture masked = Shoot();
    // The mask covers heights 10 to 50 and the red quad 30 to 70, so the red remains from 50 to
    // 70. Where the two overlap, the blue from behind shows instead.
    EXPECT_EQ(ExtentOf(masked, IsColor(kRed)), (Rect{80, 50, 40, 20}));
    EXPECT_THAT(masked.At(100, 40), IsColor(kBlue));

    // Where an orthographic camera's mask stands: short of the near plane.
    Show(Paint(kBlack.WithAlpha(0.5f), "Orvik/Transparent/ScreenBlackMask"), {100, 50, -99.75f}, Vector3(1000));
    // The mask is 0.25 units from the camera and must not be cut away. Half black over the red
    // leaves 0.5.
    EXPECT_THAT(Shoot().At(100, 60), IsColor({0.5f, 0, 0}));
}

TEST_F(Rendering, AnAuthoredSceneShowsEveryShapeInPerspective) {
    Screen::Resize(960, 540);
    QualitySettings::SetAntiAliasing(4);
    // With the fixture's camera disabled, the scene's own becomes `Camera::Main`, which `colorOf`
    // uses to find the pixel at each object's centre.
    mCamera.SetEnabled(false);
    const SceneObject& scene = Spawn(R"({"children": [
        {"position": [0, 3, 6], "rotation": [22, 180, 0], "components": [{"type": "Camera", "fieldOfView": 45}]},
        {"rotation": [50, 210, 0], "components": [{"type": "Light"}]},
        {"components": [{"type": "MeshRenderer", "shape": "Plane",
                         "materials": [{"shader": "Engine/Lit", "_Color": "#6A8A5A"}]}]},
        {"name": "red", "position": [3, 0.5, 0], "rotation": [0, 50, 0], "components": [
            {"type": "MeshRenderer", "shape": "Cube", "materials": [{"shader": "Engine/Lit", "_Color": "#E05040"}]}]},
        {"name": "plain", "position": [1.4, 0.5, 0], "components": [{"type": "MeshRenderer", "shape": "Sphere"}]},
        {"name": "hero", "position": [0, 1, 0], "components": [{"type": "MeshRenderer", "shape": "Capsule",
            "materials": [{"shader": "Orvik/Character/CharacterDiffuse", "_Color": "#F0B040"}]}]},
        {"name": "ghost", "position": [-1.5, 1, 0], "components": [{"type": "MeshRenderer", "shape": "Capsule",
            "materials": [{"shader": "Orvik/Transparent/RayTransparent", "_Color": "#50A0FF"}]}]}]})");
    const Picture picture = Shoot();
    const auto colorOf = [&](const char* name) {
        const Vector3 place = Camera::Main()->WorldToScreenPoint(scene.transform().Find(name)->Position());
        return picture.At(ToInt(place.x), ToInt(place.y));
    };
    EXPECT_THAT(colorOf("red"), IsColor({0.7f, 0.25f, 0.2f}, 0.2f));
    EXPECT_THAT(colorOf("plain"), IsColor({0.9f, 0.9f, 0.9f}, 0.1f));
    // #F0B040 is (0.94, 0.69, 0.25), so this shader shows the colour nearly unshaded, while the
    // lit cube above may be darker than its own.
    EXPECT_THAT(colorOf("hero"), IsColor({0.94f, 0.69f, 0.25f}, 0.1f));
    // The ghost is see-through and mixes with what is behind it, so the test asks just for a clear
    // tint of blue.
    EXPECT_GT(colorOf("ghost").b, colorOf("ghost").r + 20);
}

}  // namespace
}  // namespace Engine
