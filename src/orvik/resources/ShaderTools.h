#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/SceneObject.h"

namespace Orvik {

// Finds shaders by their full names and makes materials of them. A shader that was found, and a shared material, is
// kept for the whole run. Main thread only.
class ShaderTools {
public:
    // Its shaders are named by the last part of their full names, and win over the built-in ones.
    static constexpr const char* kPackageName = "shader_package";

    static void InitShaderPackage();

    // Null, and no error, when there is none.
    static Shader* Find(const std::string& shaderName);
    static Shader* GetShader(const std::string& shaderName) { return Find(shaderName); }
    static void SetShaderLOD(const std::string& shaderName, int Lod);

    // A shader's variant of some type, such as grey. The first one that is set stands.
    static void SetMapTypeShader(const std::string& shaderName, const std::string& type, const std::string& targetName);
    // Empty, or null, when it has no such variant.
    static std::string GetMapTypeShader(const std::string& shaderName, const std::string& type);
    static Shader* FindWithType(const std::string& shaderName, const std::string& type);

    // Null, and a logged error, when there is no such shader.
    static Ref<Material> GetShareMaterial(const std::string& shaderName);
    static Ref<Material> GetMaterial(const std::string& shaderName);
    static Ref<Material> GetRayMaterial(bool share);
    static Ref<Material> GetUIModelMaterial(bool share);
    static Ref<Material> GetUIGreyMaterial(bool share);
    static Ref<Material> GetUIGreyMaterialText(bool share);

    // Looks up anew the shaders of the active renderers on and below the object.
    static void ResetShader(const SceneObject& target);

    static std::string GetShadersInfo();
};

}  // namespace Orvik
