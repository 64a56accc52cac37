#pragma once

#include "platform/engine/graphics/Shader.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

// A shader with values for its properties: the asset of a .material.json file. A property that was never set has the
// shader's default. Values are kept by name, also those that the shader does not use, so they outlast a change of
// shader. A copy is independent of its original.
class Material : public Asset {
public:
    // A material without a shader draws nothing.
    explicit Material(Shader* shader = nullptr) : mShader(shader) {}

    // docs/assets.md describes the format.
    static Ref<Material> Read(const Data& data, References& references);
    // The one shared material of a built-in shader, with its defaults: do not change it. Throws for an unknown name.
    static Material& Default(std::string_view shaderName);
    Ref<Material> Copy() const;

    Shader* GetShader() const { return Runtime::IsAlive(mShader) ? mShader.Get() : nullptr; }
    // Another shader also brings its own queue.
    void SetShader(Shader* shader);
    bool HasProperty(std::string_view name) const;

    // The shader's, until one is set. A negative queue goes back to that.
    int Queue() const;
    void SetQueue(int queue) { mQueue = queue; }

    // Zero, or null, for a property that is neither set nor the shader's.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetTexture(std::string_view name, Texture* texture);
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    Color MainColor() const { return GetColor(kMainColor); }
    Texture* MainTexture() const { return GetTexture(kMainTexture); }
    Vector2 MainTextureScale() const { return GetTextureScale(kMainTexture); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainColor(Color color) { SetColor(kMainColor, color); }
    void SetMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }

private:
    struct Property {
        std::string name;
        // For a texture: its scale, then its offset.
        Vector4 value;
        Ref<Texture> texture;
    };

    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);
    Vector4 Tiling(std::string_view name) const;

    Ref<Shader> mShader;
    std::vector<Property> mProperties;
    int mQueue = -1;
};

// An authored material is a reference, or is written in place.
template <>
struct FieldCodec<Ref<Material>> : ReferenceCodec<Ref<Material>, Material> {
    static void Read(const Data& data, Ref<Material>& field, References& references);
};

}  // namespace Engine
