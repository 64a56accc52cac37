#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "platform/engine/graphics/GraphicsDevice.h"
#include "platform/engine/graphics/ShaderSource.h"

namespace Device {

// One pass of a shader, compiled. The setters need the program to be in use.
class GlProgram {
public:
    // The scene's depth is on this texture unit, the main texture on the next, and other textures follow.
    static constexpr int kSceneDepthUnit = 0;
    static constexpr int kMainTextureUnit = 1;

    // Throws FormatError with the compiler's words.
    GlProgram(const Engine::ShaderSource& source, const Engine::ShaderPass& pass);

    // Also sets the pass's blending, culling and depth states.
    void Use() const;
    void SetView(const Engine::View& view) const;
    void SetTransform(const Engine::Matrix& transform) const;
    // `index` counts the shader's properties. For a texture, `value` is its tiling.
    void SetProperty(size_t index, const Runtime::Vector4& value) const;
    int TextureUnit(size_t index) const { return mProperties[index].unit; }

private:
    struct Name {
        Name() = default;
        Name(const Name&) = delete;
        ~Name() { glDeleteProgram(value); }
        GLuint value = glCreateProgram();
    };
    struct Property {
        GLint location = -1;
        bool isFloat = false;
        int unit = 0;
    };

    void Compile(GLenum stage, const std::string& code);
    void Link();
    void FindProperties(const Engine::ShaderSource& source);
    GLint Find(const char* uniform) const { return glGetUniformLocation(mName.value, uniform); }

    const Engine::ShaderPass& mPass;
    Name mName;
    std::vector<Property> mProperties;
    struct {
        GLint model, normalMatrix, viewProjection, eye, forward, lightDirection, lightColor, ambient, fogColor,
            fogRange, time;
    } mUniforms{};
};

}  // namespace Device
