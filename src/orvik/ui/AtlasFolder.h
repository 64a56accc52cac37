#pragma once

#include "platform/engine/assets/ZipArchive.h"

namespace Orvik {

// An atlas as authors write it: a folder "ui_atlas_<word>" of pictures, in which "icon.png" is the sprite
// "<word>@icon". An optional "borders.json" gives the parts that keep their size when a sprite is sliced, in pixels
// from the left, bottom, right and top: {"panel": [12, 12, 12, 12]}.
class AtlasFolder {
public:
    static constexpr std::string_view kPrefix = "ui_atlas_";

    // The files of the atlas's bundle: one sheet, a sprite for each picture, and the template with the UIAtlas. Other
    // files stay as they are. A fault is a FormatError that names the file, with `origin` before its path.
    static Engine::FileTree Pack(const std::string& atlasName, const Engine::FileTree& files,
                                 const std::string& origin = {});
};

}  // namespace Orvik
