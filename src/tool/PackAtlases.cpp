/*
 * Registers, when the program starts, a step that replaces the files of atlas bundles with what
 * AtlasFolder::Pack makes of them.
 */
#include "orvik/ui/AtlasFolder.h"
#include "tool/PackBundles.h"

namespace Orvik {
namespace {

const BundleStep kAtlases([](BundleSource& bundle, const Engine::AssetFinder& /*assets*/) {
    if (bundle.name.starts_with(AtlasFolder::kPrefix))
        bundle.files = AtlasFolder::Pack(bundle.name, bundle.files, bundle.origin);
});

}  // namespace
}  // namespace Orvik
