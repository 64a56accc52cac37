#pragma once

#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/scene/Routine.h"

namespace Engine {

using AssetCallback = Delegate<void(Asset* asset)>;

// A zip file of assets. It stays loaded, whoever holds it, until it is unloaded.
//
// A reference in one of its files is looked for in the bundle itself, in the other loaded bundles and in the built-in
// resources. Where none has it, the field stays empty and a warning is logged. Nothing here throws: a cut or garbled
// bundle or asset is a logged error, and gives null.
class AssetBundle : public Object {
public:
    // Null, and no error, when there is no such file.
    static Ref<AssetBundle> LoadFromFile(const std::string& path);
    // `name` is for messages.
    static Ref<AssetBundle> LoadFromMemory(Bytes content, const std::string& name = "bundle");

    explicit AssetBundle(const Ref<ZipArchive>& archive);

    // As AssetShelf::Load.
    Ref<Asset> LoadAsset(std::string_view name, const AssetTest& accepts = {});
    template <std::derived_from<Asset> T>
    Ref<T> LoadAsset(std::string_view name) {
        return As<T>(LoadAsset(name, OfKind<T>()));
    }
    // Reads the asset in a later frame.
    Routine LoadAssetAsync(std::string name, AssetCallback loaded);

    // The assets that were loaded from the bundle either end with it, or live for as long as they are referred to.
    void Unload(bool withLoadedAssets);

    // In all loaded bundles, then in the built-in resources. A broken file throws.
    static Ref<Asset> FindAnywhere(const std::string& name, const AssetTest& accepts);

private:
    Ref<AssetShelf> mShelf;
};

}  // namespace Engine
