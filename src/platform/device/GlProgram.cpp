/*
 * Builds a GL program from one pass of a shader and feeds it its state and uniforms. The
 * constructor puts generated declarations ahead of the shader's code, compiles both stages, links
 * them, and looks up the uniforms, which have locations only after linking. For drawing, Use comes
 * first, because the setters write to whichever program is current; view, transform and properties
 * can then be set in any order.
 */
#include "platform/device/GlProgram.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/device/ShaderPrelude.h"

namespace Device {
namespace {

using Engine::ShaderPass;
using Engine::ShaderProperty;
using Kind = ShaderProperty::Kind;

// A texture gets a second uniform for its tiling: "_Mask" gives the sampler _Mask and the vec4
// _MaskTiling.
std::string Declaration(const ShaderProperty& property) {
    if (property.kind == Kind::Texture)
        return fmt::format("uniform sampler2D {0};\nuniform vec4 {0}Tiling;\n", property.name);
    return fmt::format("uniform {} {};\n", property.kind == Kind::Float ? "float" : "vec4", property.name);
}

std::string Declarations(const std::vector<ShaderProperty>& properties) {
    const auto lacks = [&](const char* name) {
        return std::ranges::count(properties, name, &ShaderProperty::name) == 0;
    };
    std::string code = ShaderPrelude::kUniforms;
    for (const ShaderProperty& property : properties) code += Declaration(property);
    // Added only when the shader does not list the property itself.
    if (lacks("_Color")) code += ShaderPrelude::kWithoutColor;
    if (lacks("_MainTex")) code += ShaderPrelude::kWithoutMainTexture;
    return code;
}

// Empty when the step that `status` names has succeeded.
template <auto GetStatus, auto GetLog>
std::string FaultOf(GLuint name, GLenum status) {
    GLint succeeded = GL_FALSE;
    GetStatus(name, status, &succeeded);
    if (succeeded) return {};
    // A longer log is cut to 1023 characters and its closing zero.
    std::array<char, 1024> log{};
    GetLog(name, log.size(), nullptr, log.data());
    return fmt::format("does not compile: {}", log.data());
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(ShaderPass::Blend blend) {
    using enum ShaderPass::Blend;
    // With blending off, the factors no longer matter and are left as they were.
    Switch(GL_BLEND, blend != Off);
    switch (blend) {
        // Alpha has a source factor of its own, so that coverage adds up: 0.5 over 0.5 gives 0.75,
        // where the color's factors would give 0.5.
        case Alpha: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Here and in Multiply, the target's alpha is kept as it is.
        case Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        case Off: return;
    }
}

GLenum DepthFunction(ShaderPass::DepthTest test) {
    using enum ShaderPass::DepthTest;
    // Equal depth passes as nearer, so a later pass can draw over the same surface.
    return test == Nearer ? GL_LEQUAL : test == Farther ? GL_GREATER : GL_ALWAYS;
}

}  // namespace

GlProgram::GlProgram(const Engine::ShaderSource& source, const ShaderPass& pass) : mPass(pass) {
    const std::string declarations = Declarations(source.properties);
    const std::string vertex = pass.vertex.empty() ? ShaderPrelude::kStandardVertexStage : pass.vertex;
    Compile(GL_VERTEX_SHADER, declarations + ShaderPrelude::kVertex + vertex);
    // The shared code stands before the pass's own, which can thus call it. Only the fragment
    // stage gets it.
    Compile(GL_FRAGMENT_SHADER, declarations + ShaderPrelude::kFragment + source.shared + pass.fragment);
    Link();
    FindProperties(source);
    mUniforms = {Find("uModel"),      Find("uNormalMatrix"), Find("uViewProjection"),
                 Find("uEye"),        Find("uForward"),      Find("uLightDirection"),
                 Find("uLightColor"), Find("uAmbient"),      Find("uFogColor"),
                 Find("uFogRange"),   Find("uTime")};
}

void GlProgram::Compile(GLenum stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const std::string fault = FaultOf<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
    glAttachShader(mName.value, shader);
    // It goes when the program does.
    glDeleteShader(shader);
    // Thrown last, when the shader already belongs to the program and needs no cleaning up here.
    if (!fault.empty()) throw Runtime::FormatError(fault);
}

void GlProgram::Link() {
    glLinkProgram(mName.value);
    const std::string fault = FaultOf<glGetProgramiv, glGetProgramInfoLog>(mName.value, GL_LINK_STATUS);
    if (!fault.empty()) throw Runtime::FormatError(fault);
}

// Fills mProperties in the order of the source's list, which is what SetProperty's index refers
// to. Samplers keep their units as part of the program, so setting them once is enough.
void GlProgram::FindProperties(const Engine::ShaderSource& source) {
    // glUniform1i writes to the current program, so this one must be in use.
    glUseProgram(mName.value);
    glUniform1i(Find("uSceneDepth"), kSceneDepthUnit);
    glUniform1i(Find("_MainTex"), kMainTextureUnit);
    int lastUnit = kMainTextureUnit;
    for (const auto& [name, kind, value] : source.properties) {
        if (kind != Kind::Texture) {
            mProperties.push_back({Find(name.c_str()), kind == Kind::Float});
            continue;
        }
        // The main texture has a fixed unit wherever it is listed, and the others count up from
        // it: _Mask, _MainTex, _Noise get the main unit plus 1, the main unit, and plus 2.
        const int unit = name == "_MainTex" ? kMainTextureUnit : ++lastUnit;
        glUniform1i(Find(name.c_str()), unit);
        // The value of a texture property is its tiling; the picture comes through the unit.
        mProperties.push_back({Find((name + "Tiling").c_str()), false, unit});
    }
}

// GL keeps the state that the last pass left, so culling, depth and masks are set each time, even
// to their usual values. The masks also hold for glClear.
void GlProgram::Use() const {
    glUseProgram(mName.value);
    SetBlend(mPass.blend);
    Switch(GL_CULL_FACE, mPass.cull != ShaderPass::Cull::Off);
    glCullFace(mPass.cull == ShaderPass::Cull::Front ? GL_FRONT : GL_BACK);
    glDepthFunc(DepthFunction(mPass.depthTest));
    glDepthMask(mPass.depthWrite);
    glColorMask(mPass.colorWrite, mPass.colorWrite, mPass.colorWrite, mPass.colorWrite);
}

void GlProgram::SetView(const Engine::View& view) const {
    const Engine::Lighting& lighting = view.lighting;
    glUniformMatrix4fv(mUniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    // The fourth component tells the shader whether the view has perspective.
    glUniform4f(mUniforms.eye, view.eye.x, view.eye.y, view.eye.z, view.isPerspective ? 1 : 0);
    glUniform3fv(mUniforms.forward, 1, glm::value_ptr(view.forward));
    glUniform3fv(mUniforms.lightDirection, 1, glm::value_ptr(lighting.direction));
    glUniform3f(mUniforms.lightColor, lighting.color.r, lighting.color.g, lighting.color.b);
    glUniform3f(mUniforms.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform4f(mUniforms.fogColor, lighting.fog.r, lighting.fog.g, lighting.fog.b, lighting.fog.a);
    glUniform2f(mUniforms.fogRange, lighting.fogStart, lighting.fogEnd);
    glUniform1f(mUniforms.time, view.time);
}

void GlProgram::SetTransform(const Engine::Matrix& transform) const {
    // The columns of the matrix are the images of the three axes; the translation is left out, as
    // normals do not move.
    const Runtime::Vector3 x = transform[0], y = transform[1], z = transform[2];
    // The inverse transpose but for a factor, and defined also for a scale of zero.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // This product is the determinant, negative when the transform mirrors. The cofactors carry it
    // as a factor, so they are negated to keep normals pointing outwards. A scale of (2, 1, 1)
    // gives the diagonal (1, 2, 2), which is right in direction but not in length.
    const bool mirrored = glm::dot(x, cofactors[0]) < 0;
    glUniformMatrix4fv(mUniforms.model, 1, GL_FALSE, glm::value_ptr(transform));
    glUniformMatrix3fv(mUniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(mirrored ? -cofactors : cofactors));
    // Mirroring reverses the winding of triangles on screen, so the front face is swapped to keep
    // culling the same side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

// `index` must be a position in the source's property list; it is not checked. A float takes only
// x.
void GlProgram::SetProperty(size_t index, const Runtime::Vector4& value) const {
    const Property& property = mProperties[index];
    property.isFloat ? glUniform1f(property.location, value.x)
                     : glUniform4fv(property.location, 1, glm::value_ptr(value));
}

}  // namespace Device
