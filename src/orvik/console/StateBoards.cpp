/*
 * Draws the resource board, three columns of text side by side, and the data board, a list of
 * named texts. Both keep clear of the 120 on the left where the button column stands.
 */
#include <fmt/core.h>

#include "orvik/console/ConsoleView.h"
#include "orvik/core/Debugger.h"
#include "orvik/resources/AssetBundleMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "platform/engine/Time.h"
#include "platform/gui/Gui.h"

namespace Orvik {
namespace {

constexpr int kFramesPerTrackRefresh = 15;

// `left` and `width` are shares of the screen's width.
void DrawColumn(float left, float width, Vector2& position, const std::string& text) {
    const Vector2 screen = Screen::Size();
    // On a screen 1000 wide, a left of 0.25 and a width of 0.25 give an area from 370 to 620 with
    // a box 230 wide.
    const Gui::Area area({left * screen.x + 120, 0, width * screen.x, screen.y});
    const Gui::ScrollView scroll(position);
    Gui::Box(text, (width - 0.02f) * screen.x);
}

}  // namespace

void ConsoleView::area_ResourceState() {
    // The tracker's text is rebuilt on frames 0, 15, 30 and so on, and rt_info is shown in
    // between. A board opened on frame 16 shows the earlier text until frame 30.
    if (Time::FrameCount() % kFramesPerTrackRefresh == 0) rt_info = Debugger::ResLoadTracker().ToString();
    DrawColumn(0, 0.25f, scroll_view_rt, rt_info);
    DrawColumn(0.25f, 0.25f, scroll_view, ResourceMgr::GetInstance().GetResPoolInfo());
    DrawColumn(0.51f, 0.39f, scroll_view_ab, AssetBundleMgr::GetInstance().ToString());
}

void ConsoleView::area_DataTrack() {
    const Vector2 screen = Screen::Size();
    const Gui::Area area({120, 0, 0.9f * screen.x, screen.y});
    const Gui::ScrollView scroll(scroll_view);
    for (const auto& [name, text] : mDataPoolInfo)
        Gui::Box(fmt::format("<color=yellow>{}</color>  --->  {}", name, text), 0.85f * screen.x);
}

}  // namespace Orvik
