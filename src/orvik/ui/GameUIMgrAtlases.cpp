/*
 * Keeps atlases in a cache under their lower-case names and pairs each entry with one reference on
 * its bundle. GetAtla takes that reference once a load has succeeded and DestroyAtla gives it
 * back, so the two must stay balanced. A look-up by whole sprite name works out the atlas from the
 * text before '@' and then goes through the same cache.
 */
#include <fmt/core.h>

#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/AtlasFolder.h"
#include "orvik/ui/GameUIMgr.h"
#include "platform/runtime/Text.h"

namespace Orvik {

UIAtlas* GameUIMgr::GetAtla(const std::string& atlaName) {
    const std::string name = Text::Lower(atlaName);
    const auto cached = mDicAtlaSets.find(name);
    if (cached != mDicAtlaSets.end() && cached->second) return cached->second;
    // An entry whose atlas has died still counts on its bundle. Dropping it first keeps the count
    // at one per entry.
    DestroyAtla(name);

    const Held<UIAtlas> atlas = ResourceMgr::GetInstance().LoadObjectImageComponent<UIAtlas>(name);
    if (!atlas) {
        Debugger::Warn(fmt::format("This UIAlta[ {} ] you want to load is Null", name));
        return nullptr;
    }
    AssetBundleMgr::GetInstance().RetainRefCount(ResourceMgr::GetInstance().GetBundleName(name));
    return mDicAtlaSets[name] = atlas;
}

void GameUIMgr::DestroyAtla(const std::string& atlaName) {
    // The entry leaves the map before the unload, but its key lives on in the extracted node for
    // the bundle name below.
    const auto entry = mDicAtlaSets.extract(Text::Lower(atlaName));
    if (!entry) return;
    // The whole template goes, so that a bundle which is still loaded reads a fresh one for the next user.
    if (UIAtlas* atlas = entry.mapped()) Require(As<Asset>(atlas->Keeper())).Unload();
    AssetBundleMgr::GetInstance().RelaseRefCount(ResourceMgr::GetInstance().GetBundleName(entry.key()));
}

void GameUIMgr::ClearAtla() {
    while (!mDicAtlaSets.empty()) DestroyAtla(mDicAtlaSets.begin()->first);
}

Sprite* GameUIMgr::GetSprite(const std::string& spriteName) {
    UIAtlas* atlas = AtlasOf(spriteName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

Sprite* GameUIMgr::GetSprite(const std::string& atlaName, const std::string& spriteName) {
    UIAtlas* atlas = GetAtla(atlaName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::optional<std::vector<Ref<Sprite>>> GameUIMgr::GetAnimateSqueueSprites(const std::string& prefixSpriteName) {
    UIAtlas* atlas = AtlasOf(prefixSpriteName);
    if (!atlas) return std::nullopt;
    std::vector<Ref<Sprite>> frames;
    // Numbers start at 1, so sprites run1, run2 and run4 give two frames. The silent look-up is
    // used because the last miss is expected.
    while (Sprite* frame = atlas->GetSpriteInMap(prefixSpriteName + std::to_string(frames.size() + 1))) {
        frames.emplace_back(frame);
    }
    return frames;
}

UIAtlas* GameUIMgr::AtlasOf(const std::string& spriteName) {
    const size_t end = spriteName.find('@');
    return end == std::string::npos ? nullptr : GetAtla(std::string(AtlasFolder::kPrefix) + spriteName.substr(0, end));
}

}  // namespace Orvik
