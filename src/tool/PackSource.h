#pragma once

#include <optional>

#include "platform/engine/assets/ZipArchive.h"

namespace Orvik {

// What becomes one bundle.
struct BundleSource {
    std::string name;
    // The bundles/ folder that it lies in, with a slash at its end. The files' paths start there.
    std::string origin;
    Engine::FileTree files;
};

// A game's folder laid over the defaults. Files and folders whose names start with a dot are not seen.
class PackSource {
public:
    PackSource(std::string game, std::string data) : mGame(std::move(game)), mData(std::move(data)) {}

    // The game's, else the default one.
    std::optional<Runtime::Bytes> File(const std::string& name) const;
    // An INI file's text: the default keys, then the game's, which count over them. A line that the game would pass
    // over, blank lines and comments aside, is refused with its file and number.
    std::string Ini(const std::string& name) const;
    // File by file.
    Engine::FileTree Tree(const std::string& folder) const;
    // In name order. A game's bundle replaces the whole default one of its name.
    std::vector<BundleSource> Bundles() const;

    // For messages.
    std::string PathOf(const std::string& name) const;

private:
    std::string mGame;
    std::string mData;
};

}  // namespace Orvik
