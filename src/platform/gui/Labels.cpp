#include <imgui.h>

#include <algorithm>
#include <bit>
#include <span>

#include "platform/canvas/text/Markup.h"
#include "platform/gui/Pass.h"
#include "platform/runtime/Text.h"

namespace Gui {
namespace {

using Engine::UI::StyledCharacter;

constexpr float kPadding = 4;

struct Look {
    bool hasTags;
    bool hasFace;
};

// Sets characters from a corner on, and draws those that can be seen. Lines break between words: blanks part them,
// and a character of Chinese and the scripts like it is a word of its own, since those set no blanks and break
// between any two characters.
class Pen {
public:
    Pen(Vector2 corner, float width) : mCorner(corner), mWidth(width) {}

    // A word that does not fit behind what the line holds starts the next, unless it is wider than a whole line: that
    // one breaks where it must. Blanks never break a line; those past its end hang there unseen. The characters of
    // tags take no room, so a tag inside a word leaves it whole.
    void WriteLine(std::span<const StyledCharacter> letters) {
        for (auto word = letters.begin(); word != letters.end();) {
            const auto end = StandsAlone(*word) ? word + 1 : std::find_if(word, letters.end(), &StandsAlone);
            float advance = 0;
            for (auto letter = word; letter != end; ++letter) advance += AdvanceOf(*letter);
            if (!IsBlank(*word) && Overflows(advance) && advance <= mWidth) NewLine();
            for (; word != end; ++word) Write(*word);
        }
        NewLine();
    }

    float Height() const { return std::max(mAt.y, ImGui::GetFontSize()); }

private:
    static bool IsBlank(const StyledCharacter& letter) { return letter.character == ' '; }
    static bool StandsAlone(const StyledCharacter& letter) { return IsBlank(letter) || letter.character >= 0x2E80; }
    static ImWchar CodeOf(const StyledCharacter& letter) {
        return letter.character > 0xFFFF ? ImGui::GetFont()->FallbackChar : static_cast<ImWchar>(letter.character);
    }
    static float AdvanceOf(const StyledCharacter& letter) {
        return letter.kind == StyledCharacter::Kind::Plain ? ImGui::GetFont()->GetCharAdvance(CodeOf(letter)) : 0;
    }

    bool Overflows(float advance) const { return mAt.x > 0 && mAt.x + advance > mWidth; }
    void NewLine() { mAt = {0, mAt.y + ImGui::GetFontSize()}; }

    void Write(const StyledCharacter& letter) {
        if (letter.kind != StyledCharacter::Kind::Plain) return;
        const ImFont& font = *ImGui::GetFont();
        const ImWchar code = CodeOf(letter);
        const float advance = font.GetCharAdvance(code);
        if (!IsBlank(letter) && Overflows(advance)) NewLine();

        const Vector2 place = glm::floor(mCorner + mAt);
        if (ImGui::IsRectVisible({place.x, place.y}, {place.x + advance, place.y + font.FontSize})) {
            font.RenderChar(ImGui::GetWindowDrawList(), font.FontSize, {place.x, place.y},
                            std::bit_cast<ImU32>(letter.style.color), code);
        }
        mAt.x += advance;
    }

    const Vector2 mCorner;
    const float mWidth;
    Vector2 mAt;
};

// Gives the height that the text took.
float Write(Pen pen, std::string_view text, Color color, bool hasTags) {
    Engine::UI::Markup markup;
    // Only a line feed breaks a line: the trackers' texts put carriage returns before their lines, and CR LF is one
    // break.
    for (const std::string& line : Runtime::Text::Lines(Runtime::Text::Replace(text, "\r", ""))) {
        markup.Read(line, {.color = color}, hasTags);
        pen.WriteLine(markup.Characters());
    }
    return pen.Height();
}

void Show(std::string_view text, float width, Look look) {
    Pass& pass = Pass::Current();
    pass.NextControl();
    if (width <= 0) width = ImGui::GetContentRegionAvail().x;
    const ImVec2 corner = ImGui::GetCursorScreenPos();

    // The face goes under the text, but its height is known only afterwards.
    enum Layer { kFace, kText, kLayers };
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.ChannelsSplit(kLayers);
    list.ChannelsSetCurrent(kText);
    const Pen pen(Vector2(corner.x, corner.y) + kPadding, width - 2 * kPadding);
    const float height = Write(pen, text, pass.flow.color, look.hasTags) + 2 * kPadding;
    list.ChannelsSetCurrent(kFace);
    if (look.hasFace)
        list.AddRectFilled(corner, {corner.x + width, corner.y + height}, IM_COL32(24, 24, 28, 200), kPadding);
    list.ChannelsMerge();
    ImGui::Dummy({width, height});
}

}  // namespace

void Label(std::string_view text, float width) {
    Show(text, width, {.hasTags = true, .hasFace = false});
}

void Box(std::string_view text, float width) {
    Show(text, width, {.hasTags = true, .hasFace = true});
}

void PlainBox(std::string_view text, float width) {
    Show(text, width, {.hasTags = false, .hasFace = true});
}

}  // namespace Gui
