/*
 * Keeps a table from file name suffixes to loader functions, and ends an asset together with its
 * parts.
 */
#include "platform/engine/assets/Asset.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string_view, AssetKind::Loader>& Loaders() {
    // Made on first use, since kinds may register while static objects are still being set up.
    static auto& loaders = *new std::map<std::string_view, AssetKind::Loader>;
    return loaders;
}

std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void Asset::Unload() {
    if (!IsAlive()) return;
    const Ref<Asset> self = this;
    const std::vector<Ref<Asset>> parts = Parts();
    // Expiring comes before the parts, so that a part that leads back here returns at once.
    Expire();
    for (const Ref<Asset>& part : parts) part->Unload();
    OnUnload();
}

AssetKind::AssetKind(std::string_view suffix, Loader loader) {
    Loaders()[suffix] = loader;
}

AssetKind::Loader AssetKind::LoaderFor(std::string_view path) {
    // For "ui/hero.object.json" the name is "hero" and the suffix looked up is ".object.json".
    const auto found = Loaders().find(FileName(path).substr(NameOf(path).size()));
    return found == Loaders().end() ? nullptr : found->second;
}

std::string AssetKind::NameOf(std::string_view path) {
    const std::string_view name = FileName(path);
    return std::string(name.substr(0, name.find('.')));
}

}  // namespace Engine
