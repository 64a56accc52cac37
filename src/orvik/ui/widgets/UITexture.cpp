/*
 * Shows a texture from the cache, a file or the web, and holds it in TextureMgr while it is in
 * use. The loading methods all end in setRawTexture, which gives up the old hold and takes the new
 * one. A web texture arrives later through callbackDynamicTexture, which also answers the waiting
 * callback.
 */
#include "orvik/ui/widgets/UITexture.h"

#include "orvik/resources/TextureMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

constexpr Color kTransparent = Color::White().WithAlpha(0);

}  // namespace

const RegisterComponents<UITexture> kUITexture;

void UITexture::Describe(Fields<UITexture>& fields) {
    fields.Base<Tintable>()("UseUVVelocity", &UITexture::UseUVVelocity)("UVVelocity", &UITexture::UVVelocity);
    fields("IngoreTimeScale", &UITexture::IngoreTimeScale)("autoNativeSize", &UITexture::autoNativeSize);
}

void UITexture::SetValue(const Value& value) {
    SetTexture(value.If<std::string>() ? value.ToString() : "");
}

void UITexture::SetTexture(const std::string& textureName) {
    setRawTexture(textureName.empty() ? nullptr : TextureMgr::GetInstance().LoadTexture(textureName));
}

void UITexture::SetLocalTexture(const std::string& textureFile) {
    setRawTexture(TextureMgr::GetInstance().LoadLocalTexture(textureFile));
}

void UITexture::SetWebTextureWithCallback(const std::string& url, DelegateBoolMethod callback) {
    if (url.empty()) return Clear(true);
    SetColor(kTransparent);
    // Stored before the request, so that it is in place even if the answer comes at once.
    mWebTextureCallback = std::move(callback);
    TextureMgr::GetInstance().LoadTextureFromCacheOrDownload(url, {this, &UITexture::callbackDynamicTexture});
}

void UITexture::Clear(bool alphaZero) {
    if (alphaZero) SetColor(kTransparent);
    setRawTexture(nullptr);
}

void UITexture::Update() {
    if (!UseUVVelocity) return;
    const Vector2 shift = UVVelocity * (IngoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    const Rect uv = UvRect();
    // Only the origin moves: a velocity of 0.5 over a frame of 0.02 seconds shifts it by 0.01.
    SetRect(uv.x + shift.x, uv.y + shift.y, uv.width, uv.height);
}

void UITexture::setRawTexture(Texture* texture2d) {
    // Releasing a texture that stays on show could drop its last hold. Null goes on, so that
    // clearing gives up the hold.
    if (texture2d && texture2d == GetTexture()) return;
    ReleaseTexture();
    SetTexture(texture2d);
    if (!texture2d) return;
    mRetainedName = texture2d->Name();
    TextureMgr::GetInstance().RetainTexture(mRetainedName);
    if (autoNativeSize) SetNativeSize();
}

void UITexture::callbackDynamicTexture(Texture* tex2d) {
    // A failure leaves the colour transparent; a success replaces any earlier tint with white.
    if (tex2d) {
        SetColor(Color::White());
        tex2d->SetFilterMode(FilterMode::Bilinear);
    }
    setRawTexture(tex2d);
    // Scripts read true as "the download failed".
    std::exchange(mWebTextureCallback, {}).CallIfSet(tex2d == nullptr);
}

void UITexture::ReleaseTexture() {
    // The name is emptied as it is handed over, so the destructor releases nothing a second time
    // after OnDestroy.
    if (!mRetainedName.empty()) TextureMgr::GetInstance().ReleaseTexture(std::exchange(mRetainedName, {}));
}

}  // namespace Orvik
