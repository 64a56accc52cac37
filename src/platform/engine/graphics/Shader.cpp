/*
 * Parses shader text and finds shaders by the name they declare. The constructor enters the shader
 * in gLoaded, which Find searches after the built-ins, so a built-in wins over another shader of
 * the same name.
 */
#include "platform/engine/graphics/Shader.h"

#include <algorithm>
#include <map>

#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/graphics/GraphicsDevice.h"

namespace Engine {
namespace {

std::vector<Handle<Shader>> gLoaded;

const AssetKind kShader(".shader", [](const AssetFile& file) -> Ref<Asset> {
    return file.Blame([&] { return New<Shader>(file.Text()); });
});

}  // namespace

Shader::Shader(std::string_view text) : mSource(ShaderSource::Parse(text)) {
    // Runs after the parse, so text that throws leaves no entry. Dropping null handles keeps the
    // list from filling up with shaders that are gone.
    std::erase(gLoaded, nullptr);
    gLoaded.emplace_back(this);
}

Shader* Shader::FindBuiltin(std::string_view fullName) {
    // Kept, so that a level of detail that was set outlasts the unloading of unused assets.
    static std::map<std::string, Ref<Shader>, std::less<>> kept;
    const auto found = kept.find(fullName);
    if (found != kept.end() && found->second->IsAlive()) return found->second;
    const Ref<Shader> shader = BuiltinResources::Load<Shader>("Shaders/" + std::string(fullName));
    // A failed load is not recorded, so the next call tries again.
    if (shader) kept[std::string(fullName)] = shader;
    return shader;
}

Shader* Shader::Find(std::string_view fullName) {
    if (Shader* builtin = FindBuiltin(fullName)) return builtin;
    const auto found =
        std::ranges::find_if(gLoaded, [&](Shader* shader) { return shader && shader->FullName() == fullName; });
    return found == gLoaded.end() ? nullptr : found->Get();
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(mSource.properties, name, &ShaderProperty::name);
    return found == mSource.properties.end() ? nullptr : &*found;
}

std::span<const ShaderPass> Shader::Passes() const {
    // Parse sorts the levels by falling detail and refuses a shader without any, so the first that
    // fits is the best and back() exists. With levels 300, 200 and 100, a maximum of 250 picks
    // 200, and 50 falls back to 100.
    for (const ShaderLevel& level : mSource.levels) {
        if (level.detail <= mMaximumLOD) return level.passes;
    }
    return mSource.levels.back().passes;
}

bool Shader::IsSupported() const {
    GraphicsDevice* device = GraphicsDevice::Current();
    return IsAlive() && (!device || device->Supports(*this));
}

}  // namespace Engine
