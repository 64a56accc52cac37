/*
 * Runs the built tool as a player or another program would, and checks its output, exit code and
 * the files it leaves. Most tests write a small game, pack it and play it with an input file or a
 * signal. The scripts print what happens to them, which serves both as the expected result and as
 * the text that awaits listen for. The home folder stays between the runs of one test, so a test
 * that looks for saved data in several runs removes it before each.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/engine/graphics/Picture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/game/GameTest.h"
#include "support/runtime/HttpServer.h"
#include "support/runtime/WaitFor.h"

namespace Orvik {
namespace {

using namespace Runtime;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Prints its events, and has local data that only an orderly pause or quit saves.
constexpr auto kListeningGame = R"(
    function OnMainStart()
        Orvik.LocalDataMgr.GetInstance():SetValue("save", "s", "k", "v")
        print("started")
    end
    function OnHandleEventMsg(key, argument) print(key .. "=" .. argument) end)";

class Playing : public GameTest {
protected:
    void Make(std::string_view mainScript) {
        WriteMain(mainScript);
        Pack();
    }
    // The exact text of the file for SetValue("save", "s", "k", "v"); the game must have saved, as
    // setting the value alone does not.
    bool IsSaved() const { return mFolder.Read("home/Locals/save") == "[s]\nk=v\n"; }
};

TEST_F(Playing, AGameOfOneFileGoesThroughItsCallbacksInOrder) {
    Make(R"(
        print("loaded")
        function OnInitFramework() print("init") end
        function OnMainStart() print("start", Orvik.AppLanguages.LValue("LAN_CONFIRM"), Engine.Screen.width) end
        function OnUpdate(deltaTime)
            print(("update %.3f"):format(deltaTime))
            Orvik.GlobalSettings.GameQuit()
        end)");
    // The first update comes ahead of OnMainStart, and the quit it asks for does not keep
    // OnMainStart from running. No input is needed, since the script ends the run itself.
    EXPECT_THAT(Cleanly(Play("", {"--size", "640x480"})),
                ElementsAre("loaded", "init", "update 0.033", "start\t确定\t640"));
    EXPECT_TRUE(Files::Exists(mFolder / "home/game_bg.jpg"));
}

TEST_F(Playing, ModulesLoadBetweenInitAndStart) {
    // The module prints when it is loaded, which shows its place between the two callbacks.
    Write("Runtimes/Lua/datas/items.lua", "print('module') return {sword = 7}");
    Make("function OnInitFramework() print('init') end function OnMainStart() print(Lua.datas.items.sword) end");
    EXPECT_THAT(Cleanly(Play("await 7\nquit")), ElementsAre("init", "module", "7"));
}

TEST_F(Playing, ASyntaxErrorNamesItsFileAndLine) {
    WriteMain("print('never')\nfunction OnMainStart(\n= 1");
    // Packing alone must refuse the script, before there is anything to play.
    const Outcome outcome = Run({"pack", "game", "app"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("game/Runtimes/Main.lua:3:"));
}

TEST_F(Playing, AnErrorInOnMainStartFailsTheRunButFramesGoOn) {
    // OnUpdate is defined only inside OnMainStart, just before the failure, so "alive" can come
    // only from a frame after it. The run then quits by its input, yet start-up never ended, which
    // gives exit code 1.
    Make("function OnMainStart() function OnUpdate() print('alive') end assert(false, 'broken') end");
    const Outcome outcome = Play("await alive\nquit");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("broken"));
}

TEST_F(Playing, RawBModeRunsTheScrambledFilesOfThePackage) {
    Testing::HttpServer server;
    // The server answers 4 while the package says APP_NUM=5, and the script is expected to see
    // IsRawAppNumB as true.
    server.Serve("/number", "4");
    Write("settings.ini",
          "[APP]\nINS_MODE=raw\nCRC=77\nRES_PREFIX=r_\nAPP_ID=1\nAPP_NUM=5\n[NETWORK]\nURL_GET_APPNUM=" +
              server.Url("/number?"));
    Write("bundles/prop_box.object.json", R"({"children": [{"name": "lid"}]})");
    Write("Runtimes/Lua/datas/items.lua", "return 'module'");
    WriteMain(R"(function OnMainStart()
        local box = Orvik.ResourceMgr.GetInstance():LoadObject("prop_box")
        print(Orvik.GlobalSettings.IsRawAppNumB, Lua.datas.items, box.transform:GetChild(0).name)
    end)");
    Pack();
    // The packed script carries the prefix in its name, and its text is no longer readable as Lua.
    EXPECT_THAT(mFolder.Read("app/assets/Runtimes/r_Main.lua"), Not(HasSubstr("OnMainStart")));
    EXPECT_THAT(Cleanly(Play("await module\nquit")), ElementsAre("true\tmodule\tlid"));
    // In this mode the scripts run from the package, so no copy of them appears in the home
    // folder.
    EXPECT_FALSE(Files::FolderExists(mFolder / "home/Runtimes"));
}

TEST_F(Playing, AnInterpolationFindsItsCurvesInABundle) {
    Write("bundles/curves.object.json",
          R"({"components": [{"type": "CurvePackage", "Curves": [{"Name": "far", "Curve": [[0, 0], [1, 42]]}]}]})");
    Make(R"(function OnMainStart()
        local motion = Orvik.MotionMgr.GetInstance().TransMotion
        motion:SetCurvePackage("curves")
        motion:Add(0, false, "far", print, function() Engine.Application.Quit() end)
    end)");
    // The motion is added with 0 as its first argument and prints a single value, 42, the curve's
    // last point, before its end callback quits.
    EXPECT_THAT(Cleanly(Play("")), ElementsAre("42"));
}

TEST_F(Playing, EachInputEventTakesOneFrame) {
    Make(R"(
        local last
        function OnMainStart() last = Engine.Time.frameCount print("started") print("at once") end
        function OnHandleEventMsg(key, argument)
            print(key, argument, Engine.Time.frameCount - last)
            last = Engine.Time.frameCount
        end)");
    // Awaits, blank lines and notes take no frame. The first message comes 1 frame after the
    // start; "wait 5" and the key make 6; down, move, up, type, pause, resume and the last message
    // make 7, with nothing for "wait 0" and one frame for both letters of "hi". "await once" is
    // met by "at once", printed in the same frame as "started", so an await needs only a part of a
    // line and may use one already heard in that frame.
    const auto input =
        "await started\r\nawait once\n\n# a note\nmessage E_PAY;two words\nwait 5\nkey escape\n"
        "down 0 1 2\nmove 0 3 4\nup 0\ntype hi\nwait 0\npause\nresume\nmessage E_END;\nquit";
    EXPECT_THAT(Cleanly(Play(input)),
                ElementsAre("started", "at once", "E_PAY\ttwo words\t1", "E_GAME_QUIT\t\t6", "E_END\t\t7"));
}

// As a wrapper that passes --input "$FILE" expects.
TEST_F(Playing, AnEmptyInputNamePlaysWithoutInput) {
    Make("function OnMainStart() print('started') end");
    // Without input nothing asks this game to quit, so the frame limit ends it.
    EXPECT_THAT(Cleanly(Finish(*Start({"--headless", "--frames", "30", "--input", ""}))), ElementsAre("started"));
}

TEST_F(Playing, ALineThatIsNoEventNamesItsPlaceAndNothingIsLost) {
    Make(kListeningGame);
    // An unknown word, a wait without a number, a touch without its y, a finger that is not down,
    // an unknown key and a shot without a file name.
    for (const std::string line : {"jump", "wait long", "down 0 5", "up 3", "key any", "shot"}) {
        // A file left by the round before would otherwise pass for this round's save.
        Files::Remove(mFolder / "home/Locals/save");
        const Outcome outcome = Play("await started\n" + line);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.errors, HasSubstr("input.txt:2: " + line));
        // The error leaves Play as an exception, and the Player's destructor still shuts the game
        // down in order, which saves the data.
        EXPECT_TRUE(IsSaved());
    }
}

TEST_F(Playing, AnAwaitStillWaitingWhenTheRunEndsFailsItAndNamesItsLine) {
    Make(R"(
        function OnMainStart() print("started") end
        function OnHandleEventMsg(key)
            local quit = function() Engine.Application.Quit() end
            if key == "E_BYE" then Orvik.GameTimeMgr.GetInstance().Timers:Add(0.1, quit, true) end
        end)");
    const std::pair<const char*, Arguments> cases[] = {
        {"await started\n\nawait never\nquit", {"--frames", "100"}},
        {"await started\nmessage E_BYE;\nawait never", {}},
    };
    for (const auto& [input, more] : cases) {
        const Outcome outcome = Play(input, more);
        EXPECT_EQ(outcome.exitCode, 1) << input;
        EXPECT_THAT(outcome.errors, HasSubstr("input.txt:3: still waiting for never")) << input;
    }
    // Only an await has to be met: an input without a quit may simply run out of events.
    EXPECT_EQ(Play("await started\nwait 3", {"--frames", "100"}).exitCode, 0);
}

TEST_F(Playing, AShotIsThePictureOfTheScreen) {
    Make(R"(function OnMainStart()
        local camera = Engine.SceneObject.New("eye"):AddComponent(typeof(Engine.Camera))
        camera.backgroundColor = Color.New(0, 1, 0, 1)
        camera.depth = 100
        print("started")
    end)");
    Cleanly(Play("await started\nshot pictures/a.png\nquit", {"--size", "64x48"}));
    const auto picture = Engine::Picture::Decode(Files::ReadAll(mFolder / "pictures/a.png"));
    // The picture has the size given by --size, and every one of its pixels is opaque green.
    EXPECT_EQ(picture, Engine::Picture(64, 48, {0, 255, 0, 255}));
}

TEST_F(Playing, TheStartPictureFillsTheScreenUntilStartUpHasEnded) {
    const Engine::Picture background(64, 48, {200, 0, 100, 255});
    Write("game_bg.jpg", Text::AsText(background.EncodePng()));
    Make("function OnMainStart() print('started') end");
    // The first shot stands before any await and so is taken while the game is still starting; the
    // second follows OnMainStart.
    Cleanly(Play("shot first.png\nawait started\nshot later.png\nquit", {"--size", "64x48"}));
    // The picture is as large as the screen, so it must come back pixel for pixel, without
    // scaling.
    EXPECT_EQ(Engine::Picture::Decode(Files::ReadAll(mFolder / "first.png")), background);
    EXPECT_NE(Engine::Picture::Decode(Files::ReadAll(mFolder / "later.png")).At(32, 24), background.At(32, 24));
}

TEST_F(Playing, AnotherProgramCanDriveItThroughAPipe) {
    Make(kListeningGame);
    ASSERT_EQ(mkfifo((mFolder / "pipe").c_str(), 0600), 0);
    const auto game = Start({"--headless", "--input", "pipe"});
    ASSERT_TRUE(game->AwaitOut("started"));
    // Opening a pipe to write waits for a reader, so this comes once the game has started and has
    // the other end open.
    Files::Writer pipe(mFolder / "pipe", Files::Writer::Mode::Append);
    // The text breaks off inside a message. The game must hold "message E_" until the rest of the
    // line arrives, and then see E_B.
    pipe.Write("pause\nresume\nmessage E_A;1\nmessage E_");
    ASSERT_TRUE(game->AwaitOut("E_A=1"));
    // Checked while the game still runs, so it is the pause that saved and not the quit.
    EXPECT_TRUE(IsSaved());
    pipe.Write("B;2\nquit\n");
    EXPECT_THAT(Cleanly(Finish(*game)), ElementsAre("started", "E_A=1", "E_B=2"));
}

TEST_F(Playing, SignalsQuitInOrder) {
    // Local data that only an orderly quit saves, new in every frame.
    Make(R"(
        local frames = 0
        function OnUpdate()
            frames = frames + 1
            Orvik.LocalDataMgr.GetInstance():SetValue("save", "s", "frame", tostring(frames))
            if frames == 30 then print("frame 30") end
        end)");
    // Each of the three signals gets a run of its own, without the file that the last one saved.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Files::Remove(mFolder / "home/Locals/save");
        const auto game = Start({"--headless"});
        ASSERT_TRUE(game->AwaitOut("frame 30"));
        game->Signal(signal);
        EXPECT_THAT(Cleanly(Finish(*game)), ElementsAre("frame 30")) << strsignal(signal);
        const std::string saved = mFolder.Read("home/Locals/save");
        ASSERT_THAT(saved, MatchesRegex("\\[s\\]\nframe=[0-9]+\n")) << strsignal(signal);
        // The value is set before "frame 30" is printed, and the signal is sent after that, so a
        // save made at the quit holds 30 or more.
        EXPECT_GE(std::stoi(saved.substr(saved.find('=') + 1)), 30);
    }
}

TEST_F(Playing, ASignalDuringAnUploadQuitsInOrderAtOnce) {
    const Testing::HttpServer web;
    Make(fmt::format(R"(
        function OnMainStart()
            Orvik.LocalDataMgr.GetInstance():SetValue("save", "s", "k", "v")
            print("uploading")
            Network.httpUploadFile("{}", "{}", "", 2000, function(code) print("upload " .. code) end)
        end)",
                     web.SlowSinkUrl(), mFolder.Write("large", std::string(6 << 20, 'x'))));
    // The body is 6 MiB and goes to a server that takes it slowly, so the upload is still under
    // way when the signal comes.
    const auto game = Start({"--headless"});
    ASSERT_TRUE(game->AwaitOut("uploading"));
    // The printed line shows only that the script is about to call; the request has to have
    // reached the server before the signal means anything.
    ASSERT_TRUE(Testing::WaitFor([&] { return !web.Requests().empty(); }));
    const auto signalled = std::chrono::steady_clock::now();
    game->Signal(SIGTERM);
    const Outcome outcome = Finish(*game);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(3));
    EXPECT_EQ(outcome.exitCode, 0);
    // The callback still runs during the quit, with -2 for the aborted upload, and its print still
    // reaches stdout.
    EXPECT_THAT(outcome.printed, ElementsAre("uploading", "upload -2"));
    EXPECT_THAT(outcome.errors, HasSubstr("Http error<UploadFile>:The request was aborted"));
    EXPECT_TRUE(IsSaved());
}

TEST_F(Playing, VerboseShowsEveryTagAndTheHomeHasADefault) {
    Write("settings.ini", "[DEBUG]\nCONSOLE=1");
    Make("function OnMainStart() warn('careful') print_tag('NET', 'closed') print('started') end");
    // The tags must appear as plain words, without the colour markup that the console uses.
    EXPECT_THAT(Play("await started\nquit", {"--verbose"}).errors,
                AllOf(HasSubstr("[WARN]:"), HasSubstr("careful"), HasSubstr("[LOG]:GameMain Init Over \n"),
                      HasSubstr("][NET]:"), HasSubstr("closed"), Not(HasSubstr("color"))));
    Cleanly(Play("await started\nquit"));

    setenv("XDG_DATA_HOME", (mFolder / "data").c_str(), 1);
    // The trailing slash must not empty the application's name, which becomes the last folder of
    // the default home. One frame is too few for start-up, but enough to leave the picture there.
    EXPECT_EQ(Run({"play", "app/", "--headless", "--frames", "1"}).exitCode, 1) << "start-up takes more frames";
    EXPECT_TRUE(Files::Exists(mFolder / "data/orvik/app/game_bg.jpg"));
}

TEST_F(Playing, AMapThatDrawsNoGroundSaysSoOnStderrWithTheDefaultSettings) {
    Write("bundles/map_small.object.json", R"({"components": [{"type": "SceneMap", "MapSize": [30, 10],
        "MapPixelSize": [2048, 512], "ListMapTextureName": ["meadow"], "MapGrid": [{"object": "tile"}]}],
        "children": [{"name": "tile", "components": [{"type": "MeshRenderer",
                                                      "materials": [{"shader": "Engine/Unlit"}]}]}]})");
    Make(R"(function OnMainStart()
        local map = Orvik.ResourceMgr.GetInstance():LoadObject("map_small"):GetComponent(typeof(Orvik.SceneMap))
        map:SetSlope(70)
        print("started")
    end)");
    const Outcome outcome = Play("await started\nquit");
    EXPECT_EQ(outcome.exitCode, 0);
    // Splitting at the message gives two parts only if it occurs exactly once, so changing the
    // slope after loading must not repeat it. The height of 512 is what falls below 1024.
    EXPECT_EQ(Text::Split(outcome.errors, "draws no ground: its MapPixelSize (2048, 512) is below MaxPixelSize 1024\n")
                  .size(),
              2U)
        << outcome.errors;
}

TEST_F(Playing, ARefusedPathIsReportedByItsNameAndReasonAlone) {
    Make(R"(function OnMainStart()
        Orvik.LocalDataMgr.GetInstance():SetValue("../elsewhere", "s", "k", "v")
        print("started")
    end)");
    const Outcome outcome = Play("await started\nquit");
    EXPECT_EQ(outcome.exitCode, 0);
    // The expression has to match the whole of stderr, so this one line is all that may be there.
    // The refusal is only logged: the script goes on and the run still succeeds.
    EXPECT_THAT(outcome.errors,
                MatchesRegex("\\[..:..:..\\]\\[ERROR\\]:The name \"../elsewhere\" leads out of the folder "
                             "\"[^\n]*/home/Locals/\"\n"));
}

TEST_F(Playing, AMissingScriptFolderIsNamedWithoutAnEmptyErrorLine) {
    Make(kListeningGame);
    // The first run puts the scripts into the home folder; the second then finds the home in use
    // but its scripts gone.
    Cleanly(Play("await started\nquit"));
    Files::RemoveFolder(mFolder / "home/Runtimes");
    const Outcome outcome = Play("wait 30\nquit");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, AllOf(HasSubstr("home/Runtimes/Base/State.lua"), Not(HasSubstr("]:\n"))));
}

TEST_F(Playing, TheToolSaysWhatIsWrongWithItsArguments) {
    struct Case {
        Arguments arguments;
        int exitCode;
        const char* said;
    };
    // Code 2 stands for arguments refused while parsing, code 1 for a command that started and
    // failed. "nan" is a number to the parser and is stopped only by the range check of --step.
    for (const Case& c : {Case{{}, 2, "subcommand"},
                          {{"play", "nowhere"}, 1, "nowhere is no packed application"},
                          {{"play", "app", "--size", "wide"}, 2, "WIDTHxHEIGHT"},
                          {{"play", "app", "--step", "nan"}, 2, "--step"},
                          {{"play", "app", "--input", "missing.txt"}, 2, "--input: File does not exist: missing.txt"},
                          {{"pack", "nowhere", "app"}, 1, "nowhere"}}) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_THAT(outcome.errors, HasSubstr(c.said));
    }
    // The help of play includes the description of the input events.
    EXPECT_THAT(Cleanly(Run({"play", "--help"})), testing::Contains(HasSubstr("await TEXT")));
}

}  // namespace
}  // namespace Orvik
