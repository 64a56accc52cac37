/*
 * Gives scripts the engine's textures, materials, shaders, renderers, cameras and graphics
 * settings, all in the engine module. Most entries bind engine members directly. Small helper
 * functions cover the places where a plain binding isn't enough: finding a shader by name,
 * supplying a default texture format and turning camera handles into pointers. The Exports object
 * at the end runs the four export functions in order, and within them a base class is opened ahead
 * of the class that derives from it.
 */
#include "orvik/script/LuaBinder.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/QualitySettings.h"
#include "platform/engine/graphics/RenderSettings.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/graphics/Texture2D.h"

namespace Orvik {
namespace {

// Finds a shader by name for the bindings that accept a string. It returns a reference, so callers
// can take its address without a null check of their own.
Shader& ShaderNamed(const std::string& name) {
    Shader* shader = Shader::Find(name);
    // A failed lookup ends here with the requested name in the message, before any material is
    // created or changed.
    if (!shader) throw Error("there is no shader \"" + name + "\"");
    return *shader;
}

Ref<Texture2D> NewTexture(int width, int height, std::optional<TextureFormat> format) {
    // RGBA32 applies when no format is given: a width of 64 and a height of 32 alone make a 64 by
    // 32 RGBA32 texture.
    return New<Texture2D>(width, height, format.value_or(TextureFormat::RGBA32));
}

// Copies the engine's span of handles into a vector of plain pointers. The result is a snapshot:
// it owns no camera, and its length stays the same if the engine's list changes later.
std::vector<Camera*> AllCameras() {
    const std::span<const Handle<Camera>> cameras = Camera::All();
    // The two iterators select the vector's range constructor, which converts each handle to a
    // Camera pointer. With no cameras the range is empty, and so is the vector.
    return {cameras.begin(), cameras.end()};
}

void ExportTextures(const Module& engine) {
    // Name, size, filter and wrap settings belong to this base class, so Texture2D below adds just
    // what is particular to it. Width and height have a getter alone here.
    engine.Class<Texture>("Texture")
        .Property<&Texture::Name, &Texture::SetName>("name")
        .Property<&Texture::Width>("width")
        .Property<&Texture::Height>("height")
        .Property<&Texture::GetFilterMode, &Texture::SetFilterMode>("filterMode")
        .Property<&Texture::GetWrapMode, &Texture::SetWrapMode>("wrapMode");

    // New goes through NewTexture rather than a constructor binding, which is what makes the
    // format optional.
    engine.Class<Texture2D, Texture>("Texture2D")
        .Static<&NewTexture>("New")
        .Property<&Texture2D::Format>("format")
        .Property<&Texture2D::HasMipmaps, &Texture2D::SetMipmaps>("mipmaps")
        .Method<&Texture2D::GetPixel>("GetPixel")
        .Method<&Texture2D::SetPixel>("SetPixel")
        .Method<&Texture2D::Apply>("Apply")
        .Method<&Texture2D::Resize>("Resize")
        .Method<&Texture2D::LoadImage>("LoadImage")
        .Method<&Texture2D::EncodeToPNG>("EncodeToPNG");
}

void ExportMaterial(const Module& engine) {
    // Shader gets no New here; a material takes one either as an object or by name. The name
    // property has just a getter, while maximumLOD can also be set.
    engine.HiddenClass<Shader>("Shader")
        .Property<&Shader::FullName>("name")
        .Property<&Shader::MaximumLOD, &Shader::SetMaximumLOD>("maximumLOD");

    // New has three forms, told apart by their argument: a shader name, a Shader, or a Material to
    // copy. The name form and the string form of SetShader both use ShaderNamed, so an unknown
    // name throws instead of passing on a null shader. The shader property works with Shader
    // objects, which is why setting by name needs a method of its own.
    engine.Class<Material>("Material")
        .Static("New", [](const std::string& shaderName) { return New<Material>(&ShaderNamed(shaderName)); })
        .Static("New", [](Shader& shader) { return New<Material>(&shader); })
        .Static("New", [](Material& original) { return original.Copy(); })
        .Property<&Material::Name, &Material::SetName>("name")
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Property<&Material::Queue, &Material::SetQueue>("renderQueue")
        .Property<&Material::MainColor, &Material::SetMainColor>("color")
        .Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
        .Property<&Material::MainTextureScale, &Material::SetMainTextureScale>("mainTextureScale")
        .Property<&Material::MainTextureOffset, &Material::SetMainTextureOffset>("mainTextureOffset")
        .Method("SetShader", [](Material& self, const std::string& name) { self.SetShader(&ShaderNamed(name)); })
        .Method<&Material::HasProperty>("HasProperty")
        .Method<&Material::GetFloat>("GetFloat")
        .Method<&Material::SetFloat>("SetFloat")
        .Method<&Material::GetVector>("GetVector")
        .Method<&Material::SetVector>("SetVector")
        .Method<&Material::GetColor>("GetColor")
        .Method<&Material::SetColor>("SetColor")
        .Method<&Material::GetTexture>("GetTexture")
        .Method<&Material::SetTexture>("SetTexture")
        .Method<&Material::GetTextureScale>("GetTextureScale")
        .Method<&Material::SetTextureScale>("SetTextureScale")
        .Method<&Material::GetTextureOffset>("GetTextureOffset")
        .Method<&Material::SetTextureOffset>("SetTextureOffset");
}

void ExportComponents(const Module& engine) {
    // The materials and sharedMaterials properties read through different getters, but writing
    // either one goes through SetSharedMaterials. The single-material pair differs: material and
    // sharedMaterial each have their own setter.
    engine.Class<Renderer, Behaviour>("Renderer")
        .Property<&Renderer::GetMaterial, &Renderer::SetMaterial>("material")
        .Property<&Renderer::Materials, &Renderer::SetSharedMaterials>("materials")
        .Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Property<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Property<&Renderer::GetBounds>("bounds")
        .Property<&Renderer::IsVisible>("isVisible")
        .Field<&Renderer::sortingOrder>("sortingOrder");

    // Reading allCameras calls AllCameras, which builds a new vector on each call, so a script
    // loop does better to keep the result than to read it again at every step. The rect field is
    // bound as data, whereas pixelRect, the pixel sizes and aspect have getters alone.
    engine.Class<Camera, Behaviour>("Camera")
        .StaticProperty<&Camera::Main>("main")
        .StaticProperty<&AllCameras>("allCameras")
        .Field<&Camera::orthographic>("orthographic")
        .Field<&Camera::orthographicSize>("orthographicSize")
        .Field<&Camera::fieldOfView>("fieldOfView")
        .Field<&Camera::nearClipPlane>("nearClipPlane")
        .Field<&Camera::farClipPlane>("farClipPlane")
        .Field<&Camera::depth>("depth")
        .Field<&Camera::clearFlags>("clearFlags")
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::cullingMask>("cullingMask")
        .Field<&Camera::rect>("rect")
        .Property<&Camera::PixelRect>("pixelRect")
        .Property<&Camera::PixelWidth>("pixelWidth")
        .Property<&Camera::PixelHeight>("pixelHeight")
        .Property<&Camera::Aspect>("aspect")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint")
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint")
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay")
        .Method<&Camera::ViewportPointToRay>("ViewportPointToRay");
}

void ExportSettings(const Module& engine) {
    using Quality = QualitySettings;
    // A Table is enough here because the bound members are static and no object is needed.
    // GetQualityLevel and SetQualityLevel are exposed as functions, the remaining settings as
    // properties; names has no setter.
    engine.Table("QualitySettings")
        .Static<&Quality::GetQualityLevel>("GetQualityLevel")
        .Static<&Quality::SetQualityLevel>("SetQualityLevel")
        .StaticProperty<&Quality::Names>("names")
        .StaticProperty<&Quality::AntiAliasing, &Quality::SetAntiAliasing>("antiAliasing")
        .StaticProperty<&Quality::MasterTextureLimit, &Quality::SetMasterTextureLimit>("masterTextureLimit")
        .StaticProperty<&Quality::BlendWeights, &Quality::SetBlendWeights>("blendWeights")
        .StaticProperty<&Quality::VSyncCount, &Quality::SetVSyncCount>("vSyncCount");

    // These bind static data members rather than getter and setter pairs, so the fog and ambient
    // values belong to the whole program and not to one camera or scene object.
    engine.Table("RenderSettings")
        .StaticField<&RenderSettings::ambientLight>("ambientLight")
        .StaticField<&RenderSettings::fog>("fog")
        .StaticField<&RenderSettings::fogColor>("fogColor")
        .StaticField<&RenderSettings::fogStartDistance>("fogStartDistance")
        .StaticField<&RenderSettings::fogEndDistance>("fogEndDistance");
}

const Exports kGraphics([](const ScriptModules& modules) {
    ExportTextures(modules.engine);
    ExportMaterial(modules.engine);
    ExportComponents(modules.engine);
    ExportSettings(modules.engine);
});

}  // namespace
}  // namespace Orvik
