#pragma once

#include "platform/engine/assets/Asset.h"

namespace Engine {

class ZipArchive;

// A set of files that become assets when they are first asked for, and then stay loaded: what a bundle holds, or the
// built-in resources.
class AssetShelf : public Object {
public:
    using Reader = Delegate<Bytes(const std::string& path)>;

    // `label` goes before a path in messages. References are looked for on the shelf itself, then through `elsewhere`;
    // without that, a reference to anything else is an error.
    AssetShelf(std::string label, const std::vector<std::string>& paths, Reader read, AssetFinder elsewhere = {});
    ~AssetShelf() override;

    // Every file below a folder.
    static Ref<AssetShelf> OfFolder(const std::string& folder, AssetFinder elsewhere = {});
    static Ref<AssetShelf> OfArchive(const Ref<ZipArchive>& archive, AssetFinder elsewhere = {});

    // `name` is an asset's name, or its path without the suffix. Where the file's own asset is not accepted, the first
    // accepted of its parts is taken; "hero#run" names a part. Null when there is none; a broken file throws.
    Ref<Asset> Load(std::string_view name, const AssetTest& accepts = {});
    bool Contains(std::string_view name) const;
    std::vector<std::string> Paths() const;
    // The asset of one of those paths.
    Asset& LoadFile(std::string_view path);

    // Unloads what was loaded from this shelf, referred to or not.
    void UnloadAll();
    // On every shelf, lets go of the assets that nothing else refers to.
    static void UnloadUnused();

private:
    struct Entry {
        std::string path;
        std::string name;
        Ref<Asset> asset;
        bool loading = false;

        bool IsCalled(std::string_view wanted) const;
    };

    Asset& Loaded(Entry& entry);
    Ref<Asset> FindReference(const std::string& name, const AssetTest& accepts);

    std::string mLabel;
    std::vector<Entry> mEntries;
    Reader mRead;
    AssetFinder mElsewhere;
};

// What came with the application itself: the first scene, the default shaders, the system's own screens.
class BuiltinResources {
public:
    static void Mount(Ref<AssetShelf> shelf);
    // A packed application's "builtin" file. Throws when it cannot be read.
    static void MountArchive(const std::string& path);

    // As AssetShelf::Load; null while nothing is mounted.
    static Ref<Asset> Load(std::string_view path, const AssetTest& accepts = {});
    template <std::derived_from<Asset> T>
    static Ref<T> Load(std::string_view path) {
        return As<T>(Load(path, OfKind<T>()));
    }
};

}  // namespace Engine
