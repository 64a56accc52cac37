#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Engine {

// Something loaded or made that the scene uses: a texture, a mesh, a sound, a template. Counted; made by New.
class Asset : public Object {
public:
    explicit Asset(std::string name = {}) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    // Ends the asset although it is still referred to. A Ref stays valid, but IsAlive is false and the content gone.
    void Unload();

    // What whoever asks for the asset by name gets: a template stands for its root object.
    virtual Object& Content() { return *this; }
    // The further assets that came out of the same file: a model's meshes and clips, an atlas's sprites.
    virtual std::vector<Ref<Asset>> Parts() const { return {}; }

    std::string ToString() const override { return mName + " (" + TypeName() + ")"; }

private:
    virtual void OnUnload() {}

    std::string mName;
};

// Says whether an asset is of the kind wanted; an empty one takes any.
using AssetTest = Delegate<bool(Asset&)>;

template <class T>
AssetTest OfKind() {
    return [](Asset& asset) { return As<T>(&asset) != nullptr; };
}

// Finds what a file's `{"asset": name}` refers to. Where there is no such asset, it either throws MissingAssetError,
// which fails the file that refers to it, or excuses it by returning null.
using AssetFinder = Delegate<Ref<Asset>(const std::string& name, const AssetTest& accepts)>;

class MissingAssetError : public Error {
public:
    explicit MissingAssetError(const std::string& name) : Error("there is no asset \"" + name + "\" of that kind") {}
};

struct AssetFile {
    // For messages.
    std::string path;
    // The file's name up to its first dot.
    std::string name;
    Bytes bytes;
    AssetFinder references;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
    // Runs `step`, and turns what it throws into a FormatError that names the file.
    template <class Step>
    auto Blame(Step&& step) const {
        try {
            return step();
        } catch (const Error& error) {
            throw FormatError(path + ": " + error.what());
        }
    }
};

// Ties a file name's suffix, from its first dot on, to its loader. Define one beside the asset's class. A loader
// throws a FormatError that names the file when it cannot use the bytes.
class AssetKind {
public:
    using Loader = Ref<Asset> (*)(const AssetFile& file);

    AssetKind(std::string_view suffix, Loader loader);

    // Null for a file of no known kind.
    static Loader LoaderFor(std::string_view path);
    static std::string NameOf(std::string_view path);
};

}  // namespace Engine
