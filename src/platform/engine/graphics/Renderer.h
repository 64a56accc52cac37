#pragma once

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/scene/Behaviour.h"

namespace Engine {

// A component that cameras draw while it is enabled. Its materials are shared with whoever else uses them, until
// somebody asks for its own: then they are replaced by copies. Without any it draws with a default material.
class Renderer : public Behaviour, public DrawSource {
public:
    static void Describe(Fields<Renderer>& fields);

    // The first material, or null.
    Material* SharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials.front().Get(); }
    void SetSharedMaterial(Material* material);
    const std::vector<Ref<Material>>& SharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { mMaterials = std::move(materials); }

    // The renderer's own, which can be changed without touching any other object.
    Material* GetMaterial() { return mMaterials.empty() ? nullptr : OwnMaterial(0); }
    const std::vector<Ref<Material>>& Materials();
    // Takes `material` as its own, without a copy.
    void SetMaterial(Material* material);

    // In the world.
    virtual Bounds GetBounds() = 0;
    // Whether a camera has it in view now. The same whether or not pictures are drawn.
    bool IsVisible();

    int sortingOrder = 0;

protected:
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }

    // Called for each camera that has the renderer in view.
    virtual void AddVisibleDraws(DrawList& list) = 0;
    virtual std::string_view DefaultShader() const { return ShaderName::kLit; }
    // Each sub-mesh with its material. The last material, or the last sub-mesh, serves for what is left over.
    void AddMesh(DrawList& list, const Mesh& mesh, const Matrix& transform, const Texture* texture = nullptr) const;

private:
    void AddDraws(DrawList& list) final;
    Material* OwnMaterial(size_t index);

    std::vector<Ref<Material>> mMaterials;
    std::vector<Handle<Material>> mOwnMaterials;
    Vector3 mCenter;
};

}  // namespace Engine
