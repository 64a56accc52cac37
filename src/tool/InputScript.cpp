/*
 * Feeds scripted input to the engine, frame by frame. BeforeFrame reads lines and has Play post
 * what they say, until one of them uses up the frame; AfterFrame then saves the picture if one was
 * asked for. While an await is open no line is read: IsAwaiting works through the lines that Hear
 * has queued and closes it at the first match. Only that queue is guarded by the lock, so
 * everything but Hear belongs on one thread.
 */
#include "tool/InputScript.h"

#include "platform/engine/Application.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

// Bounds what a long run keeps for an `await` that may never come.
constexpr size_t kMostHeardLines = 100'000;

template <class T>
T Expect(const std::optional<T>& parsed, const std::string& expected) {
    if (!parsed) throw FormatError("expected " + expected);
    return *parsed;
}

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> kKeys{
        {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"tab", Key::Tab},     {"left", Key::Left},
        {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},
        {"home", Key::Home},     {"end", Key::End}};
    const auto found = kKeys.find(Text::Lower(Text::Trim(name)));
    if (found == kKeys.end()) throw FormatError("there is no such key");
    return found->second;
}

void SaveShot(const std::string& path) {
    const Bytes png = Graphics::DrawScreen().ReadPixels().EncodePng();
    if (const std::string folder = Files::FolderOf(path); !folder.empty()) Files::CreateFolder(folder);
    Files::Replace(path, png);
}

}  // namespace

void InputScript::BeforeFrame() {
    // The frame that reads a wait counts as its first. With wait 2, the next call lowers the count
    // to 1 and returns, and the one after lowers it to 0 and reads on.
    if (mFramesToWait > 0 && --mFramesToWait > 0) return;
    while (!IsAwaiting()) {
        const std::optional<std::string> line = mLines.Next();
        // No line may mean the end or just none yet, so the next frame asks again.
        if (!line || Play(*line)) return;
    }
}

void InputScript::AfterFrame() {
    // The path is cleared before the save, so one shot line gives one picture.
    if (!mShotPath.empty()) SaveShot(std::exchange(mShotPath, {}));
}

void InputScript::Hear(const std::string& line) {
    const std::scoped_lock locked(mHeardLock);
    mHeard.push_back(line);
    if (mHeard.size() > kMostHeardLines) mHeard.pop_front();
}

bool InputScript::IsAwaiting() {
    const std::scoped_lock locked(mHeardLock);
    // The matching line is popped as well, and later ones stay for the next await: of a, b and c,
    // an await for b leaves c. With no await open nothing is popped.
    for (; mAwaited && !mHeard.empty(); mHeard.pop_front()) {
        if (Text::Contains(mHeard.front(), *mAwaited)) mAwaited.reset();
    }
    return mAwaited.has_value();
}

std::optional<std::string> InputScript::PendingAwait() {
    if (!IsAwaiting()) return std::nullopt;
    return mAwaitPlace + ": still waiting for " + *mAwaited;
}

bool InputScript::Play(const std::string& line) {
    const std::string event = Text::TrimStart(line);
    if (event.empty() || event.starts_with('#')) return false;
    const size_t blank = event.find_first_of(" \t");
    const std::string verb = event.substr(0, blank);
    try {
        // Only one blank is cut off, so type keeps further blanks, also at the end of the line.
        PlayEvent(verb, blank == std::string::npos ? "" : event.substr(blank + 1));
    } catch (const FormatError& fault) {
        throw FormatError(mLines.Place() + ": " + event + ": " + fault.what());
    }
    // An await takes no frame of its own, since its text may already be queued; neither does wait
    // 0.
    return verb == "wait" ? mFramesToWait > 0 : verb != "await";
}

void InputScript::PlayEvent(const std::string& verb, const std::string& argument) {
    if (verb == "await") {
        mAwaited = Text::Trim(argument);
        mAwaitPlace = mLines.Place();
    } else if (verb == "wait") {
        mFramesToWait = Expect(ParseInt(argument), "a number of frames");
    } else if (verb == "down" || verb == "move") {
        PlayTouch(verb == "down" ? TouchPhase::Began : TouchPhase::Moved, argument);
    } else if (verb == "up") {
        PlayTouch(TouchPhase::Ended, argument);
    } else if (verb == "key") {
        Input::PostKey(KeyNamed(argument));
    } else if (verb == "type") {
        Input::PostText(argument);
    } else if (verb == "message") {
        mPhone.Send(argument);
    } else if (verb == "pause" || verb == "resume") {
        Application::SetPaused(verb == "pause");
    } else if (verb == "quit") {
        Application::Quit();
    } else if (verb == "shot") {
        mShotPath = Text::Trim(argument);
        if (mShotPath.empty()) throw FormatError("expected a file name");
    } else {
        throw FormatError("there is no such event");
    }
}

void InputScript::PlayTouch(TouchPhase phase, const std::string& argument) {
    const std::vector<std::string> words = Text::Split(argument, ' ', Text::Empty::Drop);
    const bool hasPlace = words.size() == 3;
    if (!hasPlace && (words.size() != 1 || phase != TouchPhase::Ended))
        throw FormatError("expected a touch id, x and y");
    const int id = Expect(ParseInt(words[0]), "a touch id");
    if (phase != TouchPhase::Began && !mTouches.contains(id)) throw FormatError("that touch is not down");

    if (hasPlace) mTouches[id] = {Expect(ParseFloat(words[1]), "x"), Expect(ParseFloat(words[2]), "y")};
    // An up without a place ends the touch where it last was; the check above ensures that there
    // is such an entry.
    Input::PostTouch(id, phase, mTouches[id]);
    if (phase == TouchPhase::Ended) mTouches.erase(id);
}

}  // namespace Orvik
