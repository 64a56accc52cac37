#pragma once

#include "platform/canvas/UIBehaviour.h"
#include "platform/canvas/graphics/ColorFade.h"
#include "platform/canvas/graphics/MeshBuilder.h"
#include "platform/engine/graphics/Material.h"

namespace Engine::UI {

class Canvas;

// Something that a canvas draws in its object's rectangle; one to an object. A subclass fills the mesh, and marks it
// when it would come out differently. The material and the texture are asked for at each picture, and need no marking.
class Graphic : public UIBehaviour {
public:
    ~Graphic() override;

    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { ChangeMesh(mColor, color); }
    // Null stands for the default of the graphic's kind.
    Material* GetMaterial() const { return mMaterial; }
    void SetMaterial(Material* material) { mMaterial = material; }
    // Whether touches stop at its rectangle.
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { mRaycastTarget = isTarget; }

    // These fade a second colour, which the mesh is multiplied by as it is drawn; the graphic's own stays. On a graphic
    // that is not active, or without a duration, the fade is over at once.
    void CrossFadeColor(Color color, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color FadeColor() const { return mFade.Current(); }
    // A third, by which a control shows its state without disturbing those fades. In unscaled time.
    void CrossFadeStateTint(Color tint, float duration) { StartFade(mStateTint, tint, duration, true); }
    Color DrawnTint() const { return mFade.Current() * mStateTint.Current(); }

    // Null while it is under none.
    Canvas* GetCanvas() const;
    // Sizes the rectangle to the picture's pixels, if there is a picture.
    virtual void SetNativeSize() {}

    // Has the mesh built again before the frame is drawn.
    virtual void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty();

    // Null draws plain colour.
    virtual Texture* MainTexture() const { return nullptr; }
    const Material& DrawnMaterial() const { return Runtime::IsAlive(mMaterial) ? *mMaterial : DefaultMaterial(); }
    virtual bool Maskable() const { return false; }
    virtual bool SnapsToPixels() const { return false; }
    // As last built.
    const MeshBuilder& Geometry() const { return mGeometry; }
    bool IsVisible() const { return !mGeometry.IsEmpty() && DrawnTint().a > 0; }
    // Changes with the geometry and the tint. No two graphics ever have the same.
    uint64_t Revision() const { return mRevision; }

    // For CanvasUpdate.
    static void AdvanceFades();
    static void RebuildMarked();

protected:
    // `mesh` comes empty. This one covers the rectangle.
    virtual void OnPopulateMesh(MeshBuilder& mesh);
    virtual void UpdateGeometry();
    virtual const Material& DefaultMaterial() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override;

    void ResizeTo(Vector2 size);
    template <class T>
    void ChangeMesh(T& field, std::type_identity_t<T> value) {
        if (std::exchange(field, value) != value) SetVerticesDirty();
    }
    template <class T>
    void ChangeMeshAndLayout(T& field, std::type_identity_t<T> value) {
        if (std::exchange(field, value) != value) SetAllDirty();
    }

private:
    void StartFade(ColorFade& fade, Color goal, float duration, bool ignoreTimeScale);
    void Revise();

    Color mColor = Color::White();
    Ref<Material> mMaterial;
    bool mRaycastTarget = true;

    MeshBuilder mGeometry;
    ColorFade mFade;
    ColorFade mStateTint;
    uint64_t mRevision = 0;
    bool mMarked = false;
    bool mFading = false;
};

// A graphic that a RectMask cuts.
class MaskableGraphic : public Graphic {
public:
    static void Describe(Fields<MaskableGraphic>& fields);

    bool Maskable() const override { return mMaskable; }
    void SetMaskable(bool maskable);

private:
    bool mMaskable = true;
};

}  // namespace Engine::UI
