/*
 * Draws the network board, with the tracked traffic on the left and a debug login form on the
 * right. kLoginFields describes the form: EditLogin walks it to draw the fields and fill the
 * message, and Store walks it to save them, so a new entry takes part in both. The token is the
 * exception, since it lives in mToken and is not written to PlayerSettings.
 */
#include <fmt/core.h>

#include "orvik/console/ConsoleView.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/MsgDataStruct.h"
#include "orvik/net/NetworkMgr.h"
#include "platform/engine/PlayerSettings.h"
#include "platform/gui/Gui.h"

namespace Orvik {
namespace {

struct LoginField {
    const char* caption;
    std::string key;

    bool IsToken() const { return key == "token"; }
    // The prefix is for the settings only: the field "ip" is stored as "qz_ip" but goes into the
    // message as "ip".
    std::string StoredKey() const { return "qz_" + key; }
};

const LoginField kLoginFields[] = {
    {"ID:", "id"},       {"IP:", "ip"},         {"Port:", "port"},        {"UserID:", "userid"},
    {"Token:", "token"}, {"OpenID:", "openid"}, {"PlayerID:", "playerid"}};

// Runs on each draw. The texts are read back from PlayerSettings every time, so an edit is lost by
// the next frame unless the caller stores the returned message in this one.
MsgDataStruct EditLogin(std::string& token) {
    MsgDataStruct login;
    for (const LoginField& field : kLoginFields) {
        Gui::Space(4);
        const Gui::Row row;
        Gui::Label(field.caption, 60);
        if (field.IsToken()) {
            Gui::TextArea(token, {}, Gui::Echo::Masked);
            login.SetValue(field.key, token);
        } else {
            std::string text = PlayerSettings::GetString(field.StoredKey());
            Gui::TextField(text);
            login.SetValue(field.key, text);
        }
    }
    return login;
}

void Store(const MsgDataStruct& login) {
    for (const LoginField& field : kLoginFields) {
        if (!field.IsToken()) PlayerSettings::SetString(field.StoredKey(), login.GetValue(field.key, ""));
    }
}

}  // namespace

void ConsoleView::area_NetState() {
    DrawNetTrack();
    DrawDebugLogin();
}

void ConsoleView::DrawNetTrack() {
    const Vector2 screen = Screen::Size();
    const Gui::Area area({120, 0, 0.4f * screen.x, screen.y});
    Gui::Label(fmt::format("NetTreadTick: {}", NetworkMgr::GetInstance().TickCount()));
    Gui::Label(fmt::format("Network Speed: {}", NetworkMgr::GetInstance().NetSpeed()));
    const Gui::ScrollView scroll(scroll_view);
    Gui::Label(Debugger::NetTracker().ToString(), 0.8f * screen.x);
}

void ConsoleView::DrawDebugLogin() {
    const Vector2 screen = Screen::Size();
    // Begins 10 after the traffic area ends. On a screen 1000 wide that area runs from 120 to 520,
    // and this one from 530 to 930.
    const Gui::Area area({0.4f * screen.x + 130, 0, 0.4f * screen.x, screen.y});
    const MsgDataStruct login = EditLogin(mToken);
    Gui::Space(4);
    if (Gui::Button("调试登陆", {.height = 40})) Send("E_DEBUG_LOGIN", login.Serialize());
    Gui::Space(40);
    if (Gui::Button("设置区ID", {.height = 40})) Send("E_DEBUG_AREAID", areaID);
    Gui::TextField(areaID, {120, 50});
    // Asked after the last field, so edits to the login fields above are covered, and frames
    // without a change do not write the settings.
    if (Gui::Changed()) Store(login);
}

}  // namespace Orvik
