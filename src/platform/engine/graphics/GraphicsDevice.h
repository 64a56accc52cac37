#pragma once

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/RenderTexture.h"

namespace Engine {

struct Lighting {
    // The way that the light travels.
    Vector3 direction;
    Color color;
    Color ambient;
    // Alpha is 1 with fog, and 0 without.
    Color fog = Color::Clear();
    float fogStart = 0;
    float fogEnd = 0;
};

// Where a list of draws goes, and what its shaders are told.
struct View {
    const RenderTexture* target = nullptr;
    // Whole pixels, inside the target.
    Rect viewport;
    // What the draws' scissor rectangles call the target's lower left corner.
    Vector2 scissorOrigin;
    std::optional<Color> clearColor;
    bool clearDepth = false;

    Matrix viewProjection{1};
    Vector3 eye;
    Vector3 forward = {0, 0, 1};
    bool isPerspective = false;
    Lighting lighting;
    float time = 0;
    // The texture whose depth shaders read as uSceneDepth.
    const RenderTexture* sceneDepth = nullptr;
};

// All that the engine asks of whatever draws for it. Without a device the engine runs, and draws nothing.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    static GraphicsDevice* Current() { return sCurrent; }
    static void SetCurrent(GraphicsDevice* device) { sCurrent = device; }

    virtual void Render(const View& view, std::span<const DrawCall> calls) = 0;
    virtual Picture ReadPixels(const RenderTexture& texture) = 0;
    virtual bool Supports(const Shader& shader) = 0;
    // Frees what the device keeps for assets that have ended.
    virtual void DropEndedAssets() = 0;

private:
    static inline GraphicsDevice* sCurrent = nullptr;
};

}  // namespace Engine
