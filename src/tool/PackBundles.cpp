/*
 * Turns bundles into archives plus a manifest, and checks them by loading every file. PackBundles
 * mounts the built-in shelf, runs the registered steps, and then loads everything through a
 * Library, whose shelves look for foreign assets in one another. Those lookups record the
 * dependencies, so the manifest can be written only after all loading. Faults gathers errors along
 * the way and throws them together before any archive is made.
 */
#include "tool/PackBundles.h"

#include <fmt/core.h>

#include "orvik/resources/AssetBundleMgr.h"
#include "platform/engine/assets/AssetBundleManifest.h"
#include "platform/engine/assets/AssetShelf.h"
#include "platform/runtime/Text.h"

namespace Orvik {

using namespace Engine;

namespace {

// Steps register from constructors of globals in other files, whose order is not fixed; a static
// inside the function exists as soon as the first one calls.
std::vector<BundleStep::Work>& Steps() {
    static std::vector<BundleStep::Work> steps;
    return steps;
}

// Each once: a broken file also fails everything that refers to it.
class Faults {
public:
    template <class Work>
    void Collect(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            if (std::ranges::find(mLines, error.what()) == mLines.end()) mLines.emplace_back(error.what());
        }
    }

    void ThrowIfAny() const {
        if (!mLines.empty()) throw FormatError(Text::Join(mLines, "\n"));
    }

private:
    std::vector<std::string> mLines;
};

Ref<AssetShelf> ShelfOf(const std::string& origin, FileTree files, AssetFinder elsewhere = {}) {
    std::vector<std::string> paths;
    // Listed before the tree is moved into the reader, which then owns the content.
    for (const auto& [path, content] : files) paths.push_back(path);
    AssetShelf::Reader read = [files = std::move(files)](const std::string& path) { return files.at(path); };
    return New<AssetShelf>(origin, paths, std::move(read), std::move(elsewhere));
}

void LoadEveryFile(AssetShelf& shelf, const std::string& origin, const FileTree& files, Faults& faults) {
    for (const auto& file : files) {
        faults.Collect([&, &path = file.first] {
            if (!AssetKind::LoaderFor(path)) throw FormatError(origin + path + ": no kind of asset has this suffix");
            shelf.LoadFile(path);
        });
    }
}

// All bundles as if they were loaded at once. It notes which of them refer to which.
class Library : public Object {
public:
    explicit Library(const std::vector<BundleSource>& bundles) {
        for (const BundleSource& bundle : bundles) {
            const std::string name = AssetBundleMgr::ManifestName(bundle.name);
            // Gives a bundle without references an entry too.
            mDependencies[name] = {};
            mShelves[name] = ShelfOf(bundle.origin, bundle.files, FinderFor(name));
        }
    }

    AssetShelf& Shelf(const BundleSource& bundle) { return *mShelves.at(AssetBundleMgr::ManifestName(bundle.name)); }
    const AssetBundleManifest::Dependencies& Dependencies() const { return mDependencies; }

    // As the bundle's own files would find it.
    AssetFinder AssetsOf(const BundleSource& bundle) {
        const AssetFinder elsewhere = FinderFor(AssetBundleMgr::ManifestName(bundle.name));
        return [elsewhere, shelf = Ref<AssetShelf>(&Shelf(bundle))](const std::string& name, const AssetTest& accepts) {
            const Ref<Asset> own = shelf->Load(name, accepts);
            // The bundle's own files come first, so an asset found there records no dependency.
            return own ? own : elsewhere(name, accepts);
        };
    }

private:
    AssetFinder FinderFor(const std::string& user) {
        // The user's name travels along, so Find knows whose dependency to record.
        return {this, [user](Library& self, const std::string& name, const AssetTest& accepts) {
                    return self.Find(user, name, accepts);
                }};
    }

    Ref<Asset> Find(const std::string& user, const std::string& name, const AssetTest& accepts) {
        Ref<Asset> found;
        std::string holder;
        // Goes on after a hit to catch a second holder. If bundle a asks for sky and only b holds
        // it, a gets b as a dependency; if only the built-in shelf holds it, none is recorded.
        for (const auto& [bundle, shelf] : mShelves) {
            const Ref<Asset> candidate = shelf->Load(name, accepts);
            if (!candidate) continue;
            // In the game, the one that happened to be loaded first would win.
            if (found) throw Error(fmt::format("both {} and {} hold \"{}\"", holder, bundle, name));
            found = candidate;
            holder = bundle;
        }
        if (found) mDependencies[user].insert(holder);
        if (!found) found = BuiltinResources::Load(name, accepts);
        if (!found) throw MissingAssetError(name);
        return found;
    }

    std::map<std::string, Ref<AssetShelf>> mShelves;
    AssetBundleManifest::Dependencies mDependencies;
};

void RunSteps(std::vector<BundleSource>& bundles, Faults& faults) {
    // Holds copies of the files, so a step finds the assets as written even after an earlier step
    // has changed the bundle.
    Library asWritten(bundles);
    for (BundleSource& bundle : bundles) {
        // Collected one by one: a failing step stops neither the next one nor the other bundles.
        for (const BundleStep::Work step : Steps()) faults.Collect([&] { step(bundle, asWritten.AssetsOf(bundle)); });
    }
}

}  // namespace

BundleStep::BundleStep(Work work) {
    Steps().push_back(work);
}

FileTree PackBundles(std::vector<BundleSource> bundles, const FileTree& builtin) {
    Faults faults;
    const Ref<AssetShelf> builtinShelf = ShelfOf("builtin/", builtin);
    // Mounted before the steps, because their lookups may fall back on it.
    BuiltinResources::Mount(builtinShelf);
    LoadEveryFile(*builtinShelf, "builtin/", builtin, faults);

    RunSteps(bundles, faults);
    // Built anew from what the steps left; what a step looked up in the first library adds nothing
    // to the manifest.
    Library library(bundles);
    for (const BundleSource& bundle : bundles)
        LoadEveryFile(library.Shelf(bundle), bundle.origin, bundle.files, faults);
    faults.ThrowIfAny();

    // Not compressed: a small change then makes a small patch, and the archives that carry them compress anyway.
    FileTree root{{AssetBundleMgr::kManifestBundle, AssetBundleManifest(library.Dependencies()).ToBundle()}};
    for (const BundleSource& bundle : bundles) {
        root[AssetBundleMgr::ManifestName(bundle.name)] = ZipArchive::Write(bundle.files);
    }
    return root;
}

}  // namespace Orvik
