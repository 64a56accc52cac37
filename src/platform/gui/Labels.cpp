#include <imgui.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <span>
#include <vector>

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

// Sets characters from a corner on, and draws those that can be seen.
class Pen {
public:
    Pen(Vector2 corner, float width) : mCorner(corner), mWidth(width) {}

    // A word that does not fit behind what the line holds starts the next, unless it is wider than a whole line: that
    // one breaks where it must. A blank that does not fit ends the line.
    void Write(std::span<const StyledCharacter> word) {
        const float advance = Advance(word);
        if (mAt.x > 0 && mAt.x + advance > mWidth && advance <= mWidth) NewLine();
        for (const StyledCharacter& letter : word) Write(letter);
    }

    void Write(const StyledCharacter& letter) {
        const ImFont& font = *ImGui::GetFont();
        const ImWchar code = CodeOf(letter);
        const float advance = font.GetCharAdvance(code);
        if (mAt.x > 0 && mAt.x + advance > mWidth) {
            NewLine();
            if (IsBlank(letter)) return;
        }

        const Vector2 place = glm::floor(mCorner + mAt);
        if (ImGui::IsRectVisible({place.x, place.y}, {place.x + advance, place.y + font.FontSize})) {
            font.RenderChar(ImGui::GetWindowDrawList(), font.FontSize, {place.x, place.y},
                            std::bit_cast<ImU32>(letter.style.color), code);
        }
        mAt.x += advance;
    }

    void NewLine() { mAt = {0, mAt.y + ImGui::GetFontSize()}; }
    float Height() const { return std::max(mAt.y, ImGui::GetFontSize()); }

    static bool IsBlank(const StyledCharacter& letter) { return letter.character == ' '; }

private:
    static ImWchar CodeOf(const StyledCharacter& letter) {
        return letter.character > 0xFFFF ? ImGui::GetFont()->FallbackChar : static_cast<ImWchar>(letter.character);
    }
    static float Advance(std::span<const StyledCharacter> word) {
        float advance = 0;
        for (const StyledCharacter& letter : word) advance += ImGui::GetFont()->GetCharAdvance(CodeOf(letter));
        return advance;
    }

    const Vector2 mCorner;
    const float mWidth;
    Vector2 mAt;
};

// Gives the height that the text took.
float Write(Pen pen, std::string_view text, Color color, bool hasTags) {
    Engine::UI::Markup markup;
    std::vector<StyledCharacter> letters;
    // Only a line feed breaks a line: the trackers' texts put carriage returns before their lines, and CR LF is one
    // break.
    for (const std::string& line : Runtime::Text::Lines(Runtime::Text::Replace(text, "\r", ""))) {
        markup.Read(line, {.color = color}, hasTags);
        // The characters of tags and the like are left out, so a word is a run of those that show.
        letters.clear();
        std::ranges::copy_if(markup.Characters(), std::back_inserter(letters),
                             [](const StyledCharacter& letter) { return letter.kind == StyledCharacter::Kind::Plain; });
        for (auto word = letters.begin(); word != letters.end();) {
            const auto blank = std::find_if(word, letters.end(), &Pen::IsBlank);
            pen.Write(std::span(word, blank));
            if (blank == letters.end()) break;
            pen.Write(*blank);
            word = blank + 1;
        }
        pen.NewLine();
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
