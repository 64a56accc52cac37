#pragma once

#include <map>

#include "platform/device/GlProgram.h"
#include "platform/engine/graphics/Shader.h"

namespace Device {

// The programs of a shader's passes, each compiled when it is first needed.
class GlShader {
public:
    explicit GlShader(const Engine::Shader& shader) : mShader(shader) {}

    // Null for a pass that does not compile, which is logged once.
    const GlProgram* Program(const Engine::ShaderPass& pass);

private:
    const Engine::Shader& mShader;
    std::map<const Engine::ShaderPass*, std::optional<GlProgram>> mPrograms;
};

}  // namespace Device
