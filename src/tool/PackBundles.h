#pragma once

#include "platform/engine/assets/Asset.h"
#include "tool/PackSource.h"

namespace Orvik {

// Work that turns what authors write into what the game loads, before the assets are checked: it may add, change and
// take away files of the bundle that it is shown, and throws for a fault. `assets` finds them as they were written,
// in all bundles. Define one at namespace scope in a Pack*.cpp file of its own; no step may count on another.
class BundleStep {
public:
    using Work = void (*)(BundleSource& bundle, const Engine::AssetFinder& assets);

    explicit BundleStep(Work work);
};

// The content of the bundle root: every bundle at its place, and the manifest with the dependencies that their
// references make. Every asset is loaded, those of `builtin` too; all faults found are one Error, a line each.
Engine::FileTree PackBundles(std::vector<BundleSource> bundles, const Engine::FileTree& builtin);

}  // namespace Orvik
