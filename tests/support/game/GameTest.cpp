/*
 * Runs the program in the test's temporary folder and turns a finished run into its exit code, its
 * lines of stdout and the text of its stderr. Play and Run both end in Finish, which blocks until
 * the process is over, whereas Start hands back one that may still be running.
 */
#include "support/game/GameTest.h"

#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

}  // namespace

void GameTest::Pack(const std::string& app) const {
    Cleanly(Run({"pack", "game", app}));
}

GameTest::Outcome GameTest::Play(std::string_view input, const Arguments& more) const {
    // Written before the start, because the program gets only the file's name, which it resolves
    // in mFolder, its working folder.
    mFolder.Write("input.txt", input);
    return Finish(*Start(Joined({"--headless", "--step", "0.0333333333333", "--input", "input.txt"}, more)));
}

std::unique_ptr<Testing::Process> GameTest::Start(const Arguments& more) const {
    return std::make_unique<Testing::Process>(mFolder.Path(), Joined({"play", "app", "--home", "home"}, more));
}

GameTest::Outcome GameTest::Run(const Arguments& arguments) const {
    Testing::Process process(mFolder.Path(), arguments);
    return Finish(process);
}

GameTest::Outcome GameTest::Finish(Testing::Process& process) {
    // Waits first, so that the output read next is complete.
    const int exitCode = process.Wait();
    return {exitCode, Runtime::Text::Lines(process.Out()), process.Err()};
}

std::vector<std::string> GameTest::Cleanly(const Outcome& outcome) {
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, "");
    return outcome.printed;
}

}  // namespace Orvik
