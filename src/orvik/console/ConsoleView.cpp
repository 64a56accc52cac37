/*
 * Draws the console's outer shell and decides which board is on the screen. mViewBoardType drives
 * it: NONE gives the small window, another value gives the button column with one board beside it,
 * and presses in either change it. OnUpdate stores the message counts that the small window shows
 * and passes the state texts of several managers to Debugger.
 */
#include "orvik/console/ConsoleView.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/resources/AudioMgr.h"
#include "orvik/resources/ShaderTools.h"
#include "orvik/resources/TextureMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/world/map/MapGridData.h"
#include "platform/engine/PlayerSettings.h"
#include "platform/gui/Gui.h"

namespace Orvik {
namespace {

using enum ConsoleView::ViewBoardType;

constexpr Gui::Size kButton{100, 60};

// A press shows the given board, and NONE falls back to the small window. With opensGmView set,
// the button is green and the press also tells the scripts to open their view, so GM leaves the
// full console at the same time.
struct Choice {
    const char* caption;
    ConsoleView::ViewBoardType board;
    bool opensGmView = false;
};

constexpr Choice kColumn[] = {
    {"Close", NONE},           {"Console", CONSOLE_LOG}, {"GM", NONE, true}, {"ResourceState", RESOURCE_STATE},
    {"DataTrack", DATA_TRACK}, {"Network", NET_STATE},   {"System", SYSTEM}, {"Upgrade", UPGRADE}};

}  // namespace

void ConsoleView::OnStart() {
    // Coustom_TAG is the tag in use and Coustom_TAG_tf the text being edited. Both start from the
    // saved value, and they differ while an edit has not been taken over on the log board.
    Coustom_TAG = Coustom_TAG_tf = PlayerSettings::GetString(kCustomTagKey);
}

void ConsoleView::OnUpdate(Loger& mLoger) {
    CountLog = mLoger.GetTagCount(Debugger::TAG_LOG);
    CountWarn = mLoger.GetTagCount(Debugger::TAG_WARN);
    CountError = mLoger.GetTagCount(Debugger::TAG_ERROR);
    Debugger::SetDataInfo("MapGridCountBuffer", std::to_string(MapDataPool::GetMapGridDataCount()));
    Debugger::SetDataInfo("ViewStatck", GameUIMgr::GetInstance().ToViewStackString());
    Debugger::SetDataInfo("AudioMgr", AudioMgr::GetInstance().ToString());
    Debugger::SetDataInfo("TextureMgr", TextureMgr::GetInstance().ToString());
    Debugger::SetDataInfo("Shaders", ShaderTools::GetShadersInfo());
}

void ConsoleView::OnDraw(Loger& mLoger, int fps) {
    if (!mActive) return;
    if (mViewBoardType == NONE) {
        // The window lasts as long as this object, so its content has to be drawn before the scope
        // ends.
        const Gui::Window window(1, rect_win_Console, fmt::format("FPS: {}", fps));
        return win_Console();
    }
    // Drawn before the switch, so a press shows its board in the same frame. It can also set NONE,
    // which is why the switch has a case for it despite the check above.
    area_CommonCtl();
    switch (mViewBoardType) {
        case NONE: return;
        case CONSOLE_LOG: return area_LogConsole(mLoger);
        case RESOURCE_STATE: return area_ResourceState();
        case NET_STATE: return area_NetState();
        case DATA_TRACK: return area_DataTrack();
        case UPGRADE: return area_Upgrade();
        case SYSTEM: return area_SystemPool();
    }
}

void ConsoleView::Send(const std::string& key, const std::string& param) {
    MessageMgr::GetInstance().Send(kLuaEventMsg, key, param);
}

void ConsoleView::win_Console() {
    Gui::Label(fmt::format("<color=white>L:{}</color>  <color=yellow>W:{}</color>  <color=red>E:{}</color>", CountLog,
                           CountWarn, CountError));
    if (Gui::Button("Console", kButton)) mViewBoardType = CONSOLE_LOG;
}

void ConsoleView::area_CommonCtl() {
    const Rect screen = Rect::Between({}, Screen::Size());
    Gui::Shade(screen);
    Gui::Shade(screen);
    Gui::Space(80);
    for (const Choice& choice : kColumn) {
        Gui::SetColor(choice.opensGmView ? Gui::kGreen : Gui::kWhite);
        if (!Gui::Button(choice.caption, kButton)) continue;
        if (choice.opensGmView) Send("E_DEBUG_VIEW", "open_view");
        mViewBoardType = choice.board;
        // The rest of the column is left out for this one frame. Leaving the loop, not the method,
        // lets the colour go back to white for the board that follows.
        break;
    }
    Gui::SetColor(Gui::kWhite);
}

}  // namespace Orvik
