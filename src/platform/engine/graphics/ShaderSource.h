#pragma once

// What a .shader file says; docs/assets.md describes the format.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Math.h"

namespace Engine {

// A camera draws the lower queues first.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kOpaque = 2000;
constexpr int kLastOpaque = 2500;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

struct ShaderProperty {
    enum class Kind { Float, Vector, Color, Texture };

    std::string name;
    Kind kind = Kind::Float;
    // The default. For a texture: its scale, then its offset.
    Vector4 value;
};

struct ShaderPass {
    enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
    enum class Cull { Off, Back, Front };
    enum class DepthTest { Off, Nearer, Farther };

    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::Nearer;
    bool depthWrite = true;
    bool colorWrite = true;
    // Set where the pass does not follow its material's queue.
    std::optional<int> queue;
    // GLSL ES. Without a vertex stage the device's standard one serves.
    std::string vertex;
    std::string fragment;
};

// One way to draw the shader, used when its maximum level of detail allows.
struct ShaderLevel {
    int detail = 0;
    std::vector<ShaderPass> passes;
};

struct ShaderSource {
    // Throws FormatError, naming the line. The GLSL is not looked at until a device compiles it.
    static ShaderSource Parse(std::string_view text);

    std::string name;
    int queue = RenderQueue::kOpaque;
    std::vector<ShaderProperty> properties;
    // GLSL that goes before every fragment stage.
    std::string shared;
    // The most detailed first.
    std::vector<ShaderLevel> levels;
};

}  // namespace Engine
