#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/engine/graphics/Sprite.h"

namespace Engine::UI {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

inline EnumNames<ImageType> NamesOf(ImageType) {
    return {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
}

inline EnumNames<FillMethod> NamesOf(FillMethod) {
    using enum FillMethod;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial360", Radial360}};
}

// A sprite, or without one a plain colour: stretched, sliced so that its border keeps its size, or filled in part.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    static void Describe(Fields<Image>& fields);

    // Null also once the sprite has been unloaded.
    Sprite* GetSprite() const { return Runtime::IsAlive(mSprite) ? mSprite.Get() : nullptr; }
    void SetSprite(Sprite* sprite) { ChangeMeshAndLayout(mSprite, sprite); }
    // Templates call it "imageType".
    ImageType Type() const { return mType; }
    void SetType(ImageType type) { ChangeMeshAndLayout(mType, type); }
    bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool preserve) { ChangeMesh(mPreserveAspect, preserve); }

    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { ChangeMesh(mFillAmount, Clamp01(amount)); }
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod method) { ChangeMesh(mFillMethod, method); }
    // Where the filling starts. Horizontal: left, right. Vertical: bottom, top. Radial: bottom, right, top, left.
    int FillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin) { ChangeMesh(mFillOrigin, origin); }
    bool FillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool clockwise) { ChangeMesh(mFillClockwise, clockwise); }

    void SetNativeSize() override;
    Texture* MainTexture() const override;
    LayoutSizes Measure(int axis) override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    Rect DrawnRect() const;
    void AddSliced(MeshBuilder& mesh, const Sprite& sprite) const;
    void AddBar(MeshBuilder& mesh, const Rect& rect, const Rect& uv) const;
    void AddSector(MeshBuilder& mesh, const Rect& rect, const Rect& uv) const;

    Ref<Sprite> mSprite;
    ImageType mType = ImageType::Simple;
    bool mPreserveAspect = false;
    float mFillAmount = 1;
    FillMethod mFillMethod = FillMethod::Horizontal;
    int mFillOrigin = 0;
    bool mFillClockwise = true;
};

}  // namespace Engine::UI
