/*
 * Reads a manifest from JSON, works out which bundles another one needs, and writes the table back
 * as a zip archive with one entry.
 */
#include "platform/engine/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Data.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/runtime/Text.h"

namespace Engine {
namespace {

constexpr std::string_view kSuffix = ".manifest.json";

const AssetKind kManifestKind(kSuffix, [](const AssetFile& file) -> Ref<Asset> {
    const Data table = Data::Parse(file.Text(), file.path);
    AssetBundleManifest::Dependencies direct;
    for (const Data& bundle : table.Members()) {
        // This makes an entry even for an empty list, so a bundle without dependencies is still a
        // known one.
        std::set<std::string>& needs = direct[bundle.Key()];
        for (const Data& needed : bundle.Items()) needs.insert(needed.Text());
    }
    return New<AssetBundleManifest>(std::move(direct));
});

}  // namespace

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(mDirect.size());
    for (const auto& [name, needs] : mDirect) names.push_back(name);
    return names;
}

std::optional<std::vector<std::string>> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    if (!mDirect.contains(bundle)) return std::nullopt;
    std::vector<std::string> reached{bundle};
    std::set<std::string> seen{bundle};
    // The list grows while it is walked, which gives breadth-first order: if A needs B and C, and
    // B needs D, it becomes A, B, C, D. The set of seen names ends cycles.
    for (size_t i = 0; i < reached.size(); ++i) {
        const auto listed = mDirect.find(reached[i]);
        // A dependency without a row of its own stays in the result, but leads no further.
        if (listed == mDirect.end()) continue;
        for (const std::string& needed : listed->second) {
            if (seen.insert(needed).second) reached.push_back(needed);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

Bytes AssetBundleManifest::ToBundle() const {
    const std::string path = std::string(kAssetName).append(kSuffix);
    return ZipArchive::Write({{path, Text::ToBytes(nlohmann::json(mDirect).dump(1))}});
}

}  // namespace Engine
