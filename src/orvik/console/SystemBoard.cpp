/*
 * Draws the system board in three areas: maintenance buttons, reports on script references, and
 * the script event tracker. A press acts at once, inside the draw call, either on a singleton or
 * by sending the scripts an event. The reports are kept in mLuaInfo, so the scripts' objects are
 * walked on a press and not on each frame.
 */
#include <fmt/core.h>

#include "orvik/console/ConsoleView.h"
#include "orvik/core/AppDLLImport.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/script/LuaFramework.h"
#include "platform/binding/ScriptFile.h"
#include "platform/gui/Gui.h"

namespace Orvik {
namespace {

bool SpacedButton(const char* caption, float height = 30) {
    Gui::Space(4);
    return Gui::Button(caption, {120, height});
}

void LogLibraryVersions() {
    Debugger::Log(fmt::format("DLL Version---> RoReve:{}    Lua:{} ", AppDLLImport::GetRoReveVersion(),
                              Binding::qzlua_revision()));
}

void DrawCollectionButtons() {
    if (SpacedButton("GC PoolResource")) ResourceMgr::GetInstance().ReleaseObjectPool(-1);
    if (SpacedButton("GC UnusedResrouce")) ResourceMgr::GetInstance().UnloadUnusedAssets();
    if (SpacedButton("GC AssetBundle")) GameMain::CollectGarbage();
    if (SpacedButton("GC Runtime")) GameMain::CollectGarbage();
    if (SpacedButton("GC Lua")) LuaFramework::GetInstance().LuaGC();
}

}  // namespace

void ConsoleView::area_SystemPool() {
    DrawSystemButtons();
    DrawScriptReferences();
    DrawScriptEvents();
}

void ConsoleView::DrawSystemButtons() {
    const Gui::Area area({120, 0, 0.4f * Screen::Size().x, Screen::Size().y});
    Gui::SetColor(Gui::kYellow);
    Gui::Space(10);
    if (SpacedButton("Close Guide")) Send("E_DEBUG_VIEW", "close_guide");
    if (SpacedButton("Log DLL Info")) LogLibraryVersions();
    DrawCollectionButtons();

    Gui::SetColor(Gui::kRed);
    Gui::Space(10);
    // The reports drawn after this in the same frame come from mLuaInfo, and their getters look
    // for the script state afresh on each press.
    if (SpacedButton("Lua Destory", 50)) LuaFramework::GetInstance().Dispose();

    Gui::SetColor(Gui::kWhite);
    Gui::Space(10);
    // The typed text is the event's key, sent with an empty parameter. The field is drawn after
    // the button, so a press sends the text as it stood before this frame's input.
    if (Gui::Button("Call Lua Event", {120, 50})) Send(mTempCallLuaEvent, "");
    Gui::TextField(mTempCallLuaEvent, {120, 30});
    Gui::Space(10);
    // The logger draws the console only while this flag is set, so the small window goes too.
    // "Close" in the button column merely returns to that window.
    if (Gui::Button("Close Console", {120, 30})) Debugger::Active = false;
}

void ConsoleView::DrawScriptReferences() {
    constexpr Gui::Size kButton{160, 45};
    const Gui::Area area({250, 0, 0.4f * Screen::Size().x, Screen::Size().y});
    Gui::SetColor(Gui::kCyan);
    {
        // The row lasts until the block closes. Without the block, the scroll view below would be
        // laid out as part of the row.
        const Gui::Row row;
        if (Gui::Button("Log Lua Ref Types", kButton)) Debugger::Log(mLuaInfo = GetLuaRefInfo());
        // Unlike its two neighbours this report goes to the box alone; GetLuaGInfo itself logs an
        // exception from the script.
        if (Gui::Button("Log Lua G Table", kButton)) mLuaInfo = GetLuaGInfo();
        if (Gui::Button("Log Lua Ref Objects", kButton)) Debugger::Log(mLuaInfo = GetLuaRefEngineObject());
    }
    Gui::SetColor(Gui::kWhite);
    // This position is shared with other boards, so a scroll made there carries over to here.
    const Gui::ScrollView scroll(scroll_view);
    Gui::Box(mLuaInfo);
}

void ConsoleView::DrawScriptEvents() {
    const Gui::Area area({0.4f * Screen::Size().x + 250, 0, 500, Screen::Size().y});
    {
        const Gui::Row row;
        if (Gui::Button("Start Debug Event", {.height = 45})) {
            // Switched on before the event is sent, so the event already finds debugging on.
            LuaFramework::GetInstance().SetDebugEvent(true);
            Send("E_INPUT_DOWN", "");
        }
        if (Gui::Button("Stop Debug Event", {.height = 45})) LuaFramework::GetInstance().SetDebugEvent(false);
    }
    const Gui::ScrollView scroll(scroll_view_rt);
    Gui::Box(Debugger::LuaEventTracker().ToString());
}

}  // namespace Orvik
