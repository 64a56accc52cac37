/*
 * Turns a view and its ordered draw calls into GL commands. Begin points GL at the view's target,
 * clears it and binds the scene depth; Submit then issues the calls one by one. Programs, meshes,
 * textures and targets come from caches keyed by the engine's assets. The state remembers the last
 * program, material and texture, so that neighbouring draws which share them skip the setup.
 */
#include "platform/device/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/device/GlCache.h"
#include "platform/device/GlMesh.h"
#include "platform/device/GlShader.h"
#include "platform/device/GlTarget.h"
#include "platform/device/GlTexture.h"
#include "platform/engine/graphics/Material.h"

namespace Device {

using namespace Engine;

namespace {

// Cuts `area` to the viewport, and to whole pixels.
void Scissor(const Rect& area, const Rect& viewport) {
    // Clamping `max` from `min` upwards gives an area outside the viewport a size of zero, where
    // glScissor would reject a negative one: 120 to 150 in a viewport of 0 to 100 becomes 100 to
    // 100.
    const glm::vec2 min = glm::clamp(area.Min(), viewport.Min(), viewport.Max());
    const glm::vec2 max = glm::clamp(area.Max(), min, viewport.Max());
    const int left = ToInt(std::round(min.x)), bottom = ToInt(std::round(min.y));
    // Edges are rounded, not sizes, so touching areas neither overlap nor leave a gap: 0 to 10.5
    // and 10.5 to 20 become 11 and 9 pixels wide.
    glScissor(left, bottom, ToInt(std::round(max.x) - left), ToInt(std::round(max.y) - bottom));
}

Rect ScissorOf(const Draw& draw, const View& view) {
    if (!draw.scissor) return view.viewport;
    return Rect::Between(draw.scissor->Min() - view.scissorOrigin, draw.scissor->Max() - view.scissorOrigin);
}

void Clear(const View& view) {
    const Color color = view.clearColor.value_or(Color());
    // glClear ignores the viewport but obeys the scissor and the write masks. The masks are opened
    // because an earlier pass may have closed them.
    Scissor(view.viewport, view.viewport);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear((view.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (view.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace

class GlRenderer::State {
public:
    void Begin(const View& view) {
        targets[*view.target].BindForDrawing();
        const Rect& area = view.viewport;
        glViewport(ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height));
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        if (view.clearColor || view.clearDepth) Clear(view);

        glActiveTexture(GL_TEXTURE0 + GlProgram::kSceneDepthUnit);
        // White stands in for a missing scene depth and reads as 1, the farthest depth.
        view.sceneDepth ? targets[*view.sceneDepth].BindDepth() : textures[*mWhite].Bind();
        // Makes the first draw set everything again: the view is new, and Clear has changed the
        // masks behind the last program's back.
        mProgram = nullptr;
    }

    void Submit(const View& view, const DrawCall& call) {
        const Draw& draw = *call.draw;
        const GlProgram* program = shaders[*draw.material->GetShader()].Program(*call.pass);
        if (!program) return;
        if (program != mProgram) {
            program->Use();
            program->SetView(view);
        }
        // Both tests need the previous program, so mProgram is updated only inside SetMaterial,
        // after them.
        if (program != mProgram || draw.material != mMaterial || draw.texture != mTexture) SetMaterial(*program, draw);
        program->SetTransform(draw.transform);
        Scissor(ScissorOf(draw, view), view.viewport);
        meshes[*draw.mesh].Draw(draw.range);
    }

    GlCache<Mesh, GlMesh> meshes;
    GlCache<Shader, GlShader> shaders;
    GlCache<Texture2D, GlTexture> textures;
    GlCache<RenderTexture, GlTarget> targets;

private:
    void SetMaterial(const GlProgram& program, const Draw& draw) {
        const Material& material = *draw.material;
        Bind(GlProgram::kMainTextureUnit, draw.texture ? draw.texture : material.MainTexture());
        const std::vector<ShaderProperty>& properties = material.GetShader()->Source().properties;
        for (size_t i = 0; i < properties.size(); ++i) {
            program.SetProperty(i, material.GetVector(properties[i].name));
            const int unit = program.TextureUnit(i);
            // The main texture was bound above, with the draw's own texture taking precedence, and
            // properties that are no texture keep unit 0.
            if (unit > GlProgram::kMainTextureUnit) Bind(unit, material.GetTexture(properties[i].name));
        }
        mProgram = &program;
        mMaterial = draw.material;
        mTexture = draw.texture;
    }

    void Bind(int unit, const Texture* texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        if (!IsAlive(texture)) texture = mWhite;
        // A render texture may have to be resolved first, which leaves the framebuffer being drawn
        // to as it was.
        if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) return targets[*target].BindColor();
        textures[dynamic_cast<const Texture2D&>(*texture)].Bind();
    }

    Ref<Texture2D> mWhite = New<Texture2D>(Picture(1, 1, Color::White()));
    // What the last draw left set.
    const GlProgram* mProgram = nullptr;
    const Material* mMaterial = nullptr;
    const Texture* mTexture = nullptr;
};

GlRenderer::GlRenderer() : mState(std::make_unique<State>()) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const View& view, std::span<const DrawCall> calls) {
    mState->Begin(view);
    for (const DrawCall& call : calls) mState->Submit(view, call);
}

Picture GlRenderer::ReadPixels(const RenderTexture& texture) {
    Picture picture(texture.Width(), texture.Height());
    // GL returns the bottom row first. Four bytes a pixel always meet its default row alignment.
    mState->targets[texture].BindForReading();
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

bool GlRenderer::Supports(const Shader& shader) {
    // Compiles the passes not yet asked for, up to the first that fails.
    return std::ranges::all_of(
        shader.Passes(), [&](const ShaderPass& pass) { return mState->shaders[shader].Program(pass) != nullptr; });
}

void GlRenderer::DropEndedAssets() {
    mState->meshes.DropEnded();
    mState->shaders.DropEnded();
    mState->textures.DropEnded();
    mState->targets.DropEnded();
}

void GlRenderer::Present(const RenderTexture& picture, int width, int height) {
    mState->targets[picture].BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would cut the blit too. It is disabled after BindForReading, which may switch it
    // back on, and the next Begin enables it again.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace Device
