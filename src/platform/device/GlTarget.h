#pragma once

#include <optional>

#include "platform/device/GlName.h"
#include "platform/engine/graphics/RenderTexture.h"

namespace Device {

// A render texture's storage. With anti-aliasing, drawing goes to buffers of several samples a pixel, which are
// averaged into the textures when somebody reads them.
class GlTarget {
public:
    explicit GlTarget(const Engine::RenderTexture& texture);

    void BindForDrawing();
    void BindForReading();
    // To the active unit.
    void BindColor();
    void BindDepth();

private:
    struct Samples {
        FramebufferName framebuffer;
        RenderbufferName color;
        RenderbufferName depth;
    };

    void Attach(GLuint texture, GLenum format, GLenum attachment);
    void AttachSamples(GLuint buffer, GLenum format, GLenum attachment);
    void Resolve();

    const Engine::RenderTexture& mTexture;
    FramebufferName mFramebuffer;
    TextureName mColor;
    TextureName mDepth;
    std::optional<Samples> mSamples;
    bool mSamplesAreNewer = false;
};

}  // namespace Device
