/*
 * Reads the command line and hands each subcommand's arguments to Pack, Diff or Play. Each Add
 * function registers one subcommand with a callback, and the callbacks run inside parse, once the
 * arguments have been checked. Bad arguments end with exit code 2. Whatever a command itself
 * throws passes through Main and ends in main with its message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "tool/Diff.h"
#include "tool/InputScript.h"
#include "tool/Pack.h"
#include "tool/Play.h"

namespace Orvik {
namespace {

constexpr int kUsageError = 2;

void AddPack(CLI::App& tool) {
    CLI::App* pack = tool.add_subcommand("pack", "Build an installable application from a game's folder");
    const CLI::Option* game = pack->add_option("GAME", "The game's folder, with Runtimes/Main.lua")->required();
    const CLI::Option* app = pack->add_option("APP", "The folder to write the application into")->required();
    // The option pointers are captured by value, since these locals are gone when the callback
    // runs; the options themselves belong to the tool.
    pack->callback([=] { Pack(game->as<std::string>(), app->as<std::string>()); });
}

void AddDiff(CLI::App& tool) {
    CLI::App* diff = tool.add_subcommand("diff", "Write the upgrade from one packed application to the next");
    const CLI::Option* from = diff->add_option("OLD", "The application that players have")->required();
    const CLI::Option* to = diff->add_option("NEW", "The application with a higher APP_ASSET_VERSION")->required();
    const CLI::Option* server = diff->add_option("SERVER", "The folder that URL_ASSET_UPGRADE serves")->required();
    diff->callback([=] { Diff(from->as<std::string>(), to->as<std::string>(), server->as<std::string>()); });
}

// Text that does not split into exactly two parts counts as 0 pixels and is refused by the same
// range check: "wide" fails, as do "640x" and "0x480", while "640x480" gives 640 and 480.
void ReadSize(const std::string& text, PlayOptions& options) {
    constexpr int kLargest = 8192;
    const std::vector<std::string> sides = Text::Split(text, 'x');
    const auto side = [&](size_t which) {
        const int pixels = sides.size() == 2 ? ParseInt(sides[which]).value_or(0) : 0;
        if (pixels < 1 || pixels > kLargest) {
            throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from 1 to {}", kLargest));
        }
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

void ReadStep(double seconds, PlayOptions& options) {
    constexpr int kLongest = 86400;
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(seconds > 0 && seconds <= kLongest)) {
        throw CLI::ValidationError("--step", fmt::format("expected more than 0 and at most {} seconds", kLongest));
    }
    options.step = seconds;
}

// The options are filled during parse and read by the callback afterwards, both through this
// reference, so they must live until parse returns.
void AddPlay(CLI::App& tool, PlayOptions& options) {
    CLI::App* play = tool.add_subcommand("play", "Run a packed application");
    play->add_option("APP", options.app, "A folder that `orvik pack` wrote")->required();
    play->add_option("--home", options.home, "The persistent folder (default: under $XDG_DATA_HOME/orvik/)")
        ->type_name("DIR");
    play->add_flag("--headless", options.headless, "No display and no sound card; draw only for `shot`");
    play->add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen (default: 1280x720)")
        ->type_name("WxH");
    play->add_option("--frames", options.frames, "Quit after so many frames")
        ->check(CLI::Range(0, INT32_MAX).description(""))
        ->type_name("N");
    play->add_option_function<double>(
            "--step", [&](double seconds) { ReadStep(seconds, options); },
            "Advance the game's clocks by exactly this much a frame, and never sleep")
        ->type_name("SECONDS");
    // An empty name plays without input, as a wrapper that passes --input "$FILE" expects.
    const CLI::Validator fileOrNone(
        [](std::string& name) { return name.empty() ? std::string() : CLI::ExistingFile(name); }, "");
    // Apart from the empty name, anything that exists and is no folder passes, so a named pipe
    // does too.
    play->add_option("--input", options.input, "Play the events of this file or pipe")
        ->check(fileOrNone)
        ->type_name("FILE");
    play->add_flag("--verbose", options.verbose, "Show every line that the logger records, not only its errors");
    play->footer(
        std::string(InputScript::kHelp) +
        "\n\nThe scripts' print goes to stdout, the log to stderr. The exit code is 0 when start-up had ended and no "
        "`await` still waits.");
    play->callback([&] {
        // Play gives false when start-up had not ended; as an Error this becomes exit code 1, even
        // if the game was quit in order.
        if (!Play(options)) throw Error("the game had not finished starting");
    });
}

int Main(int argc, char** argv) {
    CLI::App tool("Packs and plays Lua-scripted games.", "orvik");
    tool.require_subcommand(1);
    PlayOptions options;
    AddPack(tool);
    AddDiff(tool);
    AddPlay(tool, options);
    try {
        tool.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as a ParseError too, with code 0. exit prints the text
        // that belongs to the error, and the library's various other codes all become 2.
        return tool.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
}

}  // namespace
}  // namespace Orvik

int main(int argc, char** argv) {
    try {
        return Orvik::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvik: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
