/*
 * Keeps a record of each mesh renderer of an avatar, with the tag of its owner and the name of the
 * shader that it came with, and changes or restores materials through these records. OnAwake has
 * to run first, since it sets the controller and fills the list. Most setters then go through
 * ForEachMaterial, while RevertShader compares each material with its recorded name. Shader
 * changes and Display are also handed to the attached avatar, which repeats them on its own list.
 */
#include "orvik/world/avatar/AvatarRender.h"

#include <algorithm>

#include "orvik/core/Debugger.h"
#include "orvik/resources/ShaderTools.h"
#include "orvik/resources/TextureMgr.h"
#include "orvik/world/avatar/AvatarController.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/scene/InstanceID.h"

namespace Orvik {
namespace {

// No material gives an empty name. A material without a shader gives the diffuse character shader,
// so that a later lookup still has a name to search for.
std::string ShaderNameOf(const Material* material) {
    if (!material) return "";
    return material->GetShader() ? material->GetShader()->FullName() : "Orvik/Character/CharacterDiffuse";
}

void SetShaderIfFound(Material& material, Shader* shader) {
    if (shader) material.SetShader(shader);
}

}  // namespace

void AvatarRender::Describe(Fields<AvatarRender>& fields) {
    fields("DeafultTexture", &AvatarRender::DeafultTexture)("ListPresetTexture", &AvatarRender::ListPresetTexture);
    fields("PreferColor", &AvatarRender::PreferColor);
}

// Looks each material up anew from its renderer, and passes over records whose renderer is gone or
// has no material.
template <class Change>
void AvatarRender::ForEachMaterial(const Change& change) {
    for (const RenderData& record : mListRender) {
        if (Material* material = record.GetMaterial()) change(*material);
    }
}

// The controller is stored before InitRenderComponent, which reads the avatar object through it.
// Without a controller nothing is recorded.
void AvatarRender::OnAwake(AvatarController* controller) {
    if (!controller) return Debugger::Error("AvatarRender need AvatarController Component Instance");
    mController = controller;
    mAffterImageRender.AIColor = PreferColor;
    InitRenderComponent();
}

// Starts from an empty list, so a second run leaves no duplicates. The names are recorded before
// the shaders are swapped for the package's versions; both go by the same name, so RevertShader
// sees no difference between them.
void AvatarRender::InitRenderComponent() {
    const SceneObject& root = mController->AvatarObject();
    mListRender.clear();
    AddRender(root.GetComponentsInChildren<Renderer>(), InstanceID(root));
    mBodySkinned = root.GetComponentInChildren<SkinnedMeshRenderer>();
    // The shader package's version of a shader wins over the one that came with the avatar.
    ForEachMaterial([](Material& material) { SetShaderIfFound(material, ShaderTools::Find(ShaderNameOf(&material))); });
}

void AvatarRender::OnUpdate() {
    const Transform* model = mController ? mController->ModelTrans() : nullptr;
    if (model) mAffterImageRender.Update(mBodySkinned, model->Position());
}

// RevertShader reaches the attached avatar too, while the colour, light vector and texture are put
// back on this one alone. The light vector matters after a stay in UIModel, which sets the one for
// the interface.
void AvatarRender::Reset() {
    RevertShader();
    SetDarken(false);
    SetLightVector(LightVectorOnScene);
    SetDeafultTexture();
}

// The exact type is compared, so classes derived from the two renderers are turned away as well.
// The name is read from the shared material.
void AvatarRender::AddRender(Renderer* render, int tagID) {
    if (!render || (typeid(*render) != typeid(MeshRenderer) && typeid(*render) != typeid(SkinnedMeshRenderer))) return;
    mListRender.push_back({tagID, render, ShaderNameOf(render->SharedMaterial())});
}

void AvatarRender::AddRender(const std::vector<Handle<Renderer>>& renders, int tagID) {
    for (Renderer* render : renders) AddRender(render, tagID);
}

void AvatarRender::RemoveRender(const Renderer* render) {
    const auto found = std::ranges::find(mListRender, render, [](const RenderData& r) { return r.render.Get(); });
    if (found == mListRender.end()) return;
    found->RevertShader();
    mListRender.erase(found);
}

// The shaders are put back first, because the names needed for it are erased with the records.
void AvatarRender::RemoveRenderBaseID(int id) {
    for (const RenderData& record : mListRender) {
        if (record.tagID == id) record.RevertShader();
    }
    std::erase_if(mListRender, [id](const RenderData& record) { return record.tagID == id; });
}

Renderer* AvatarRender::GetMeshRender(const std::string& partName) const {
    for (const RenderData& record : mListRender) {
        if (record.render && record.render->Name() == partName) return record.render;
    }
    return nullptr;
}

// An unknown name returns before the attached avatar is asked, so neither of the two changes.
void AvatarRender::SetShader(const std::string& shaderName) {
    Shader* shader = ShaderTools::Find(shaderName);
    if (!shader) return;
    ForEachMaterial([&](Material& material) { material.SetShader(shader); });
    if (AvatarRender* attached = Attached()) attached->SetShader(shaderName);
}

// The variant is searched by the name of the shader that is on the material now, not by the
// recorded one.
void AvatarRender::SetTagShader(const std::string& tag) {
    ForEachMaterial([&](Material& material) {
        const Shader* shader = material.GetShader();
        if (shader) SetShaderIfFound(material, ShaderTools::FindWithType(shader->FullName(), tag));
    });
    if (AvatarRender* attached = Attached()) attached->SetTagShader(tag);
}

void AvatarRender::RevertShader() {
    for (const RenderData& record : mListRender) record.RevertShader();
    if (AvatarRender* attached = Attached()) attached->RevertShader();
}

// Does nothing while the material still has a shader of the recorded name, which spares the
// lookup. If the name is not found, the present shader stays.
void AvatarRender::RenderData::RevertShader() const {
    Material* material = GetMaterial();
    if (material && ShaderNameOf(material) != shader) SetShaderIfFound(*material, ShaderTools::Find(shader));
}

void AvatarRender::SetColor(Color color, const std::string& colorName) {
    ForEachMaterial([&](Material& material) { material.SetColor(colorName, color); });
}

void AvatarRender::SetBounceColor(Color color, float duration, const std::string& colorName) {
    SetBounceColor(color, Color::White(), duration, colorName);
}

void AvatarRender::SetBounceColor(Color target, Color source, float duration, const std::string& colorName) {
    // The routine runs on the controller, so an avatar that is inactive in the hierarchy gets no
    // flash.
    if (!mController || !mController->AvatarObject().IsActiveInHierarchy()) return;
    mController->StartRoutine(Bounce(this, target, source, duration, colorName));
}

// Takes the name by value, because a coroutine outlives the call that started it and a reference
// could dangle by the next frame. The Ref holds this object for as long as the routine runs.
Routine AvatarRender::Bounce(Ref<AvatarRender> self, Color target, Color source, float duration,
                             std::string colorName) {
    float elapsed = 0;
    do {
        elapsed += Time::DeltaTime();
        // A duration of zero or less gives 1 here, so there is no division by zero and the loop
        // runs once.
        const float progress = elapsed < duration ? elapsed / duration : 1;
        // The cosine is the weight of the target: near 1 at the start, about 0.71 at a quarter of
        // the duration, and 0 at half of it. From there on it is negative.
        self->SetColor(Lerp(source, target, std::cos(kPi * progress)), colorName);
        co_await NextFrame();
    } while (elapsed < duration);
    // Ends on exactly the source colour, whatever the last step of the loop has set.
    self->SetColor(source, colorName);
}

void AvatarRender::SetValue(float value, const std::string& strName) {
    ForEachMaterial([&](Material& material) { material.SetFloat(strName, value); });
}

void AvatarRender::SetVector(const std::string& name, Vector3 vector) {
    if (!name.empty()) ForEachMaterial([&](Material& material) { material.SetVector(name, {vector, 0}); });
}

void AvatarRender::SetRenderQueue(int value) {
    ForEachMaterial([&](Material& material) { material.SetQueue(value); });
}

// Materials that share a shader set the same limit on it again, which does no harm.
void AvatarRender::SetShaderLOD(int value) {
    ForEachMaterial([&](const Material& material) {
        if (Shader* shader = material.GetShader()) shader->SetMaximumLOD(value);
    });
}

// The search goes on after a match, so of several textures with one name the last stays.
void AvatarRender::SetPresetTexture(const std::string& textureName) {
    for (Texture2D* texture : ListPresetTexture) {
        if (texture && texture->Name() == textureName) SetMainTexture(texture);
    }
}

void AvatarRender::SetTexture(const std::string& textureName) {
    SetMainTexture(TextureMgr::GetInstance().LoadTexture(textureName));
}

// The setters for the default, the preset and the loaded texture all end here, so this one test
// covers a texture that is null or already destroyed.
void AvatarRender::SetMainTexture(Texture* texture) {
    if (Runtime::IsAlive(texture)) ForEachMaterial([&](Material& material) { material.SetMainTexture(texture); });
}

void AvatarRender::Display(bool param) {
    for (const RenderData& record : mListRender) {
        if (record.render) record.render->SetEnabled(param);
    }
    if (AvatarRender* attached = Attached()) attached->Display(param);
}

SceneObject* AvatarRender::CreateModel(const std::string& name, const std::string& shader, Color color,
                                       const std::string& defaultAnimation) const {
    const SceneObject* model = mController ? mController->ModelObject() : nullptr;
    if (!model) return nullptr;
    SceneObject& copy = model->Instantiate();
    copy.SetName(name);
    copy.transform().SetPosition(model->transform().Position());
    copy.transform().SetRotation(model->transform().Rotation());
    // The world scale becomes the local one, so that the scale of the model's parents is kept. The
    // sizes agree as long as the copy has no scaled parent itself.
    copy.transform().SetLocalScale(model->transform().LossyScale());

    for (Renderer* render : copy.GetComponentsInChildren<Renderer>()) {
        Material* material = render->GetMaterial();
        if (!material) continue;
        if (!shader.empty()) SetShaderIfFound(*material, ShaderTools::Find(shader));
        material->SetMainColor(color);
    }
    auto* animator = copy.GetComponent<Animator>();
    if (animator && !defaultAnimation.empty()) animator->Play(defaultAnimation);
    return &copy;
}

// Null when nothing is attached. The callers run the same method on the result, which asks its own
// Attached in turn, so a change can pass down a chain of avatars.
AvatarRender* AvatarRender::Attached() const {
    // A script may point any part at any avatar; only the avatar's own passes calls on, or they could go round.
    const bool isOwn = mController && &mController->Render() == this;
    const AvatarController* attached = isOwn ? mController->AttachedController() : nullptr;
    return attached ? &attached->Render() : nullptr;
}

}  // namespace Orvik
