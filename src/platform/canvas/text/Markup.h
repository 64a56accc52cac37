#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/graphics/Color32.h"
#include "platform/engine/graphics/Font.h"

namespace Engine::UI {

struct TextStyle {
    float size = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color32 color;
};

// One 16-bit unit of a text, with the style that the tags around it give.
struct StyledCharacter {
    // Hidden are the characters of a tag, and the second half of a character beyond U+FFFF.
    enum class Kind { Plain, Hidden, Placeholder };

    Kind kind = Kind::Plain;
    char32_t character = 0;
    TextStyle style;
    // Of a placeholder, in font sizes.
    float width = 0;
};

// The tags of rich text:
//
//     <b>bold</b>  <i>italic</i>  <size=30>large</size>  <color=#ff8000>orange</color>  <color=red>red</color>
//     <quad=anything width=1.5/>    room for a picture, at the tag's first character
//
// A tag that is never closed holds to the end. Whatever is not a tag, or closes none, is shown as it is written.
class Markup {
public:
    // Of a longer text, only the start is read.
    static constexpr size_t kMaxCharacters = 16384;

    // In time proportional to the text's length. A tag's alpha is multiplied by that of `style`.
    void Read(std::string_view text, const TextStyle& style, bool richText);
    const std::vector<StyledCharacter>& Characters() const { return mCharacters; }

private:
    size_t ReadTag(std::string_view text);
    bool Apply(std::string_view tag);
    void Add(StyledCharacter::Kind kind, char32_t character);

    std::vector<StyledCharacter> mCharacters;
    // The first of each is the text's own.
    std::vector<float> mSizes;
    std::vector<Color32> mColors;
    int mBold = 0;
    int mItalic = 0;
    FontStyle mOwnStyle = FontStyle::Normal;
};

}  // namespace Engine::UI
