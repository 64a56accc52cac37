/*
 * Checks that textures, materials, renderers, cameras and quality settings behave through their
 * Lua bindings. One test sends a painted texture through PNG and onto a crate; the other aims a
 * camera and changes global settings, which C++ reads back.
 */
#include "platform/engine/graphics/QualitySettings.h"
#include "platform/engine/graphics/RenderSettings.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using GraphicsExports = ScriptTest;

TEST_F(GraphicsExports, AScriptPaintsATextureAndDressesARenderer) {
    Spawn(
        R"({"name": "crate", "components": [{"type": "MeshRenderer", "shape": "Cube", "materials": [{"shader": "Engine/Lit"}]}]})");
    StartScripts();
    // LoadImage replaces the 1 by 1 texture with the 4 by 2 one. Reading renderer.material gives
    // the crate its own copy, so the texture set there must not appear in shared, which was
    // fetched beforehand. The size 9000 and the filter mode 7 must raise errors.
    Lua(R"(
        local painted, loaded = Engine.Texture2D.New(4, 2), Engine.Texture2D.New(1, 1)
        painted:SetPixel(3, 1, Color.New(1, 0, 0, 1))
        painted:Apply()
        assert(not loaded:LoadImage("junk") and loaded:LoadImage(painted:EncodeToPNG()))
        assert(loaded.width == 4 and loaded:GetPixel(3, 1) == Color.New(1, 0, 0, 1))
        assert(not pcall(Engine.Texture2D.New, 9000, 1) and not pcall(function() loaded.filterMode = 7 end))

        local crate = Engine.SceneObject.Find("crate")
        local renderer = crate:GetComponent(typeof(Engine.Renderer))
        local shared = renderer.sharedMaterial
        renderer.material.mainTexture = loaded
        assert(renderer.materials[1]:GetTexture("_MainTex") == loaded and shared.mainTexture == nil)
        assert(renderer.bounds.extents == Vector3.New(0.5, 0.5, 0.5))

        local glass = Engine.Material.New("Engine/Transparent")
        glass:SetColor("_Color", Color.New(0, 0, 1, 0.5))
        renderer.material = Engine.Material.New(glass)
        assert(renderer.material.color.a == 0.5 and renderer.material.renderQueue == 3000)
        glass.shader = shared.shader
        assert(glass.shader.name == "Engine/Lit" and not pcall(glass.SetShader, glass, "Nope"))
        assert(not pcall(crate.AddComponent, crate, typeof(Engine.Renderer)))
    )");
}

TEST_F(GraphicsExports, AScriptAimsACameraAndChangesTheSettings) {
    StartScripts();
    // On a 1280 by 720 screen the right half is 640 pixels wide with its middle at 640 + 320 =
    // 960. Size 360 is half the view height, so one unit is one pixel and y = 90 lands on 360 + 90
    // = 450. Level 99 is clamped to the last; levels count from 0 and Lua tables from 1, hence the
    // + 1.
    Lua(R"(
        local camera = Engine.SceneObject.New("eye"):AddComponent(typeof(Engine.Camera))
        assert(Engine.Camera.main == camera and Engine.Camera.allCameras[1] == camera)
        camera.orthographic, camera.orthographicSize = true, 360
        camera.rect = {x = 0.5, y = 0, width = 0.5, height = 1}
        assert(camera.pixelWidth == 640 and camera:WorldToScreenPoint(Vector3.New(0, 90, 5)) == Vector3.New(960, 450, 5))
        local ray = camera:ScreenPointToRay(Vector3.New(960, 450, 0))
        assert(ray.origin.y == 90 and ray.direction == Vector3.forward)

        Engine.QualitySettings.SetQualityLevel(99)
        assert(Engine.QualitySettings.names[Engine.QualitySettings.GetQualityLevel() + 1] == "High")
        Engine.QualitySettings.blendWeights = 0
        Engine.RenderSettings.fogColor = Color.New(0, 1, 0, 1)
    )");
    // The script asked for 0, and the setting does not go below one weight per vertex.
    EXPECT_EQ(QualitySettings::BlendWeights(), 1);
    EXPECT_EQ(RenderSettings::fogColor, (Color{0, 1, 0}));
}

}  // namespace
}  // namespace Orvik
