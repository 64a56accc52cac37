#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "orvik/core/Delegates.h"
#include "platform/device/ApplicationSide.h"
#include "platform/engine/input/Input.h"
#include "tool/LineReader.h"

namespace Orvik {

// Plays the player's part from a file: one event a line, and one a frame.
class InputScript {
public:
    static constexpr const char* kHelp =
        "Each line of the input file is one event, and takes one frame:\n"
        "  await TEXT        until the scripts print a line that holds TEXT\n"
        "  wait 5            frames\n"
        "  down 0 640 360    touch id; pixels from the lower left. Also: move 0 700 360, up 0\n"
        "  key escape        or enter, backspace, delete, tab, left, right, up, down, home, end\n"
        "  type hello\n"
        "  message E_PAY;ok  a text message from the phone's application side\n"
        "  pause             also: resume, quit\n"
        "  shot bag.png      the next frame as a picture\n"
        "Empty lines, and those that start with #, are skipped. The game goes on when the file ends. A run that ends\n"
        "while an `await` still waits names its line and exits with 1.";

    InputScript(const std::string& path, const Device::ApplicationSide& phone) : mLines(path), mPhone(phone) {}

    // A line that is no event is a FormatError that names its place.
    void BeforeFrame();
    void AfterFrame();

    // "FILE:LINE: still waiting for TEXT" while an `await` has not heard its line; else empty.
    std::optional<std::string> PendingAwait();

    // A line that the scripts printed. An `await` also takes one that came before it, but after the line that the
    // previous `await` took. Any thread may call this.
    void Hear(const std::string& line);

private:
    bool IsAwaiting();
    // False for a line that takes no frame.
    bool Play(const std::string& line);
    void PlayEvent(const std::string& verb, const std::string& argument);
    void PlayTouch(TouchPhase phase, const std::string& argument);

    LineReader mLines;
    const Device::ApplicationSide& mPhone;
    std::map<int, Vector2> mTouches;
    int mFramesToWait = 0;
    std::string mShotPath;
    std::optional<std::string> mAwaited;
    std::string mAwaitPlace;

    std::mutex mHeardLock;
    std::deque<std::string> mHeard;
};

}  // namespace Orvik
