// Bakes every "name.navigation.json" into "name.navmesh.json".

#include "platform/engine/navigation/NavMeshBaker.h"
#include "platform/engine/scene/Fields.h"
#include "tool/PackBundles.h"

namespace Orvik {
namespace {

using namespace Engine;

constexpr std::string_view kWritten = ".navigation.json";
constexpr std::string_view kBaked = ".navmesh.json";

std::string Bake(const Data& recipe, const AssetFinder& assets) {
    NavMeshBaker baker;
    // A value that the recipe leaves out keeps the baker's default.
    baker.agentRadius = recipe.Get("agentRadius", baker.agentRadius);
    baker.agentHeight = recipe.Get("agentHeight", baker.agentHeight);
    baker.stepHeight = recipe.Get("stepHeight", baker.stepHeight);
    baker.maxSlope = recipe.Get("maxSlope", baker.maxSlope);
    baker.cellSize = recipe.Get("cellSize", baker.cellSize);
    References references(assets);
    const SceneObject* level = references.Resolve<SceneObject>(recipe["level"]);
    if (!level) recipe["level"].Fail("expected a model or a template");
    // Must follow every read, or it would reject a key that is in use; a misspelt one fails here
    // instead of being ignored.
    recipe.RejectUnread();
    try {
        return baker.Bake(*level).ToJson();
    } catch (const FormatError& error) {
        // Raised again through the recipe, which was parsed with the path of its file.
        recipe.Fail(error.what());
    }
}

const BundleStep kBakeNavigation([](BundleSource& bundle, const AssetFinder& assets) {
    // Collected first, because the loop below removes and adds entries of the map that this one
    // walks.
    std::vector<std::string> recipes;
    for (const auto& [path, content] : bundle.files) {
        if (path.ends_with(kWritten)) recipes.push_back(path);
    }
    for (const std::string& path : recipes) {
        // Taken out of the bundle, so the recipe itself is not shipped.
        const Bytes text = std::move(bundle.files.extract(path).mapped());
        const std::string baked =
            Bake(Data::Parse(std::string(text.begin(), text.end()), bundle.origin + path), assets);
        // For example, maps/town.navigation.json becomes maps/town.navmesh.json; content already
        // under that name is overwritten.
        bundle.files[path.substr(0, path.size() - kWritten.size()).append(kBaked)].assign(baked.begin(), baked.end());
    }
});

}  // namespace
}  // namespace Orvik
