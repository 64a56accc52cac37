#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "support/game/Process.h"

namespace Orvik {

// Writes a game's folder, and packs and plays it with the real program. That runs in mFolder, where the game is
// "game", the application "app" and the persistent folder "home".
class GameTest : public testing::Test {
protected:
    using Arguments = std::vector<std::string>;

    struct Outcome {
        int exitCode;
        // The lines of stdout.
        std::vector<std::string> printed;
        std::string errors;
    };

    // `path` is below the game's folder.
    void Write(const std::string& path, std::string_view content) const { mFolder.Write("game/" + path, content); }
    void WriteMain(std::string_view code) const { Write("Runtimes/Main.lua", code); }
    // Must succeed.
    void Pack(const std::string& app = "app") const;

    // Plays "app" headless, at 30 steps a second, with these lines as its input. It must come to quit.
    Outcome Play(std::string_view input, const Arguments& more = {}) const;
    // Starts `orvik play app --home home` with further arguments.
    std::unique_ptr<Testing::Process> Start(const Arguments& more) const;
    // Runs `orvik` to its end.
    Outcome Run(const Arguments& arguments) const;
    static Outcome Finish(Testing::Process& process);

    // Expects an orderly end without any error, and gives what was printed.
    static std::vector<std::string> Cleanly(const Outcome& outcome);

    Testing::TempFolder mFolder;
};

}  // namespace Orvik
