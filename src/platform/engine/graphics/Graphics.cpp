/*
 * Renders cameras, the overlay and texture copies by filling in a View and passing it with draw
 * calls to the current GraphicsDevice, in Submit. DrawScreen fits and clears the screen texture,
 * draws the cameras in turn, then the overlay on top. A camera with a post-process step goes by
 * way of two temporary textures. Scene draws are gathered in the shared gList, which DrawSources
 * begins afresh for each view, while BlitTo bypasses it and submits one quad per shader pass.
 */
#include "platform/engine/graphics/Graphics.h"

#include <fmt/format.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/GraphicsDevice.h"
#include "platform/engine/graphics/Light.h"
#include "platform/engine/graphics/QualitySettings.h"
#include "platform/engine/graphics/RenderSettings.h"
#include "platform/engine/graphics/Shapes.h"

namespace Engine::Graphics {
namespace {

// The meshes that DrawMesh was given in the latest frame in which it was called.
class LooseMeshes : public DrawSource {
public:
    void Add(Mesh& mesh, Material& material, const Matrix& transform, int layer) {
        DropStale();
        mItems.push_back({&mesh, &material, transform, layer});
        StartDrawing();
    }

private:
    struct Item {
        Ref<Mesh> mesh;
        Ref<Material> material;
        Matrix transform;
        int layer;
    };

    void DropStale() {
        // The exchange yields the frame of the last call, so the list is emptied once, by the
        // first call in a new frame.
        if (std::exchange(mFrame, Time::FrameCount()) != Time::FrameCount()) mItems.clear();
    }

    void AddDraws(DrawList& list) override {
        // Needed here too: in a frame without DrawMesh, this is what drops the old meshes.
        DropStale();
        for (const Item& item : mItems) {
            if (list.Sees(item.layer))
                list.Add({.mesh = item.mesh, .material = item.material, .transform = item.transform});
        }
    }

    std::vector<Item> mItems;
    int mFrame = 0;
};

LooseMeshes gLooseMeshes;
DrawList gList;
std::vector<Handle<Camera>> gCameras;
Ref<RenderTexture> gScreen;
// Set while a camera that shares its depth is being post-processed.
const RenderTexture* gSceneDepth = nullptr;

void Submit(View view, std::span<const DrawCall> calls) {
    view.time = Time::ScaledTime();
    if (GraphicsDevice* device = GraphicsDevice::Current()) device->Render(view, calls);
}

void DrawSources(const View& view, const Camera* camera) {
    gList.Begin(camera);
    DrawSource::Collect(gList);
    // The calls are submitted before gList is begun again, so a post-process step that renders
    // another camera may reuse it.
    Submit(view, gList.Sorted());
}

Rect WholeOf(const Texture& texture) {
    return Rect::Between({}, texture.Size());
}

// `area` is where the source's corners go, in pixels; it may reach beyond the destination.
void BlitTo(Rect area, const Texture& source, const RenderTexture& destination, const Material& material,
            std::span<const ShaderPass> passes) {
    const Vector2 size = destination.Size();
    // The quad is 1 wide and centred on the origin, so covering a destination of 100 by 50 puts it
    // at (50, 25), scaled by (100, 50).
    const Matrix place = Compose({area.Center(), 0}, {}, {area.Size(), 1});
    const Draw draw{.mesh = ShapeMesh(Shape::Quad), .material = &material, .texture = &source, .transform = place};
    const View view{.target = &destination,
                    .viewport = WholeOf(destination),
                    .clearDepth = true,
                    .viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f),
                    .sceneDepth = gSceneDepth};
    for (const ShaderPass& pass : passes) {
        // Each pass is a submission of its own that clears depth, so the quad of one pass cannot
        // hide the next.
        const DrawCall call{&draw, &pass};
        Submit(view, {&call, 1});
    }
}

void CopyTo(Rect area, const Texture& source, const RenderTexture& destination) {
    const Material& copy = Material::Default(ShaderName::kCopy);
    BlitTo(area, source, destination, copy, copy.GetShader()->Passes());
}

Lighting SceneLighting() {
    Lighting lighting{.ambient = RenderSettings::ambientLight,
                      .fog = RenderSettings::fogColor.WithAlpha(RenderSettings::fog ? 1 : 0),
                      .fogStart = RenderSettings::fogStartDistance,
                      .fogEnd = RenderSettings::fogEndDistance};
    if (const Light* light = Light::Brightest()) {
        lighting.direction = light->transform().Forward();
        lighting.color = light->color * light->intensity;
    }
    return lighting;
}

View ViewOf(const Camera& camera, const RenderTexture& target) {
    // Without a clear color the target's picture stays, so this camera draws over what came
    // before.
    const bool clearsColor = camera.clearFlags == CameraClearFlags::SolidColor;
    return {.target = &target,
            .viewport = camera.PixelRect(),
            .clearColor = clearsColor ? std::optional(camera.backgroundColor) : std::nullopt,
            .clearDepth = camera.clearFlags != CameraClearFlags::Nothing,
            .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
            .eye = camera.transform().Position(),
            .forward = camera.transform().Forward(),
            .isPerspective = !camera.orthographic,
            .lighting = SceneLighting()};
}

void DrawPostProcessed(const Camera& camera, View view) {
    const RenderTexture& target = *view.target;
    const Rect area = view.viewport;
    const int width = ToInt(area.width), height = ToInt(area.height);
    // Both are as large as the camera's viewport, not its target. Only the source needs depth, as
    // the scene is drawn into it.
    const Ref<RenderTexture> source =
        RenderTexture::GetTemporary(width, height, true, target.Format(), target.Samples());
    const Ref<RenderTexture> destination = RenderTexture::GetTemporary(width, height, false, target.Format());
    // The camera draws over the target's picture, so that is brought along, shifted. With a target
    // of 800 by 600 and an area from (400, 0), it goes from (-400, 0) to (400, 600), and what lies
    // outside the source is cut off.
    if (!view.clearColor) CopyTo(Rect::Between(-area.Min(), target.Size() - area.Min()), target, *source);

    view.target = source;
    view.viewport = WholeOf(*source);
    // Scissor rectangles count from the target's corner, but the source begins at the area's.
    view.scissorOrigin = area.Min();
    // Even for a camera that keeps depth, as a temporary may hold that of another picture.
    view.clearDepth = true;
    DrawSources(view, &camera);

    const RenderTexture* result = source;
    // Put back afterwards, since the step may render another camera that is itself post-processed.
    const RenderTexture* outerDepth = std::exchange(gSceneDepth, camera.depthTexture ? source.Get() : nullptr);
    Log::Guard([&] {
        camera.postProcess(*source, *destination);
        // Set last: when the step throws, result is still the unprocessed source.
        result = destination;
    });
    gSceneDepth = outerDepth;
    CopyTo(area, *result, target);
}

void DrawCamera(const Camera& camera, const RenderTexture& target) {
    const View view = ViewOf(camera, target);
    if (view.viewport.width < 1 || view.viewport.height < 1) return;
    camera.postProcess ? DrawPostProcessed(camera, view) : DrawSources(view, &camera);
}

void DrawOverlay(const RenderTexture& screen) {
    constexpr float kDepthRange = 10000;
    const Vector2 size = screen.Size();
    const Matrix pixels = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kDepthRange, kDepthRange);
    // Only depth is cleared, so the cameras' pictures stay beneath.
    DrawSources({.target = &screen, .viewport = WholeOf(screen), .clearDepth = true, .viewProjection = pixels},
                nullptr);
}

void FitScreen() {
    const int width = std::min(Screen::Width(), Picture::kMaxSide),
              height = std::min(Screen::Height(), Picture::kMaxSide);
    // 0 and 1 both mean one sample.
    const int samples = std::max(QualitySettings::AntiAliasing(), 1);
    if (gScreen && gScreen->Size() == Vector2(width, height) && gScreen->Samples() == samples) return;
    gScreen = New<RenderTexture>(width, height, true, RenderTextureFormat::RGB24, samples);
}

}  // namespace

const RenderTexture& DrawScreen() {
    FitScreen();
    Submit({.target = gScreen, .viewport = WholeOf(*gScreen), .clearColor = Color::Black(), .clearDepth = true}, {});
    // A copy, since a post-process step may enable and disable cameras.
    const std::span<const Handle<Camera>> cameras = Camera::All();
    gCameras.assign(cameras.begin(), cameras.end());
    for (const Handle<Camera>& camera : gCameras) {
        // An earlier camera's post-process step may have ended this one.
        if (!camera) continue;
        const Ref<RenderTexture> target = camera->targetTexture ? camera->targetTexture : gScreen;
        if (target->IsAlive()) DrawCamera(*camera, *target);
    }
    DrawOverlay(*gScreen);

    RenderTexture::TrimTemporaries();
    if (GraphicsDevice* device = GraphicsDevice::Current()) device->DropEndedAssets();
    return *gScreen;
}

void Render(Camera& camera) {
    // Held here, since a post-process step may give the camera another target.
    const Ref<RenderTexture> target = camera.targetTexture;
    if (!IsAlive(target)) throw Error("The camera has no target texture to render into");
    DrawCamera(camera, *target);
}

void DrawMesh(Mesh& mesh, Vector3 position, Quaternion rotation, Material& material, int layer) {
    gLooseMeshes.Add(mesh, material, Compose(position, rotation, Vector3(1)), layer);
}

void Blit(const Texture& source, RenderTexture& destination) {
    CopyTo(WholeOf(destination), source, destination);
}

void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass) {
    const Shader& shader = Require(material.GetShader());
    const std::span<const ShaderPass> passes = shader.Passes();
    // The cast turns a negative pass, such as -2, into a huge number, so it throws as well.
    if (pass != kEveryPass && static_cast<size_t>(pass) >= passes.size()) {
        throw RangeError(fmt::format("Shader {} has no pass {}", shader.FullName(), pass));
    }
    BlitTo(WholeOf(destination), source, destination, material, pass == kEveryPass ? passes : passes.subspan(pass, 1));
}

}  // namespace Engine::Graphics
