#pragma once

#include "orvik/ui/widgets/Tintable.h"
#include "platform/canvas/graphics/RawImage.h"

namespace Orvik {

// A whole texture: from a bundle, a file or the web. It keeps the one that it shows in TextureMgr's cache. Whatever
// cannot be loaded leaves it without a texture.
class UITexture : public Tintable<UI::RawImage> {
public:
    static void Describe(Fields<UITexture>& fields);
    // One that never woke gets no OnDestroy.
    ~UITexture() override { ReleaseTexture(); }

    // A texture's name; anything else clears it.
    void SetValue(const Value& value) override;
    using RawImage::SetTexture;
    void SetTexture(const std::string& textureName);
    void SetLocalTexture(const std::string& textureFile);
    // It is transparent until the picture is there. The callback gets true for a failure, and replaces one that is
    // still waiting.
    void SetWebTextureWithCallback(const std::string& url, DelegateBoolMethod callback);
    void SetWebTexture(const std::string& url) { SetWebTextureWithCallback(url, {}); }
    void Clear(bool alphaZero = false);

    void SetRect(float x, float y, float w, float h) { SetUvRect({x, y, w, h}); }

    // Scrolls the picture, by that many of its widths and heights a second.
    bool UseUVVelocity = false;
    Vector2 UVVelocity;
    bool IngoreTimeScale = true;
    bool autoNativeSize = false;

protected:
    void OnDestroy() override { setRawTexture(nullptr); }

private:
    void Update() override;
    void setRawTexture(Texture* texture2d);
    void callbackDynamicTexture(Texture* tex2d);
    void ReleaseTexture();

    // Not simply the shown texture's name: the toolkit's own setter goes past the cache.
    std::string mRetainedName;
    DelegateBoolMethod mWebTextureCallback;
};

}  // namespace Orvik
