#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvik {

// What a label understands on top of the toolkit's rich text:
//
//     {face@smile}                   a sprite in the line; it is stored as <quad=face@smile width=1.5/>
//     <u=E_SHOP v=12>a link</u>      a tap on it sends the key and the value; links do not nest
//
// Texts come from other players, so each of these is one pass, whatever the text. Places count 16-bit units, as the
// text generator's quads do.
class LabelMarkup {
public:
    struct Link {
        std::string e;
        std::string v;
        int idx = 0;
        int length = 0;
    };
    struct SpriteTag {
        std::string spriteName;
        int idx = 0;
    };

    // Braces without an "@" between them stay.
    static std::string WrapSprites(std::string_view text, float width);
    // Every link gives way to its text. `links` gets their places in the result.
    static std::string StripLinks(std::string_view text, std::vector<Link>* links = nullptr);
    static std::vector<SpriteTag> FindSprites(std::string_view text);
};

}  // namespace Orvik
