#pragma once

#include <unordered_map>

#include "orvik/core/Delegates.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

// The sprites of one texture, by name. It is read in place in its template, and never instantiated.
class UIAtlas : public ScriptComponent {
public:
    static void Describe(Fields<UIAtlas>& fields);

    // Null, with a warning, when there is none of that name.
    Sprite* GetSprite(const std::string& spriteName);
    Sprite* operator[](const std::string& spriteName) { return GetSprite(spriteName); }
    // The same without the warning.
    Sprite* GetSpriteInMap(const std::string& spriteName);
    // Asks the index as it is, which is empty until the first look-up.
    bool CheckSprite(const std::string& spriteName) const { return mDicSpriteMap.contains(spriteName); }

    // "_common" for "ui_atlas_common". Worked out once.
    const std::string& ShortName();
    void Dispose();

    Ref<Texture> atlas;
    std::vector<Ref<Sprite>> sprites;

private:
    void Awake() override { checkMapSprite(); }
    void checkMapSprite();

    std::unordered_map<std::string, Ref<Sprite>> mDicSpriteMap;
    std::string mShortName;
};

}  // namespace Orvik
