/*
 * Runs the GUI library's frame around the controls of an engine frame. The first call of Current
 * opens it: input goes in, then a bare window over the whole screen takes the controls. At the
 * EndGui stage Close renders it and shows the overlay, or hides the overlay if nothing opened a
 * pass.
 */
#include "platform/gui/Pass.h"

#include <fmt/core.h>
#include <imgui.h>

#include "platform/engine/Frame.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Gui {
namespace {

using namespace Engine;

constexpr float kMargin = 4;
// The library does not accept a time step of 0.
constexpr float kShortestFrame = 1e-4f;

void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = style.ItemSpacing = style.FramePadding = {kMargin, kMargin};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.ScrollbarRounding = kMargin;
    style.ScrollbarSize = 16;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.Colors[ImGuiCol_WindowBg] = {0, 0, 0, 0.75f};
    style.Colors[ImGuiCol_FrameBg] = {0.2f, 0.2f, 0.22f, 0.9f};
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = {0.2f, 0.2f, 0.22f, 0.9f};
}

}  // namespace

Pass& Pass::Current() {
    // Never destroyed, since the subscription to EndGui keeps a pointer to it.
    static Pass& pass = *new Pass;
    if (!pass.mIsOpen) pass.Open();
    return pass;
}

Pass::Pass() {
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    SetStyle(ImGui::GetStyle());
    mOverlay.Attach();
    Frame::Subscribe(FrameStage::EndGui, [this] { Close(); });
}

std::string Pass::NextControl() {
    // The first control of a row starts a line, and only later ones join it.
    if (flow.inRow && std::exchange(flow.rowHasControl, true)) ImGui::SameLine();
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::exchange(flow.gapInRow, 0));
    // The number is the control's place in the frame, so another control before it renames it: the
    // third is "###2", then "###3".
    return fmt::format("###{}", flow.controls++);
}

void Pass::Open() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), kShortestFrame);
    // NewFrame reads the size, the time and the input, so all of them are set before it.
    mInput.Feed();
    ImGui::NewFrame();
    mIsOpen = true;
    flow = {};

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void Pass::Close() {
    if (!std::exchange(mIsOpen, false)) return mOverlay.Hide();
    ImGui::End();
    ImGui::Render();
    mOverlay.Show();
}

}  // namespace Gui
