#include "orvik/resources/ShaderTools.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/resources/AssetBundleMgr.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/runtime/Files.h"

namespace Orvik {
namespace {

struct State {
    Handle<AssetBundle> package;
    OrderedMap<std::string, Ref<Shader>> shaders;
    std::map<std::string, Ref<Material>> sharedMaterials;
    // By type and shader name.
    std::map<std::pair<std::string, std::string>, std::string> variants;
};

State& state = *new State;

Ref<Material> MaterialOf(const std::string& shaderName, bool share) {
    return share ? ShaderTools::GetShareMaterial(shaderName) : ShaderTools::GetMaterial(shaderName);
}

}  // namespace

void ShaderTools::InitShaderPackage() {
    state.package = AssetBundleMgr::GetInstance().GetAssetBundle(kPackageName, AssetBundleMgr::DO_NOT_UNLOAD);
}

Shader* ShaderTools::Find(const std::string& shaderName) {
    if (const Ref<Shader>* cached = state.shaders.Find(shaderName)) return *cached;
    Ref<Shader> shader = state.package ? state.package->LoadAsset<Shader>(Files::NameOf(shaderName)) : nullptr;
    if (!shader) shader = Shader::Find(shaderName);
    if (shader) state.shaders[shaderName] = shader;
    return shader;
}

void ShaderTools::SetShaderLOD(const std::string& shaderName, int Lod) {
    if (Shader* shader = Find(shaderName)) shader->SetMaximumLOD(Lod);
}

void ShaderTools::SetMapTypeShader(const std::string& shaderName, const std::string& type,
                                   const std::string& targetName) {
    state.variants.try_emplace({type, shaderName}, targetName);
}

std::string ShaderTools::GetMapTypeShader(const std::string& shaderName, const std::string& type) {
    const auto found = state.variants.find({type, shaderName});
    return found == state.variants.end() ? "" : found->second;
}

Shader* ShaderTools::FindWithType(const std::string& shaderName, const std::string& type) {
    const std::string variant = GetMapTypeShader(shaderName, type);
    return variant.empty() ? nullptr : Find(variant);
}

Ref<Material> ShaderTools::GetShareMaterial(const std::string& shaderName) {
    Ref<Material>& shared = state.sharedMaterials[shaderName];
    if (!shared) shared = GetMaterial(shaderName);
    return shared;
}

Ref<Material> ShaderTools::GetMaterial(const std::string& shaderName) {
    if (Shader* shader = Find(shaderName)) return New<Material>(shader);
    Debugger::Error(fmt::format("GetShareMaterial Failed, Shader[{}] is null", shaderName));
    return nullptr;
}

Ref<Material> ShaderTools::GetRayMaterial(bool share) {
    return MaterialOf("Orvik/Transparent/RayTransparent", share);
}

Ref<Material> ShaderTools::GetUIModelMaterial(bool share) {
    return MaterialOf("GUI/UIOpauqueMask", share);
}

Ref<Material> ShaderTools::GetUIGreyMaterial(bool share) {
    return MaterialOf("GUI/UIDefaultGrey", share);
}

Ref<Material> ShaderTools::GetUIGreyMaterialText(bool share) {
    return MaterialOf("GUI/UIDefaultGreyText", share);
}

void ShaderTools::ResetShader(const SceneObject& target) {
    for (const Renderer* renderer : target.GetComponentsInChildren<Renderer>()) {
        for (Material* material : renderer->SharedMaterials()) {
            if (material && material->GetShader()) material->SetShader(Find(material->GetShader()->FullName()));
        }
    }
}

std::string ShaderTools::GetShadersInfo() {
    std::string text = "Shader Info: \n";
    for (const auto& [name, shader] : state.shaders) {
        text +=
            fmt::format("\t{} | {} | {}\n", shader->FullName(), ToText(shader->IsSupported()), shader->MaximumLOD());
    }
    return text;
}

}  // namespace Orvik
