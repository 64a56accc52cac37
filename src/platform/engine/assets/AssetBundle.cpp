/*
 * Opens zip archives as bundles, keeps the open ones in one list, and searches that list for
 * references between them. Each bundle hands its work to a shelf, which reads and caches the
 * assets. Opening a bundle or loading from it logs errors and gives null, while the search across
 * bundles lets them through to the caller.
 */
#include "platform/engine/assets/AssetBundle.h"

#include <fmt/core.h>

#include "platform/engine/Log.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/runtime/Files.h"

namespace Engine {
namespace {

auto& loadedBundles = *new std::vector<Ref<AssetBundle>>;

template <class... Source>
Ref<AssetBundle> Open(Source&&... source) {
    try {
        return loadedBundles.emplace_back(New<AssetBundle>(New<ZipArchive>(std::forward<Source>(source)...)));
    } catch (const Error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

AssetFinder ReferencesOf(const std::string& bundleName) {
    return [bundleName](const std::string& name, const AssetTest& accepts) {
        Ref<Asset> found = AssetBundle::FindAnywhere(name, accepts);
        if (!found) Log::Warning(fmt::format("{} refers to \"{}\", which no loaded bundle holds", bundleName, name));
        return found;
    };
}

// The arguments are taken by value because they must outlive the wait. If the bundle is unloaded
// meanwhile, its shelf is gone and the callback gets null.
Routine LoadLater(Ref<AssetBundle> bundle, std::string name, AssetCallback loaded) {
    co_await NextFrame();
    loaded.CallIfSet(bundle->LoadAsset(name));
}

}  // namespace

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    return Files::Exists(path) ? Open(path) : nullptr;
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(Bytes content, const std::string& name) {
    return Open(name, std::move(content));
}

AssetBundle::AssetBundle(const Ref<ZipArchive>& archive)
    : mShelf(AssetShelf::OfArchive(archive, ReferencesOf(archive->Name()))) {}

Ref<Asset> AssetBundle::LoadAsset(std::string_view name, const AssetTest& accepts) {
    try {
        return mShelf ? mShelf->Load(name, accepts) : nullptr;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

Routine AssetBundle::LoadAssetAsync(std::string name, AssetCallback loaded) {
    return LoadLater(this, std::move(name), std::move(loaded));
}

void AssetBundle::Unload(bool withLoadedAssets) {
    if (!IsAlive()) return;
    // Erasing the list's entry may drop the last other reference, so this one keeps the object
    // alive to the end.
    const Ref<AssetBundle> self = this;
    Expire();
    std::erase(loadedBundles, this);
    const Ref<AssetShelf> shelf = std::exchange(mShelf, {});
    if (withLoadedAssets) shelf->UnloadAll();
}

Ref<Asset> AssetBundle::FindAnywhere(const std::string& name, const AssetTest& accepts) {
    // By index: a template's components may load further bundles as they are read.
    for (size_t i = 0; i < loadedBundles.size(); ++i) {
        // Holds the shelf itself, so that it outlives a change to the list while its files are
        // read. The bundle loaded earliest wins when several have the name.
        const Ref<AssetShelf> shelf = loadedBundles[i]->mShelf;
        if (Ref<Asset> found = shelf->Load(name, accepts)) return found;
    }
    return BuiltinResources::Load(name, accepts);
}

}  // namespace Engine
