#include <imgui.h>

#include <bit>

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

    void Write(const StyledCharacter& letter) {
        const ImFont& font = *ImGui::GetFont();
        const ImWchar code = letter.character > 0xFFFF ? font.FallbackChar : static_cast<ImWchar>(letter.character);
        const float advance = font.GetCharAdvance(code);
        if (mAt.x > 0 && mAt.x + advance > mWidth) NewLine();

        const Vector2 place = glm::floor(mCorner + mAt);
        if (ImGui::IsRectVisible({place.x, place.y}, {place.x + advance, place.y + font.FontSize})) {
            font.RenderChar(ImGui::GetWindowDrawList(), font.FontSize, {place.x, place.y},
                            std::bit_cast<ImU32>(letter.style.color), code);
        }
        mAt.x += advance;
    }

    void NewLine() { mAt = {0, mAt.y + ImGui::GetFontSize()}; }
    float Height() const { return std::max(mAt.y, ImGui::GetFontSize()); }

private:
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
        for (const StyledCharacter& letter : markup.Characters()) {
            if (letter.kind == StyledCharacter::Kind::Plain) pen.Write(letter);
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
