#pragma once

#include <limits>
#include <span>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/graphics/ShaderSource.h"

namespace Engine {

// The shaders that the engine itself draws with.
namespace ShaderName {
constexpr std::string_view kLit = "Engine/Lit";
constexpr std::string_view kUnlit = "Engine/Unlit";
constexpr std::string_view kTransparent = "Engine/Transparent";
constexpr std::string_view kAdditive = "Engine/Additive";
constexpr std::string_view kCopy = "Engine/Copy";
constexpr std::string_view kUI = "GUI/UIDefault";
constexpr std::string_view kUIText = "GUI/UIDefaultText";
}  // namespace ShaderName

// The asset of a .shader file. As an asset it is named after its file; Find goes by the full name that it declares.
class Shader : public Asset {
public:
    // Throws FormatError.
    explicit Shader(std::string_view text);

    // The built-in resource "Shaders/<fullName>", loaded on first use and kept.
    static Shader* FindBuiltin(std::string_view fullName);
    // A built-in shader, else any loaded one of that name, else null.
    static Shader* Find(std::string_view fullName);

    const std::string& FullName() const { return mSource.name; }
    int Queue() const { return mSource.queue; }
    const ShaderSource& Source() const { return mSource; }
    const ShaderProperty* FindProperty(std::string_view name) const;

    int MaximumLOD() const { return mMaximumLOD; }
    void SetMaximumLOD(int detail) { mMaximumLOD = detail; }
    // Those of the most detailed level that the maximum allows, or of the plainest when it allows none.
    std::span<const ShaderPass> Passes() const;

    // Whether the passes compile on the graphics device. True when there is none.
    bool IsSupported() const;

private:
    ShaderSource mSource;
    int mMaximumLOD = std::numeric_limits<int>::max();
};

}  // namespace Engine
