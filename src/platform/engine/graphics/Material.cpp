/*
 * Keeps a shader together with a list of named entries, each holding a vector and a texture side
 * by side, and reads such materials from data. Floats, colours and a texture's tiling all share
 * the entry's one vector. Setters find or add an entry by name without asking the shader;
 * GetVector falls back to the shader's declared default, while textures and tiling do not. The
 * shader's properties are looked up only while it is alive, so a material outlives its shader with
 * its values intact.
 */
#include "platform/engine/graphics/Material.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// Scale 1 and offset 0, which a new entry starts with, so a texture set without tiling is neither
// stretched nor shifted.
const Vector4 kNoTiling = {1, 1, 0, 0};

Shader& RequireShader(std::string_view name) {
    Shader* shader = Shader::FindBuiltin(name);
    if (!shader) throw Error(fmt::format("there is no built-in shader \"{}\"", name));
    return *shader;
}

Shader* ReadShader(const Data& data, References& references) {
    if (!data.IsText()) return references.Resolve<Shader>(data);
    return data.Blame([&] { return &RequireShader(data.Text()); });
}

// Goes by the value's form, since the shader may lie in a bundle that is not at hand.
void ReadProperty(const Data& value, Material& material, References& references) {
    constexpr std::string_view kTiling = "Tiling";
    std::string_view name = value.Key();
    // "_MainTexTiling" becomes "_MainTex", and its four numbers land in that entry's vector. The
    // texture is a separate field, so the two members may come in either order. A shader property
    // whose own name ends this way keeps its full name.
    if (name.ends_with(kTiling) && !material.HasProperty(name)) name.remove_suffix(kTiling.size());
    if (material.GetShader() && !material.HasProperty(name)) value.Fail("the shader has no such property");

    if (value.IsNumber()) return material.SetFloat(name, value.As<float>());
    if (value.IsTable() || value.IsNull()) return material.SetTexture(name, references.Resolve<Texture>(value));
    material.SetColor(name, value.As<Color>());
}

const AssetKind kMaterial(".material.json", [](const AssetFile& file) -> Ref<Asset> {
    References references(file.references);
    return Material::Read(Data::Parse(file.Text(), file.path), references);
});

}  // namespace

Ref<Material> Material::Read(const Data& data, References& references) {
    // The shader goes in before any property, whatever the order in the data, because ReadProperty
    // checks names against it.
    Ref<Material> material = New<Material>(ReadShader(data["shader"], references));
    material->SetQueue(data.Get("queue", -1));
    for (const Data& member : data.Members()) {
        if (member.Key() != "shader" && member.Key() != "queue") ReadProperty(member, *material, references);
    }
    return material;
}

Material& Material::Default(std::string_view shaderName) {
    static std::map<std::string, Ref<Material>, std::less<>> defaults;
    const auto found = defaults.find(shaderName);
    // An entry whose material is no longer alive is made anew and replaced. An unknown shader name
    // throws before the map is touched, so it leaves no entry behind.
    if (found != defaults.end() && found->second->IsAlive()) return *found->second;
    const Ref<Material> material = New<Material>(&RequireShader(shaderName));
    material->SetName(std::string(shaderName));
    return *(defaults[std::string(shaderName)] = material);
}

Ref<Material> Material::Copy() const {
    Ref<Material> copy = New<Material>(mShader);
    copy->SetName(Name());
    copy->mProperties = mProperties;
    // Copied as stored: -1 stays -1, so the copy goes on following its shader's queue.
    copy->mQueue = mQueue;
    return copy;
}

void Material::SetShader(Shader* shader) {
    // Compared before the assignment, so setting the same shader again keeps a queue of the
    // material's own. With a new shader, call SetQueue afterwards, or its value is lost here.
    if (shader != mShader.Get()) mQueue = -1;
    mShader = shader;
}

bool Material::HasProperty(std::string_view name) const {
    return GetShader() && mShader->FindProperty(name);
}

int Material::Queue() const {
    if (mQueue >= 0) return mQueue;
    return GetShader() ? mShader->Queue() : RenderQueue::kOpaque;
}

Vector4 Material::GetVector(std::string_view name) const {
    // An entry that has only a texture counts as set too, and gives kNoTiling here instead of the
    // shader's default.
    if (const Property* property = Find(name)) return property->value;
    const ShaderProperty* declared = GetShader() ? mShader->FindProperty(name) : nullptr;
    return declared ? declared->value : Vector4();
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Texture* Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property && Runtime::IsAlive(property->texture) ? property->texture.Get() : nullptr;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    return Tiling(name);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void Material::SetVector(std::string_view name, Vector4 value) {
    FindOrAdd(name).value = value;
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    FindOrAdd(name).texture = texture;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    // The vector is written whole, so the half that is not being changed is read back first.
    SetVector(name, {scale, GetTextureOffset(name)});
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    SetVector(name, {GetTextureScale(name), offset});
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(mProperties, name, &Property::name);
    return found == mProperties.end() ? nullptr : &*found;
}

Material::Property& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(mProperties, name, &Property::name);
    // Adding may move the list, so the reference holds only until the next new name.
    return found != mProperties.end() ? *found : mProperties.emplace_back(Property{std::string(name), kNoTiling});
}

Vector4 Material::Tiling(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : kNoTiling;
}

void FieldCodec<Ref<Material>>::Read(const Data& data, Ref<Material>& field, References& references) {
    // Only a table with a "shader" member is a material written in place; any other form, tables
    // included, is read as a reference.
    if (!data.IsTable() || !data.Find("shader")) return ReferenceCodec::Read(data, field, references);
    field = Material::Read(data, references);
}

}  // namespace Engine
