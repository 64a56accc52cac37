/*
 * Turns the debug console on in settings.ini and taps two places on the screen by an input file,
 * expecting one event from them.
 */
#include "support/game/GameTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using DeveloperConsole = GameTest;

TEST_F(DeveloperConsole, OpensByItsSettingAndFollowsTheInputFile) {
    Write("settings.ini", "[DEBUG]\nCONSOLE=1");
    WriteMain("function OnMainStart() print('started') end function OnHandleEventMsg(...) print(...) end");
    Pack();
    // The waits give the interface two frames after each tap.
    const auto input =
        "await started\n"
        "down 0 55 276\nup 0\nwait 2\n"
        "down 0 55 478\nup 0\nwait 2\nquit";
    EXPECT_THAT(Cleanly(Play(input)), ElementsAre("started", "E_DEBUG_VIEW\topen_view"));
}

}  // namespace
}  // namespace Orvik
