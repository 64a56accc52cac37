/*
 * Runs one packed application from finding its folders to its shutdown. Play prepares the process,
 * OpenApplication tells the engine where the application and its persistent folder lie, and a
 * Player then drives the frames until a quit is asked for or the frame limit is reached. What the
 * scripts print goes through one printer to stdout and on to the input script, whose awaits listen
 * for it. Player's destructor shuts the engine down, so a run that ends in an Error quits in the
 * same order as one that returns.
 */
#include "tool/Play.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "orvik/client/Client.h"
#include "orvik/client/StartUp.h"
#include "orvik/core/Debugger.h"
#include "platform/binding/Print.h"
#include "platform/canvas/text/Markup.h"
#include "platform/device/FramePacer.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/device/OpenFiles.h"
#include "platform/device/Window.h"
#include "platform/engine/Application.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Screen.h"
#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/media/AudioOutput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "tool/InputScript.h"

namespace Orvik {
namespace {

namespace fs = std::filesystem;

void Write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// A variable that is set but empty counts as unset: with XDG_DATA_HOME empty and HOME=/home/a,
// this gives /home/a/.local/share.
fs::path UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    throw Error("Neither XDG_DATA_HOME nor HOME is set: name the persistent folder with --home");
}

// Gives the application's name.
std::string OpenApplication(const PlayOptions& options) {
    if (!Files::Exists(Files::Join(options.app, "app.zip"))) {
        throw IoError(options.app + " is no packed application: `orvik pack` makes one");
    }
    // Also takes off a trailing slash, with which filename() would be empty: "app/" has to give
    // "app" for the default home and the title.
    const fs::path app = fs::canonical(options.app);
    const fs::path wanted = options.home.empty() ? UserDataFolder() / "orvik" / app.filename() : fs::path(options.home);
    // canonical fails on a path that does not exist, so the folder has to be there first.
    Files::CreateFolder(wanted / "Temp");
    const fs::path home = fs::canonical(wanted);
    Application::SetPaths({app / "app.zip", app / "assets", home, home / "Temp"});

    const Ref<ZipArchive> builtin = New<ZipArchive>(app / "builtin");
    // The captured Ref keeps the archive alive for as long as the shelf holds this reader.
    const AssetShelf::Reader read = [builtin](const std::string& path) { return builtin->Read(path); };
    BuiltinResources::Mount(New<AssetShelf>("builtin/", builtin->Paths(), read));
    return app.filename();
}

// The console colours the scripts' own tags; a terminal would show the markup.
std::string PlainTag(const std::string& tag) {
    Engine::UI::Markup markup;
    markup.Read(tag, {}, true);
    std::string plain;
    for (const Engine::UI::StyledCharacter& character : markup.Characters()) {
        if (character.kind == Engine::UI::StyledCharacter::Kind::Plain) Text::Append(plain, character.character);
    }
    return plain;
}

void ShowLog(bool everyTag) {
    Debugger::SetListener([everyTag](const std::string& tag, const std::string&, const std::string& lines) {
        if (!everyTag && tag != Debugger::TAG_ERROR) return;
        const std::string plain = PlainTag(tag);
        // The tag is exchanged only in its "][TAG]:" heading, so the same markup elsewhere in a
        // message stays as it is.
        Write(stderr, plain == tag ? lines : Text::Replace(lines, "][" + tag + "]:", "][" + plain + "]:"));
    });
}

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { Application::Quit(); });
    // A reader that has gone away must not cost the player unsaved data.
    std::signal(SIGPIPE, SIG_IGN);
}

// The device around the engine, for one run.
class Player {
public:
    // Keeps a reference to the options, which must therefore outlive the Player.
    Player(const PlayOptions& options, const std::string& title) : mOptions(options) {
        if (!options.input.empty()) mInput.emplace(options.input, mPhone);
        Screen::Resize(options.width, options.height);
        if (options.headless) {
            mHeadless.emplace();
        } else {
            mWindow.emplace(title, options.width, options.height);
        }
        if (mWindow && !options.step) AudioOutput::UseSoundCard();
        Binding::SetPrinter([this](const std::string& line) {
            Write(stdout, line + '\n');
            if (mInput) mInput->Hear(line);
        });
    }
    Player(const Player&) = delete;

    // Scripts can still print while the engine shuts down, as a callback of an aborted upload
    // does. The printer captures this object, so it goes after Shutdown but before the members do.
    ~Player() {
        Application::Shutdown();
        Binding::SetPrinter(nullptr);
    }

    void Run() {
        // An unset limit differs from every frame number and so sets no end, while a limit of 0
        // runs no frame at all.
        for (int64_t frame = 0; !Application::IsQuitRequested() && mOptions.frames != frame; ++frame) RunFrame();
    }

    std::optional<std::string> PendingAwait() { return mInput ? mInput->PendingAwait() : std::nullopt; }

private:
    // The script's events go in before the engine's frame, and AfterFrame follows once that
    // frame's prints have been heard. With a step there is no pacing, so frames follow each other
    // as fast as they are done.
    void RunFrame() {
        if (mWindow) mWindow->PollEvents();
        if (mInput) mInput->BeforeFrame();
        mOptions.step ? Frame::Step(*mOptions.step) : Frame::Run();
        if (mInput) mInput->AfterFrame();
        if (mWindow && !Application::IsPaused()) Debugger::Guard([&] { mWindow->Show(Graphics::DrawScreen()); });
        if (!mOptions.step) mPacer.Wait(Application::TargetFrameRate());
    }

    const PlayOptions& mOptions;
    Device::ApplicationSide mPhone{Client::kRootName, Client::kMessageOperation};
    std::optional<InputScript> mInput;
    std::optional<Device::HeadlessDevice> mHeadless;
    std::optional<Device::Window> mWindow;
    Device::FramePacer mPacer;
};

}  // namespace

bool Play(const PlayOptions& options) {
    QuitOnSignals();
    Device::RaiseOpenFileLimit();
    if (options.step) Clock::Step(0);
    Player player(options, OpenApplication(options));
    ShowLog(options.verbose);
    Client::Wire();
    if (Client::Launch()) player.Run();
    // A test whose awaited line never came must not pass.
    if (const std::optional<std::string> pending = player.PendingAwait()) throw Error(*pending);
    // Read while the player still exists, so before its destructor calls Shutdown.
    return StartUp::IsOver();
}

}  // namespace Orvik
