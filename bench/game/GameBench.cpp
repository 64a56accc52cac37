/*
 * Starts a packed one-file game as a headless process and reads its peak memory and loaded
 * libraries from /proc while it runs.
 */
#include <fstream>
#include <sstream>

#include "Bench.h"
#include "platform/runtime/Text.h"
#include "support/game/GameTest.h"

namespace Orvik {
namespace {

std::string ProcessFile(const Testing::Process& process, const std::string& name) {
    // Files in /proc report a size of 0, so this copies the stream to its end instead of asking
    // for the length.
    std::ostringstream text;
    text << std::ifstream("/proc/" + std::to_string(process.Id()) + "/" + name).rdbuf();
    return text.str();
}

using HeadlessGame = GameTest;

TEST_F(HeadlessGame, IsSmallAndStartsNoGl) {
    WriteMain("function OnUpdate() if Engine.Time.frameCount % 1000 == 0 then print('running') end end");
    Pack();
    const auto game = Start({"--headless", "--step", "0.033"});
    ASSERT_TRUE(game->AwaitOut("running"));

    const std::string status = ProcessFile(*game, "status"), peak = "VmHWM:";
    // The kernel gives the figure in kB; stod skips the blanks before it and stops at the unit, so
    // "51200 kB" becomes 50.
    Bench::Report("peak memory of a one-file game, headless, in MB",
                  std::stod(status.substr(status.find(peak) + peak.size())) / 1024, Bench::AtMost(60));
    // Vendor drivers are named libEGL_ and the vendor; the underscore leaves out the plain libEGL
    // that dispatches to them.
    const bool hasDriver = Runtime::Text::Contains(ProcessFile(*game, "maps"), "libEGL_");
    Bench::Report("GL drivers that it has loaded", hasDriver ? 1 : 0, Bench::AtMost(0));
}

}  // namespace
}  // namespace Orvik
