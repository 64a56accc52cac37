/*
 * Exposes the picture widgets to scripts: sprites, animated sprites, textures and an effect
 * component. One function binds the sprite family, another the texture widget, and the kPictures
 * lambda calls both before binding UIEffect itself. Where a C++ method is overloaded, Pick names
 * the parameter types of the version to bind; where a trailing argument may be left out, a small
 * wrapper fills it in.
 */
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/ui/widgets/UIAnimatedSprite.h"
#include "orvik/ui/widgets/UIEffect.h"
#include "orvik/ui/widgets/UITexture.h"

namespace Orvik {
namespace {

void FillFromTo(UISprite& sprite, float from, float to, float duration, std::optional<bool> ingoreTimeScale) {
    sprite.SmoothFillAmount(from, to, duration, ingoreTimeScale.value_or(false));
}

void ExportSprites(const Module& orvik) {
    TintableWidget<UISprite, UI::Image>(orvik, "UISprite")
        .Field<&UISprite::autoNativeSize>("autoNativeSize")
        .Field<&UISprite::autoRevert>("autoRevert")
        .Method<Pick<const std::string&>(&UISprite::SetSprite)>("SetSprite")
        .Method<&UISprite::Refresh>("Refresh")
        .Method<&UISprite::OnReset>("OnReset")
        .Method<Pick<float, float>(&UISprite::SmoothFillAmount)>("SmoothFillAmount")
        .Method<&FillFromTo>("SmoothFillAmount")
        .Method<&UISprite::StopSmoothFillAmount>("StopSmoothFillAmount");

    using Animated = UIAnimatedSprite;
    // Names UISprite as its base, so the sprite members bound above need no repeating here.
    orvik.Class<Animated, UISprite>("UIAnimatedSprite")
        .Field<&Animated::Active>("Active")
        .Field<&Animated::animatedModeType>("animatedModeType")
        .Field<&Animated::IgnoreTimeScale>("IgnoreTimeScale")
        .Field<&Animated::IsPlayOnActive>("IsPlayOnActive")
        .Field<&Animated::Interval>("Interval")
        .Field<&Animated::Delay>("Delay")
        .Field<&Animated::UsePrefixInit>("UsePrefixInit")
        .Property<&Animated::SpriteSet>("SpriteSet")
        .Method<&Animated::Play>("Play")
        .Method<&Animated::PlayWithCallback>("PlayWithCallback")
        .Method<&Animated::Stop>("Stop")
        .Method<&Animated::Dispose>("Dispose");
}

// SetTexture is bound only in its string form. Clear goes through a lambda because a member
// pointer carries no default arguments; leaving out alphaZero means false.
void ExportTexture(const Module& orvik) {
    TintableWidget<UITexture, UI::RawImage>(orvik, "UITexture")
        .Field<&UITexture::UseUVVelocity>("UseUVVelocity")
        .Field<&UITexture::IngoreTimeScale>("IngoreTimeScale")
        .Field<&UITexture::UVVelocity>("UVVelocity")
        .Field<&UITexture::autoNativeSize>("autoNativeSize")
        .Method<Pick<const std::string&>(&UITexture::SetTexture)>("SetTexture")
        .Method<&UITexture::SetLocalTexture>("SetLocalTexture")
        .Method<&UITexture::SetWebTexture>("SetWebTexture")
        .Method<&UITexture::SetWebTextureWithCallback>("SetWebTextureWithCallback")
        .Method("Clear", [](UITexture& self, std::optional<bool> alphaZero) { self.Clear(alphaZero.value_or(false)); })
        .Method<&UITexture::SetRect>("SetRect");
}

const Exports kPictures([](const ScriptModules& modules) {
    ExportSprites(modules.orvik);
    ExportTexture(modules.orvik);
    Widget<UIEffect, ScriptComponent>(modules.orvik, "UIEffect")
        .Field<&UIEffect::playOnAcitve>("playOnAcitve")
        .Method<&UIEffect::Play>("Play")
        .Method<&UIEffect::Stop>("Stop");
});

}  // namespace
}  // namespace Orvik
