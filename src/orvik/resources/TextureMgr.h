#pragma once

#include <map>

#include "orvik/core/GameMain.h"
#include "orvik/core/OrderedMap.h"
#include "platform/engine/graphics/Texture2D.h"

namespace Orvik {

using DelegateTextureLoaded = Delegate<void(Texture* texture)>;

// Keeps textures by name: from bundles, from files and from the web. Users retain and release them by name, and a
// sweep forgets those that nobody holds; a forgotten texture lives on for whoever still has a Ref to it.
//
// What cannot be read or decoded is a logged error and gives null, and is neither cached nor stored. Main thread only.
class TextureMgr : public Object, public IManager, public IRunable {
public:
    static TextureMgr& GetInstance();

    Ref<Texture> LoadTexture(const std::string& textureName);
    // Calls back at once for a cached texture, and never when the bundle cannot be loaded.
    void LoadTextureAsync(const std::string& textureName, const DelegateTextureLoaded& callback);
    // Decodes the file anew. It is named, and cached unless that name is taken, without its extension.
    Ref<Texture> LoadLocalTexture(const std::string& filePath);
    // Names the texture and caches it unless the name is taken. The picture brings its own size and format, so
    // `size` and `texFormat` change nothing.
    Ref<Texture> serializeImageFormBytes(const Bytes& bytes, const std::string& texName, int size = 512,
                                         TextureFormat texFormat = TextureFormat::RGB24);

    // A web image's key is its file name without the extension. It is fetched once and then kept in the texture
    // folder; only that fetch calls back later, and an empty key not at all. A stored file is decoded as a local file,
    // so "a.b.png" is fetched as "a.b" and read back as "a".
    void LoadTextureFromCacheOrDownload(const std::string& url, const DelegateTextureLoaded& methodCallback);
    // Serves a key from a bundle or from the texture folder, under another name, and never from the web.
    void AddMapWebToLocal(const std::string& key, const std::string& value) { mDicMapWebTextureToLocal[key] = value; }
    void RemoveMapWebToLocal(const std::string& key) { mDicMapWebTextureToLocal.erase(key); }

    // Both ignore a name that is not cached. A count never falls below 0.
    void RetainTexture(const std::string& name);
    void ReleaseTexture(const std::string& name);
    void ClearUeslessTexture();
    // Forgets the retained ones too.
    void Clear();

    void OnStart() override;
    void Run(float deltaTime, float unscaleDeltaTime) override;
    std::string ToString() const override;

    // Seconds of unscaled time between two sweeps.
    float TimeReleaseUselessTexture = 30;

private:
    struct TextureObject {
        Ref<Texture> texture;
        int refcount = 0;
    };

    Texture* Cached(const std::string& name);
    Ref<Texture> Cache(const std::string& name, Ref<Texture> texture);
    Ref<Texture> LoadMapped(const std::string& localName);

    Routine ILoadTextureFormWeb(std::string url, std::string file);
    Ref<Texture> Store(const Bytes& bytes, const std::string& url, const std::string& file);
    // A web picture's file, as a local one.
    Ref<Texture> LoadStored(const std::string& url, const std::string& file);
    // Does nothing for a key that nobody waits for.
    void InvokeWebTextureRequestCallback(const std::string& key, Texture* texture);

    float mCurrentReleaseTime = 0;
    OrderedMap<std::string, TextureObject> mDicDynamicTexture;
    std::map<std::string, std::vector<DelegateTextureLoaded>> mDicWebTextureRequeset;
    std::map<std::string, std::string> mDicMapWebTextureToLocal;
};

}  // namespace Orvik
