/*
 * Creates the framebuffers behind a render texture and keeps its readable textures up to date.
 * Drawing marks the multisampled buffers as newer; each way of reading calls Resolve first, which
 * copies them over once and clears the mark. Without multisampling, drawing goes straight into the
 * textures and Resolve does nothing.
 */
#include "platform/device/GlTarget.h"

#include <algorithm>

#include "platform/device/GlTexture.h"

namespace Device {
namespace {

constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

GLenum ColorFormat(Engine::RenderTextureFormat format) {
    switch (format) {
        case Engine::RenderTextureFormat::RGB565: return GL_RGB565;
        case Engine::RenderTextureFormat::RGB24: return GL_RGB8;
        default: return GL_RGBA8;
    }
}

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// A target may be made or resolved in the middle of drawing into another.
class Detour {
public:
    // The members below are initialised before this body runs, so they hold the state from before
    // the scissor test is disabled. It has to be off because it would clip the resolving blit.
    Detour() { glDisable(GL_SCISSOR_TEST); }
    ~Detour() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer);
        if (mScissors) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint mFramebuffer = Integer(GL_DRAW_FRAMEBUFFER_BINDING);
    bool mScissors = glIsEnabled(GL_SCISSOR_TEST);
};

}  // namespace

GlTarget::GlTarget(const Engine::RenderTexture& texture) : mTexture(texture) {
    const Detour detour;
    const GLenum format = ColorFormat(texture.Format());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer);
    Attach(mColor, format, GL_COLOR_ATTACHMENT0);
    if (texture.HasDepth()) Attach(mDepth, kDepthFormat, GL_DEPTH_ATTACHMENT);
    // One sample needs no second framebuffer, and the empty mSamples tells the other methods so.
    if (texture.Samples() == 1) return;

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mSamples.emplace().framebuffer);
    AttachSamples(mSamples->color, format, GL_COLOR_ATTACHMENT0);
    if (texture.HasDepth()) AttachSamples(mSamples->depth, kDepthFormat, GL_DEPTH_ATTACHMENT);
}

void GlTarget::BindForDrawing() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mSamples ? mSamples->framebuffer : mFramebuffer);
    mSamplesAreNewer = true;
}

void GlTarget::BindForReading() {
    // This must come before the bind, since resolving leaves the multisampled framebuffer bound
    // for reading.
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
}

void GlTarget::BindColor() {
    Resolve();
    glBindTexture(GL_TEXTURE_2D, mColor);
    // Attach gave the texture nearest filtering; the filter and wrapping are taken from the render
    // texture at each bind. There is only one level, hence no mipmaps.
    GlTexture::SetSampling(mTexture, false);
}

void GlTarget::BindDepth() {
    Resolve();
    glBindTexture(GL_TEXTURE_2D, mDepth);
}

void GlTarget::Attach(GLuint texture, GLenum format, GLenum attachment) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, mTexture.Width(), mTexture.Height());
    // Depth cannot be filtered.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void GlTarget::AttachSamples(GLuint buffer, GLenum format, GLenum attachment) {
    // Asking for more samples than the driver offers is an error, so 8 becomes 4 where 4 is the
    // limit.
    const int samples = std::min(mTexture.Samples(), Integer(GL_MAX_SAMPLES));
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, mTexture.Width(), mTexture.Height());
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void GlTarget::Resolve() {
    if (!mSamples || !std::exchange(mSamplesAreNewer, false)) return;
    const Detour detour;
    const int width = mTexture.Width(), height = mTexture.Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mSamples->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer);
    // A blit that includes depth must use GL_NEAREST, and one that resolves samples needs equal
    // sizes and matching formats, which is why both framebuffers are built with the same ones.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Device
