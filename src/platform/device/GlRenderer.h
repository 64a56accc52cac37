#pragma once

#include <memory>

#include "platform/engine/graphics/GraphicsDevice.h"

namespace Device {

// Draws with OpenGL ES 3.0. A context must be current from the renderer's making to its end.
class GlRenderer : public Engine::GraphicsDevice {
public:
    GlRenderer();
    ~GlRenderer() override;

    void Render(const Engine::View& view, std::span<const Engine::DrawCall> calls) override;
    Engine::Picture ReadPixels(const Engine::RenderTexture& texture) override;
    bool Supports(const Engine::Shader& shader) override;
    void DropEndedAssets() override;

    // Stretches `picture` over the context's own surface, of the given size.
    void Present(const Engine::RenderTexture& picture, int width, int height);

private:
    class State;
    std::unique_ptr<State> mState;
};

}  // namespace Device
