#include <csignal>

#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/device/Photographer.h"
#include "support/device/VirtualDisplay.h"
#include "support/game/GameTest.h"
#include "tool/Pack.h"

namespace Orvik {
namespace {

using namespace Runtime;
using namespace testing;
using Device::VirtualDisplay;
using Engine::CountPixels, Engine::IsColor, Engine::Picture;
using Testing::Process;

std::string InRepository(const std::string& path) {
    return Files::FolderOf(DataFolder()) + "/" + path;
}

class Sample : public GameTest {
protected:
    // As ./run does, once it has built the program.
    Process Launch(Arguments arguments) const {
        arguments.insert(arguments.begin(), {Process::Orvik(), "run"});
        return {mFolder.Path(), arguments, InRepository("sample/play.py")};
    }

    int CountIn(const std::string& picture, Engine::Color color, Engine::Rect area) const {
        const Picture shot = Picture::Decode(Files::ReadAll(mFolder / ("run/pictures/" + picture + ".png")));
        return CountPixels(shot, IsColor(color, 0.04f), area);
    }
};

TEST_F(Sample, TheTourGoesFromInstallationToQuit) {
    Process launcher = Launch({"--tour"});
    std::vector<std::string> printed = Cleanly(Finish(launcher));
    std::erase_if(printed, [](const std::string& line) { return line.starts_with("=="); });
    // The server removes the slime by its own clock, so a slow machine may never show the last blow, and may see the
    // slime come back.
    std::erase(printed, "hit Blip, who has 0 left");
    std::erase_if(printed, [](const std::string& line) { return line.starts_with("Blip is back"); });

    EXPECT_THAT(printed,
                ElementsAre("version 2 has started", "the fair has come", StartsWith("New in version 2"),
                            "logged in as Robin", StartsWith("Mira: Welcome, Robin"), StartsWith("Tobin: "),
                            "walked to 16,20", "walked to 18,21", StartsWith("hit Blip"), StartsWith("hit Blip"),
                            "Blip has left", "item 1 of 1000, in 42 cells", "Robin: Take that, slime :D",
                            StartsWith("Mira: #512"), "item 512 of 1000, in 42 cells", "item 531 of 1000, in 42 cells",
                            EndsWith("hits so far"), "设置: volume 0.30", "the console asks for open_view"));
    EXPECT_EQ(mFolder.Read("run/home/Locals/preferences.ini"), "[player]\nname=Robin\nvolume=0.30\nlanguage=ch\n");

    const Engine::Color pond{0.38f, 0.75f, 0.88f}, gold{0.96f, 0.78f, 0.29f}, stage{0.8f, 0.91f, 0.88f};
    EXPECT_GT(CountIn("03-meadow", pond, {0, 150, 400, 250}), 5000);
    EXPECT_GT(CountIn("05-attack", gold, {700, 355, 80, 40}), 100) << "the floating word";
    const Engine::Rect leftOfTheModel{270, 220, 70, 200};
    EXPECT_LT(CountIn("10-character-turned", stage, leftOfTheModel), CountIn("09-character", stage, leftOfTheModel))
        << "the sword swings into it";
}

TEST_F(Sample, ASlimeThatComesBackOnThePlateItLeftHasItsPlateAtTheFirstOnesSize) {
    // In real time, so that the pool keeps the plate until the server sends the slime back.
    mFolder.Write("return.txt", R"(await version 2 has started
wait 30
down 0 640 154
up 0
await Tobin:
down 0 1164 116
up 0
await hit Blip
wait 40
down 0 1164 116
up 0
await hit Blip
wait 40
shot run/pictures/blip-hurt.png
down 0 1164 116
up 0
await Blip has left
await Blip is back
wait 30
shot run/pictures/blip-back.png
quit
)");
    Process launcher = Launch({"--headless", "--input", "return.txt"});
    EXPECT_THAT(Cleanly(Finish(launcher)), Contains("Blip is back, with the plate it left"));

    // Its plate stands beside the player's, who has not moved since the first blow.
    const Engine::Rect plate{690, 300, 100, 60};
    const Engine::Color title{1, 1, 1}, health{0.94f, 0.39f, 0.235f};
    const int nameBefore = CountIn("blip-hurt", title, plate), nameAfter = CountIn("blip-back", title, plate);
    EXPECT_GT(nameBefore, 50);
    EXPECT_NEAR(nameAfter, nameBefore, nameBefore / 10);
    EXPECT_GT(CountIn("blip-back", health, plate), 2 * CountIn("blip-hurt", health, plate)) << "a full bar";
}

TEST_F(Sample, ItPlaysInAWindowUntilItIsInterrupted) {
    const VirtualDisplay display;
    Process launcher = Launch({"--size", "640x360"});
    ASSERT_TRUE(launcher.AwaitOut("New in version 2"));
    VirtualDisplay::Act("search --sync --name '^meadow$' windowfocus --sync mousemove --window %1 320 283 click 1");
    ASSERT_TRUE(launcher.AwaitOut("Tobin: "));
    VirtualDisplay::Act("search --name '^meadow$' mousemove --window %1 573 27 click 1");
    ASSERT_TRUE(launcher.AwaitOut("item 1 of 1000"));

    launcher.Signal(SIGINT);
    // The system's drivers may write to stderr too.
    EXPECT_THAT(Finish(launcher), FieldsAre(0, _, Not(AnyOf(HasSubstr("[ERROR]"), HasSubstr("Traceback")))));
    EXPECT_EQ(mFolder.Read("run/home/Locals/preferences.ini"), "[player]\nname=Robin\n");
}

using Guide = GameTest;

TEST_F(Guide, ItsCommandsRunAsWritten) {
    std::string script = "PATH='" + Files::FolderOf(Process::Orvik()) + "':$PATH\n";
    bool isCommand = false;
    for (const std::string& line : Text::Lines(Files::ReadText(InRepository("docs/making-a-game.md")))) {
        if (isCommand && line != "```") script += line + "\n";
        if (line.starts_with("```")) isCommand = line == "```sh";
    }
    Process shell(mFolder.Path(), {"-ec", script}, "/bin/sh");
    EXPECT_THAT(Cleanly(Finish(shell)), ElementsAre("Hello", "ready", "Jumps: 1", "ready", "Jumps: 1", "landed"));
}

}  // namespace
}  // namespace Orvik
