/*
 * Indexes the sprite list by name on the first look-up, or in Awake if that runs earlier, and
 * answers from the index afterwards. The texture also serves as the sign that the atlas is in use:
 * after Dispose has cleared it, no index is built and look-ups give null.
 */
#include "orvik/ui/UIAtlas.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIAtlas> kAtlas;

void UIAtlas::Describe(Fields<UIAtlas>& fields) {
    fields.Base<ScriptComponent>()("atlas", &UIAtlas::atlas)("sprites", &UIAtlas::sprites);
}

Sprite* UIAtlas::GetSprite(const std::string& spriteName) {
    Sprite* sprite = GetSpriteInMap(spriteName);
    if (!sprite) Debugger::Warn(fmt::format("Sprite[{}] in Atlas[{}] is Null ", spriteName, Name()));
    return sprite;
}

Sprite* UIAtlas::GetSpriteInMap(const std::string& spriteName) {
    checkMapSprite();
    const auto found = mDicSpriteMap.find(spriteName);
    return found == mDicSpriteMap.end() ? nullptr : found->second.Get();
}

const std::string& UIAtlas::ShortName() {
    if (!mShortName.empty()) return mShortName;
    const size_t start = Name().rfind('_');
    if (start == std::string::npos) throw FormatError(fmt::format("The name of Atlas[{}] has no \"_\"", Name()));
    // The underscore stays in the result: in "ui_atlas_common" the last one is at index 8, which
    // leaves "_common".
    return mShortName = Name().substr(start);
}

void UIAtlas::Dispose() {
    mDicSpriteMap.clear();
    atlas = nullptr;
    sprites.clear();
}

void UIAtlas::checkMapSprite() {
    if (!mDicSpriteMap.empty() || !atlas) return;
    for (Sprite* sprite : sprites) {
        // Null sprites are skipped. A repeated name throws, as a name must lead to one sprite.
        if (!sprite || mDicSpriteMap.try_emplace(sprite->Name(), sprite).second) continue;
        throw FormatError(fmt::format("Atlas[{}] has two sprites named \"{}\"", Name(), sprite->Name()));
    }
}

}  // namespace Orvik
