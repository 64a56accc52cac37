#pragma once

#include "orvik/core/OrderedMap.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Geometry.h"

namespace Orvik {

// The developer console: a small window with the frame rate, which opens into six boards over the running game. The
// logger owns it, and draws it while Debugger::Active is set. docs/console.md says what each board is for.
class ConsoleView final : public IConsole {
public:
    enum class ViewBoardType { NONE, CONSOLE_LOG, RESOURCE_STATE, NET_STATE, DATA_TRACK, UPGRADE, SYSTEM };

    void OnStart() override;
    void OnUpdate(Loger& mLoger) override;
    void OnDraw(Loger& mLoger, int fps) override;
    void SetDataInfo(const std::string& tag, const std::string& info) override { mDataPoolInfo[tag] = info; }

    void SetActive(bool active) { mActive = active; }
    const OrderedMap<std::string, std::string>& DataPoolInfo() const { return mDataPoolInfo; }
    ViewBoardType Board() const { return mViewBoardType; }

    // What the scripts hold: all objects by type, most first; the engine's by name and type.
    static std::string GetLuaRefInfo();
    static std::string GetLuaRefEngineObject();
    // What the scripts' LOG_G_INFO returns, or why it could not.
    static std::string GetLuaGInfo();

private:
    static constexpr const char* kCustomTagKey = "Coustom_TAG";

    static void Send(const std::string& key, const std::string& param);

    void win_Console();
    void area_CommonCtl();
    void area_LogConsole(Loger& mLoger);
    void area_ResourceState();
    void area_NetState();
    void area_DataTrack();
    static void area_Upgrade();
    void area_SystemPool();

    void DrawLogButtons(Loger& log);
    void DrawNetTrack();
    void DrawDebugLogin();
    void DrawSystemButtons();
    void DrawScriptReferences();
    void DrawScriptEvents();

    std::string mViewLogType = "LOG";
    ViewBoardType mViewBoardType = ViewBoardType::NONE;
    bool mActive = true;
    Vector2 vector_LogConsole_score_view;
    std::string Coustom_TAG;
    std::string Coustom_TAG_tf;
    Rect rect_win_Console{1, std::floor(Screen::Size().y / 2), 120, 40};
    OrderedMap<std::string, std::string> mDataPoolInfo;
    int CountLog = 0;
    int CountWarn = 0;
    int CountError = 0;
    Vector2 scroll_view;
    Vector2 scroll_view_rt;
    Vector2 scroll_view_ab;
    std::string rt_info;
    std::string areaID = "1,2,3";
    std::string mTempCallLuaEvent;
    std::string mLuaInfo;
    // There is no protected store to keep it in, so it lasts for the run only.
    std::string mToken;
};

}  // namespace Orvik
