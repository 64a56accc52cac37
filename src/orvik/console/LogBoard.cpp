/*
 * Draws the log board, where a row of buttons picks a tag and the box below shows that tag's
 * messages. The choice is kept in mViewLogType from frame to frame. Because the buttons are drawn
 * before the box, a press or a clearing already shows in the same frame.
 */
#include <fmt/core.h>

#include "orvik/console/ConsoleView.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/engine/PlayerSettings.h"
#include "platform/gui/Gui.h"

namespace Orvik {
namespace {

constexpr Gui::Size kLogButton{100, 60};

Color ColorOf(const std::string& tag) {
    if (tag == Debugger::TAG_ERROR) return Gui::kRed;
    return tag == Debugger::TAG_WARN ? Gui::kYellow : Gui::kWhite;
}

bool CountButton(const char* caption, int count, Color color) {
    Gui::SetColor(color);
    return Gui::Button(fmt::format("{}({})", caption, count), kLogButton);
}

void SaveErrorLog() {
    // The name carries the day alone, so all saves of one day go by the same file name.
    const std::string name = Debugger::getNowDateTime("yyyy-MM-dd") + ".errorlog";
    Debugger::SaveErrorFileTo(GlobalSettings::ConsolePath() + name, "Save ErrorLog");
}

}  // namespace

void ConsoleView::area_LogConsole(Loger& mLoger) {
    // The area starts at 120, beside the button column, which leaves 10 free on the right. On a
    // screen 1280 wide it is 1150 wide, and the text box 1130.
    const float width = Screen::Size().x - 130;
    const Gui::Area area({120, 0, width, Screen::Size().y});
    Gui::Space(20);
    DrawLogButtons(mLoger);

    const Gui::ScrollView scroll(vector_LogConsole_score_view);
    Gui::SetColor(ColorOf(mViewLogType));
    Gui::PlainBox(mLoger.GetTagMessage(mViewLogType), width - 20);
    Gui::SetColor(Gui::kWhite);
}

void ConsoleView::DrawLogButtons(Loger& log) {
    const Gui::Row row;
    Gui::Space(4);
    if (Gui::Button("Clear", kLogButton)) log.ClearMessage();
    Gui::Space(4);
    for (const auto& [caption, tag] : {std::pair{"Log", Debugger::TAG_LOG}, std::pair{"Error", Debugger::TAG_ERROR},
                                       std::pair{"Warn", Debugger::TAG_WARN}}) {
        if (CountButton(caption, log.GetTagCount(tag), ColorOf(tag))) mViewLogType = tag;
    }
    // The count belongs to the tag in use, not to the text in the field. A press takes the typed
    // text over as the tag, selects it and saves it for the next run.
    if (CountButton("Coustom", log.GetTagCount(Coustom_TAG), Gui::kWhite)) {
        mViewLogType = Coustom_TAG = Coustom_TAG_tf;
        PlayerSettings::SetString(kCustomTagKey, Coustom_TAG);
    }
    Gui::TextField(Coustom_TAG_tf, {60, 30});
    if (Gui::Button("Save ErrorLog", kLogButton)) SaveErrorLog();
}

}  // namespace Orvik
