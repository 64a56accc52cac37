#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/engine/assets/Asset.h"

namespace Engine {

// Which bundles a game has, and which others each of them refers to. Its file is a JSON table from every bundle's name
// to the list of its direct dependencies.
class AssetBundleManifest : public Asset {
public:
    using Dependencies = std::map<std::string, std::set<std::string>>;

    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    explicit AssetBundleManifest(Dependencies direct) : mDirect(std::move(direct)) {}

    // In name order.
    std::vector<std::string> GetAllAssetBundles() const;
    // The direct ones and theirs, nearest first, each once and never the bundle itself. Nothing for an unknown bundle.
    std::optional<std::vector<std::string>> GetAllDependencies(const std::string& bundle) const;

    // The file of a bundle that holds only this manifest.
    Bytes ToBundle() const;

private:
    Dependencies mDirect;
};

}  // namespace Engine
