#pragma once

#include "orvik/world/avatar/AffterImageRender.h"
#include "platform/engine/graphics/Texture2D.h"

namespace Orvik {

class AvatarController;

// Changes the look of a whole avatar, widgets included, and changes it back. It works on each renderer's own first
// material, so no other object is touched. An attached avatar follows the changes of shader and Display, and no others.
class AvatarRender : public Object {
public:
    // The direction of the light that the character shaders read.
    static inline Vector3 LightVectorOnScene{-0.3f, -0.3f, -0.9f};
    static inline Vector3 LightVectorOnUI{0.2f, -0.1f, 0.7f};

    static void Describe(Fields<AvatarRender>& fields);

    // Records the avatar's active renderers.
    void OnAwake(AvatarController* controller);
    void OnUpdate();
    void OnRefresh() {}
    // Leaves the trail as it is.
    void Reset();
    void Release() { mListRender.clear(); }

    // Only mesh and skinned mesh renderers are recorded. One that is removed gets its shader back.
    void AddRender(Renderer* render, int tagID);
    void AddRender(const std::vector<Handle<Renderer>>& renders, int tagID);
    void RemoveRender(const Renderer* render);
    void RemoveRenderBaseID(int id);
    Renderer* GetMeshRender(const std::string& partName) const;

    // A shader that is not found changes nothing.
    void SetShader(const std::string& shaderName);
    // Each shader's variant under that tag, where it has one.
    void SetTagShader(const std::string& tag);
    void RevertShader();
    void SetGrey(bool value) { value ? SetShader("Orvik/Character/CharacterGrey") : RevertShader(); }
    void SetTransparent(bool value) { value ? SetTagShader("Transparent") : RevertShader(); }
    void SetTransparent(bool value, const std::string& shaderName) { value ? SetShader(shaderName) : RevertShader(); }

    void SetColor(Color color, const std::string& colorName);
    void SetDarken(bool value) { SetColor(value ? Color{0.4f, 0.4f, 0.4f} : Color::White(), "_Color"); }
    // Flashes `target`, which ebbs to `source` in half the duration.
    void SetBounceColor(Color target, Color source, float duration, const std::string& colorName);
    void SetBounceColor(Color color, float duration, const std::string& colorName);
    void SetValue(float value, const std::string& strName);
    void SetVector(const std::string& name, Vector3 vector);
    void SetLightVector(Vector3 vector) { SetVector("_LightVector", vector); }
    void SetRenderQueue(int value);
    // This one is the shader's setting, and reaches whatever uses it.
    void SetShaderLOD(int value);

    // A texture that is not there changes nothing.
    void SetDeafultTexture() { SetMainTexture(DeafultTexture); }
    void SetPresetTexture(const std::string& textureName);
    void SetTexture(const std::string& textureName);

    void Display(bool param);
    void DisplayEffect(bool /*value*/) {}
    void DisplayAffterImage(bool value) { mAffterImageRender.Display(value); }
    void DrawAffterImage(float life) { mAffterImageRender.Add(mBodySkinned, life); }

    // A copy of the model where it stands, for the caller to destroy. An empty shader or animation changes nothing.
    SceneObject* CreateModel(const std::string& name, const std::string& shader, Color color,
                             const std::string& defaultAnimation) const;

    Ref<Texture> DeafultTexture;
    std::vector<Ref<Texture2D>> ListPresetTexture;
    // Of the after-images.
    Color PreferColor{0, 0.5f, 1};
    // Only the scripts read it.
    std::string SourceShaderName;

private:
    struct RenderData {
        Material* GetMaterial() const { return render ? render->GetMaterial() : nullptr; }
        void RevertShader() const;

        // The instance id of the avatar or of the widget.
        int tagID = 0;
        Handle<Renderer> render;
        std::string shader;
    };

    void InitRenderComponent();
    void SetMainTexture(Texture* texture);
    static Routine Bounce(Ref<AvatarRender> self, Color target, Color source, float duration, std::string colorName);
    AvatarRender* Attached() const;
    template <class Change>
    void ForEachMaterial(const Change& change);

    Handle<AvatarController> mController;
    std::vector<RenderData> mListRender;
    Handle<SkinnedMeshRenderer> mBodySkinned;
    AffterImageRender mAffterImageRender;
};

}  // namespace Orvik
