#include <imgui.h>

#include "platform/gui/Pass.h"

namespace Gui {
namespace {

constexpr float kTextAreaLines = 3;
constexpr float kCaptionMargin = 10;

ImVec4 Blend(float grey, Color color, float share) {
    const auto channel = [&](float value) { return grey + value * share; };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// For the library, the rest of the line is a width just below 0.
float WidthOrRest(Size size) {
    return size.width > 0 ? size.width : -FLT_MIN;
}

int Resize(ImGuiInputTextCallbackData* request) {
    auto& text = *static_cast<std::string*>(request->UserData);
    text.resize(request->BufTextLen);
    request->Buf = text.data();
    return 0;
}

}  // namespace

void SetColor(Color color) {
    Pass::Current().flow.color = color;
}

bool Changed() {
    return Pass::Current().flow.changed;
}

void Space(float pixels) {
    Pass::Flow& flow = Pass::Current().flow;
    if (flow.inRow) {
        flow.gapInRow += pixels;
    } else {
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + pixels);
    }
}

void Shade(Rect area) {
    Pass::Current();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushClipRectFullScreen();
    list.AddRectFilled({area.x, area.y}, {area.Max().x, area.Max().y}, IM_COL32(0, 0, 0, 150));
    list.PopClipRect();
}

bool Button(const std::string& caption, Size size) {
    Pass& pass = Pass::Current();
    const Color color = pass.flow.color;
    // A dark face and a pale caption can be read in any colour, blue too.
    ImGui::PushStyleColor(ImGuiCol_Text, Blend(0.65f, color, 0.35f));
    ImGui::PushStyleColor(ImGuiCol_Button, Blend(0.08f, color, 0.27f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Blend(0.08f, color, 0.27f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Blend(0.15f, color, 0.45f));
    // A caption may reach the edges of a width that is given.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {size.width > 0 ? 0 : kCaptionMargin, ImGui::GetStyle().FramePadding.y});
    const bool pressed = ImGui::Button((caption + pass.NextControl()).c_str(),
                                       {pass.flow.inRow ? size.width : WidthOrRest(size), size.height});
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
    pass.flow.changed |= pressed;
    return pressed;
}

void TextField(std::string& text, Size size) {
    Pass& pass = Pass::Current();
    const std::string name = pass.NextControl();
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {padding.x, std::max(padding.y, (size.height - ImGui::GetFontSize()) / 2)});
    ImGui::SetNextItemWidth(WidthOrRest(size));
    pass.flow.changed |= ImGui::InputText(name.c_str(), text.data(), text.capacity() + 1,
                                          ImGuiInputTextFlags_CallbackResize, Resize, &text);
    ImGui::PopStyleVar();
}

void TextArea(std::string& text, Size size, Echo echo) {
    Pass& pass = Pass::Current();
    const float height = size.height > 0 ? size.height : kTextAreaLines * ImGui::GetTextLineHeightWithSpacing();
    const int flags = ImGuiInputTextFlags_CallbackResize | (echo == Echo::Masked ? ImGuiInputTextFlags_Password : 0);
    pass.flow.changed |= ImGui::InputTextMultiline(pass.NextControl().c_str(), text.data(), text.capacity() + 1,
                                                   {WidthOrRest(size), height}, flags, Resize, &text);
}

}  // namespace Gui
