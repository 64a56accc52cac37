/*
 * Compiles a pass on first request and remembers the outcome, failure included.
 */
#include "platform/device/GlShader.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Device {

const GlProgram* GlShader::Program(const Engine::ShaderPass& pass) {
    const auto [entry, isNew] = mPrograms.try_emplace(&pass);
    std::optional<GlProgram>& program = entry->second;
    try {
        // If this throws, the entry stays in the map without a program, so later requests return
        // null without compiling again.
        if (isNew) program.emplace(mShader.Source(), pass);
    } catch (const Runtime::FormatError& error) {
        Engine::Log::Error(fmt::format("Shader {} {}", mShader.FullName(), error.what()));
    }
    return program ? &*program : nullptr;
}

}  // namespace Device
