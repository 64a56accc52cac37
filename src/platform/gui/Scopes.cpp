/*
 * Ties groups of controls to C++ scopes: a constructor begins the group and the destructor ends
 * it, so groups must end in the reverse order of their beginning. Each constructor calls
 * Pass::Current first, as the library takes no windows outside a frame.
 */
#include <fmt/format.h>
#include <imgui.h>

#include "platform/engine/Screen.h"
#include "platform/gui/Pass.h"

namespace Gui {

Row::Row() {
    Pass::Current().flow.inRow = true;
}

Row::~Row() {
    Pass::Flow& flow = Pass::Current().flow;
    flow.inRow = flow.rowHasControl = false;
    flow.gapInRow = 0;
}

Area::Area(Rect area) {
    Pass::Current();
    // The library reads a size of 0 or less as a distance from the far edge.
    const Vector2 size = glm::max(glm::min(area.Max(), Engine::Screen::Size()) - area.Min(), Vector2(1));
    ImGui::SetCursorScreenPos({area.x, area.y});
    // The name leaves out the height, so an area that only grows or shrinks stays the same child.
    ImGui::BeginChild(fmt::format("{} {} {}", area.x, area.y, area.width).c_str(), {size.x, size.y}, false,
                      ImGuiWindowFlags_NoScrollbar);
}

Area::~Area() {
    ImGui::EndChild();
}

ScrollView::ScrollView(Vector2& position) {
    Pass::Current();
    // The view is known by the address of the caller's variable, which must therefore stay the
    // same from frame to frame.
    ImGui::BeginChild(ImGui::GetID(&position), {0, 0}, false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_HorizontalScrollbar);
    // The caller's position counts only when the view appears; after that the library's overwrites
    // it.
    if (ImGui::IsWindowAppearing()) {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    } else {
        position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
}

ScrollView::~ScrollView() {
    ImGui::EndChild();
}

Window::Window(int id, Rect& place, const std::string& title) {
    Pass::Current();
    // Set only on appearing, so the window can be dragged; place then follows it. Its width and
    // height are the least size.
    ImGui::SetNextWindowPos({place.x, place.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSizeConstraints({place.width, place.height}, {FLT_MAX, FLT_MAX});
    ImGui::Begin(fmt::format("{}###window {}", title, id).c_str(), nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
    place.x = ImGui::GetWindowPos().x;
    place.y = ImGui::GetWindowPos().y;
}

Window::~Window() {
    ImGui::End();
}

}  // namespace Gui
