/*
 * Reads the game's folder and the default data folder as one source. A file of the game hides the
 * default of the same path, and a bundle of the game replaces the whole default bundle of its
 * name, with no mixing of their files. Settings are the exception: Ini joins both texts, defaults
 * first.
 */
#include "tool/PackSource.h"

#include <fmt/core.h>

#include "orvik/core/ConfigFile.h"
#include "platform/engine/assets/Asset.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {

using namespace Engine;

namespace {

FileTree ReadTree(const std::string& folder) {
    FileTree tree;
    if (!Files::FolderExists(folder)) return tree;
    for (const std::string& path : Files::ListTree(folder)) {
        // Leaves out hidden files and what lies in hidden folders: .git/x and a/.b are skipped,
        // a.b is kept.
        if (!Text::Contains("/" + path, "/.")) tree[path] = Files::ReadAll(Files::Join(folder, path));
    }
    return tree;
}

// Loose files that share a name share a bundle, as do the variants of an effect: "efx_fire@small" is in "efx_fire".
std::string BundleOf(const std::string& path) {
    if (const size_t slash = path.find('/'); slash != path.npos) return path.substr(0, slash);
    const std::string name = AssetKind::NameOf(path);
    return name.starts_with("efx_") ? name.substr(0, name.find('@')) : name;
}

std::map<std::string, BundleSource> ReadBundles(const std::string& root) {
    const std::string origin = Files::Join(root, "bundles") + "/";
    std::map<std::string, BundleSource> bundles;
    for (auto& [path, content] : ReadTree(origin)) {
        const std::string name = BundleOf(path);
        // The first file makes the bundle and later ones join it; the path stays whole, folder
        // included.
        bundles.try_emplace(name, BundleSource{name, origin}).first->second.files[path] = std::move(content);
    }
    return bundles;
}

}  // namespace

std::optional<Bytes> PackSource::File(const std::string& name) const {
    for (const std::string& path : {Files::Join(mGame, name), Files::Join(mData, name)}) {
        if (Files::Exists(path)) return Files::ReadAll(path);
    }
    return std::nullopt;
}

std::string PackSource::Ini(const std::string& name) const {
    std::string text;
    std::vector<std::string> faults;
    for (const std::string& path : {Files::Join(mData, name), Files::Join(mGame, name)}) {
        if (!Files::Exists(path)) continue;
        const std::string file = Files::ReadText(path);
        // Checked before joining, so the line numbers are those of the file at fault, and both
        // files are gone through before these faults are thrown.
        for (const auto& [number, reason] : ConfigFile::UnreadableLines(file)) {
            faults.push_back(fmt::format("{}:{}: {}", path, number, reason));
        }
        // The nameless section keeps one file's last section from running on into the next.
        text += file + "\n[]\n";
    }
    if (!faults.empty()) throw FormatError(Text::Join(faults, "\n"));
    return text;
}

FileTree PackSource::Tree(const std::string& folder) const {
    FileTree tree = ReadTree(Files::Join(mGame, folder));
    // merge keeps entries that are already there, so the game's files must be read first.
    tree.merge(ReadTree(Files::Join(mData, folder)));
    return tree;
}

std::vector<BundleSource> PackSource::Bundles() const {
    auto named = ReadBundles(mGame);
    named.merge(ReadBundles(mData));
    std::vector<BundleSource> bundles;
    bundles.reserve(named.size());
    // The map yields them sorted by name, whatever order the files were found in.
    for (auto& [name, bundle] : named) bundles.push_back(std::move(bundle));
    return bundles;
}

std::string PackSource::PathOf(const std::string& name) const {
    return Files::Join(mGame, name);
}

}  // namespace Orvik
