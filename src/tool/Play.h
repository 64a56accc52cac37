#pragma once

#include <optional>
#include <string>

namespace Orvik {

struct PlayOptions {
    // A folder that Pack wrote.
    std::string app;
    // The persistent folder; when empty, one named after the application in the user's data folder.
    std::string home;
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::optional<int> frames;
    // Seconds of the game's clocks for every frame, without any sleep.
    std::optional<double> step;
    // A file of events for InputScript, or empty.
    std::string input;
    bool verbose = false;
};

// Runs the application until it is asked to quit, by a signal too, and then quits it in order. Gives whether its
// start-up had ended. An `await` of the input that still waits at the end is an Error that names its line. Once in a
// process.
bool Play(const PlayOptions& options);

}  // namespace Orvik
