#pragma once

#include <memory>

#include "platform/engine/graphics/GraphicsDevice.h"

namespace Device {

// Draws without a display, and is the engine's graphics device while it lives. GL is started when something is first
// drawn, so a run that asks for no picture never loads a driver; where it cannot start, drawing throws. Until then it
// supports every shader, as having no device does: the console asks once a second, and no picture has shown anything.
class HeadlessDevice : public Engine::GraphicsDevice {
public:
    HeadlessDevice();
    ~HeadlessDevice() override;

    bool HasStarted() const { return mGl != nullptr; }

    void Render(const Engine::View& view, std::span<const Engine::DrawCall> calls) override;
    Engine::Picture ReadPixels(const Engine::RenderTexture& texture) override;
    bool Supports(const Engine::Shader& shader) override;
    void DropEndedAssets() override;

private:
    struct Gl;
    GraphicsDevice& Renderer();

    std::unique_ptr<Gl> mGl;
};

}  // namespace Device
