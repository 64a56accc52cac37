/*
 * Turns a fixed list of files into assets on demand and caches each in its entry. A request picks
 * entries by name, loads them one after another and returns the first asset or part that passes
 * the test. While a file loads, its references come back to the same shelf, so loads nest; a flag
 * on the entry keeps them from going round in circles. The shelves also stand in a common list,
 * through which unused assets are released.
 */
#include "platform/engine/assets/AssetShelf.h"

#include <algorithm>

#include "platform/engine/assets/ZipArchive.h"
#include "platform/runtime/Files.h"

namespace Engine {
namespace {

// Plain pointers, so that the list keeps no shelf alive; constructor and destructor keep it in
// step.
auto& shelves = *new std::vector<AssetShelf*>;
auto& builtin = *new Ref<AssetShelf>;

Ref<Asset> Choose(Asset& whole, std::string_view partName, const AssetTest& accepts) {
    if (partName.empty() && (!accepts || accepts(whole))) return &whole;
    for (const Ref<Asset>& part : whole.Parts()) {
        if ((partName.empty() || part->Name() == partName) && (!accepts || accepts(*part))) return part;
    }
    return nullptr;
}

}  // namespace

bool AssetShelf::Entry::IsCalled(std::string_view wanted) const {
    // The path "ui/hero.object.json" answers to "hero" and "ui/hero". Without a slash, rfind gives
    // npos, which wraps to 0 when 1 is added.
    return wanted == name || wanted == std::string_view(path).substr(0, path.rfind('/') + 1 + name.size());
}

AssetShelf::AssetShelf(std::string label, const std::vector<std::string>& paths, Reader read, AssetFinder elsewhere)
    : mLabel(std::move(label)), mRead(std::move(read)), mElsewhere(std::move(elsewhere)) {
    for (const std::string& path : paths) {
        // Files without a loader are left out here, so Loaded can call the loader without a null
        // check.
        if (AssetKind::LoaderFor(path)) mEntries.push_back({path, AssetKind::NameOf(path)});
    }
    // Of the files that share a name, a template is the one meant, before the picture or sound that it uses.
    std::ranges::stable_partition(mEntries, [](const Entry& entry) { return entry.path.ends_with(".object.json"); });
    shelves.push_back(this);
}

AssetShelf::~AssetShelf() {
    std::erase(shelves, this);
}

Ref<AssetShelf> AssetShelf::OfFolder(const std::string& folder, AssetFinder elsewhere) {
    const Reader read = [folder](const std::string& path) { return Files::ReadAll(folder + "/" + path); };
    return New<AssetShelf>(folder + "/", Files::ListTree(folder), read, std::move(elsewhere));
}

Ref<AssetShelf> AssetShelf::OfArchive(const Ref<ZipArchive>& archive, AssetFinder elsewhere) {
    const Reader read = [archive](const std::string& path) { return archive->Read(path); };
    return New<AssetShelf>(archive->Name() + "/", archive->Paths(), read, std::move(elsewhere));
}

Ref<Asset> AssetShelf::Load(std::string_view name, const AssetTest& accepts) {
    const size_t hash = name.find('#');
    const std::string_view partName = hash == name.npos ? "" : name.substr(hash + 1);
    for (Entry& entry : mEntries) {
        // A file that is being loaded cannot be what it refers to itself, however indirectly.
        if (entry.loading || !entry.IsCalled(name.substr(0, hash))) continue;
        if (Ref<Asset> found = Choose(Loaded(entry), partName, accepts)) return found;
    }
    return nullptr;
}

bool AssetShelf::Contains(std::string_view name) const {
    return std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.IsCalled(name); });
}

std::vector<std::string> AssetShelf::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(mEntries.size());
    for (const Entry& entry : mEntries) paths.push_back(entry.path);
    return paths;
}

Asset& AssetShelf::LoadFile(std::string_view path) {
    const auto entry = std::ranges::find(mEntries, path, &Entry::path);
    if (entry == mEntries.end()) throw MissingAssetError(std::string(path));
    return Loaded(*entry);
}

void AssetShelf::UnloadAll() {
    for (Entry& entry : mEntries) {
        // The entry is emptied first, so the next request reads the file anew.
        if (const Ref<Asset> asset = std::exchange(entry.asset, {})) asset->Unload();
    }
}

void AssetShelf::UnloadUnused() {
    // Letting go of a material may leave its texture unused.
    for (bool released = true; std::exchange(released, false);) {
        // The copy's references keep the shelves alive, and the sequence steady, while assets are
        // let go.
        for (const Ref<AssetShelf>& shelf : std::vector<Ref<AssetShelf>>(shelves.begin(), shelves.end())) {
            for (Entry& entry : shelf->mEntries) {
                // A count of 1 is the entry's own reference. A texture visited before its material
                // still counts 2, and goes in the next pass.
                if (!entry.asset || entry.asset->RefCount() > 1) continue;
                entry.asset = nullptr;
                released = true;
            }
        }
    }
}

// Nested loads may run while `entry` is in use; the reference stays good because the list of
// entries does not change after the constructor.
Asset& AssetShelf::Loaded(Entry& entry) {
    // An asset that was unloaded elsewhere is no longer alive, and is read again.
    if (Runtime::IsAlive(entry.asset)) return *entry.asset;
    const AssetFile file{mLabel + entry.path, entry.name, mRead(entry.path), {this, &AssetShelf::FindReference}};
    entry.loading = true;
    try {
        entry.asset = AssetKind::LoaderFor(entry.path)(file);
    } catch (const std::exception&) {
        // Without this, one failed load would hide the entry from every later search.
        entry.loading = false;
        throw;
    }
    entry.loading = false;
    if (entry.asset->Name().empty()) entry.asset->SetName(entry.name);
    return *entry.asset;
}

Ref<Asset> AssetShelf::FindReference(const std::string& name, const AssetTest& accepts) {
    if (Ref<Asset> own = Load(name, accepts)) return own;
    if (!mElsewhere) throw MissingAssetError(name);
    return mElsewhere(name, accepts);
}

void BuiltinResources::Mount(Ref<AssetShelf> shelf) {
    builtin = std::move(shelf);
}

void BuiltinResources::MountArchive(const std::string& path) {
    Mount(AssetShelf::OfArchive(New<ZipArchive>(path)));
}

Ref<Asset> BuiltinResources::Load(std::string_view path, const AssetTest& accepts) {
    return builtin ? builtin->Load(path, accepts) : nullptr;
}

}  // namespace Engine
