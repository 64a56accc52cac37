/*
 * Gathers the program's and the engine's messages, formats them under a tag and passes them to a
 * log file, a network writer and a listener. The static calls end in LogMessage of one instance,
 * which is set up at first use and then runs and draws with the game loop. Active gates plain
 * messages, warnings and trackers, while errors get through regardless. One recursive lock covers
 * the writers and the listener.
 */
#include "orvik/core/Debugger.h"

#include <fmt/core.h>

#include "orvik/core/DeviceInput.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/LogWriters.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Orvik {
namespace {

// The lock also guards the writers. A writer's failure is reported from inside a report.
struct Output {
    std::recursive_mutex lock;
    Debugger::Listener listener;
};

// Never destroyed, so a report made during shutdown still finds the lock and the listener.
Output& output = *new Output;

// Brings the engine's own messages into the same path. Assertions count as errors, and only
// exceptions pass their stack trace on.
void debugLogCallBack(const std::string& condition, const std::string& stackTrace, LogKind kind) {
    switch (kind) {
        case LogKind::Error:
        case LogKind::Assert: return Debugger::Error(condition);
        case LogKind::Warning: return Debugger::Warn(condition);
        case LogKind::Info: return Debugger::Log(condition);
        case LogKind::Exception: return Debugger::Exception(condition, stackTrace);
    }
}

// The bounds are uneven: 10 is still white, 29 has the hex colour, 30 and 100 are yellow, and 101
// is red.
const char* LoadTimeColor(int milliseconds) {
    if (milliseconds <= 10) return "white";
    if (milliseconds < 30) return "#80FF80FF";
    return milliseconds <= 100 ? "yellow" : "red";
}

// A cost of 33 stays plain, 34 to 100 is yellow, and 101 or more is red. A stamp of -1000 gives a
// row of 109 dashes and drops the info.
std::string LuaEventLine(const std::string& info, int stamp) {
    constexpr int kSeparator = -1000;
    constexpr size_t kSeparatorWidth = 109;
    if (stamp > 33)
        return fmt::format("<color={}>{}   -> cost: {}</color>", stamp > 100 ? "red" : "yellow", info, stamp);
    return stamp == kSeparator ? std::string(kSeparatorWidth, '-') : fmt::format("{} -> cost: {}", info, stamp);
}

}  // namespace

Debugger::Debugger() = default;
Debugger::~Debugger() = default;

Debugger& Debugger::GetInstance() {
    // Stored before the set-up, which may itself have something to report.
    static Debugger* instance = nullptr;
    // A report made during SetUp comes back here, finds the pointer set and uses the writers that
    // exist so far, instead of starting a second set-up.
    if (!instance) {
        instance = new Debugger;
        Guard([] { instance->SetUp(); });
    }
    return *instance;
}

void Debugger::SetUp() {
    Engine::Log::AddListener(&debugLogCallBack);
    const std::string folder = GlobalSettings::CachPath() + "/Console";
    GHelper::CheckDirectoryExist(folder, true);
    mConsoleView = Ports::Get().makeConsole();

    LogTag(TAG_LOG, fmt::format("\n\n\n------------------New Console Log At :[{}]------------------\n",
                                getNowDateTime("hh:mm:ss")));
    if (ActiveWriteLocalFile) {
        const std::string path = fmt::format("{}/output-[{}].log", folder, getNowDateTime("yyyy-MM-dd"));
        LogTag(TAG_LOG, fmt::format("OutFile: {}\n\n\n", path));
        // Until this assignment, LogMessage has only null to pass for the file.
        mFileWriter = std::make_unique<FileWriter>(path);
    }

    GameMain::Runables().Add(this);
    GameMain::GUIDrawables().Add(this);
    mHFwidth = Screen::Width() / 2;
    mHFheight = Screen::Height() / 2;
}

void Debugger::Log(const Value& msg) {
    // Tested before LogTag turns the value into text, so a dropped message costs no conversion.
    if (Active) LogTag(TAG_LOG, msg);
}

void Debugger::Warn(const Value& warn) {
    if (Active) LogTag(TAG_WARN, warn);
}

void Debugger::Error(const Value& error) {
    LogTag(TAG_ERROR, error);
}

void Debugger::Exception(const std::string& message, const std::string& stacktrace) {
    if (stacktrace.empty()) return Error(message);
    GetInstance().LogMessage(TAG_ERROR, {message, stacktrace});
}

void Debugger::LogTag(const std::string& tag, const Value& msg) {
    GetInstance().LogMessage(tag, {msg.ToString()});
}

void Debugger::LogMessage(const std::string& tag, std::initializer_list<std::string> messages) {
    const std::scoped_lock locked(output.lock);
    // Either entry may be null. The switch is read for each report, so turning it off stops the
    // file output at once while the writer stays open.
    const std::array writers{ActiveWriteLocalFile ? mFileWriter.get() : nullptr, mUdpNetWriter.get()};
    std::string lines;
    for (const std::string& message : messages) lines += mLoger.Log(tag, message, writers);
    // Gets the first message bare and all of them formatted: for an exception that is the message
    // alone, then the message with its stack trace. The list must therefore not be empty. The lock
    // is still held, so other threads' reports wait for the listener.
    output.listener.CallIfSet(tag, *messages.begin(), lines);
}

void Debugger::SetListener(Listener listener) {
    const std::scoped_lock locked(output.lock);
    output.listener = std::move(listener);
}

std::string Debugger::GetTagMessage(const Value& tag) {
    return GetInstance().mLoger.GetTagMessage(tag.ToString());
}

void Debugger::SetNetLog(const std::string& ip, int port) {
    const std::scoped_lock locked(output.lock);
    // Takes the lock a second time on this thread, which the recursive mutex allows. The old
    // writer is gone before the new one is made.
    CloseNetLog();
    GetInstance().mUdpNetWriter = std::make_unique<UdpNetWriter>(ip, port);
}

void Debugger::CloseNetLog() {
    const std::scoped_lock locked(output.lock);
    GetInstance().mUdpNetWriter.reset();
}

void Debugger::SaveErrorFileTo(const std::string& filePath, const std::string& extraInfo) {
    // The UTF-8 mark, by which readers of the file can tell its encoding.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    Guard([&] {
        if (const std::string folder = Files::FolderOf(filePath); !folder.empty()) Files::CreateFolder(folder);
        Files::Replace(filePath, fmt::format("{}{}\n{}\n{}", kByteOrderMark, getNowDateTime("yyyy-MM-dd mm:ss"),
                                             extraInfo, GetTagMessage(TAG_ERROR)));
    });
}

std::string Debugger::getNowDateTime(const std::string& at) {
    return DateTime::Now().Format(at);
}

int Debugger::StartResTrack() {
    // EndResTrack takes this number as the tick at which the loading began, so the caller has to
    // keep it until then.
    return Active ? TickTracker::Start() : 0;
}

void Debugger::EndResTrack(int track, const std::string& tag, const std::string& info) {
    if (!Active) return;
    const int milliseconds = Clock::TicksBetween(Clock::TickCount(), track);
    ResLoadTracker().AddInfo(
        fmt::format("{} : {} | <color={}>{}</color>", tag, info, LoadTimeColor(milliseconds), milliseconds));
}

void Debugger::AddNetTrack(int protolcode, int size, int corCode, int state) {
    if (!Active) return;
    // State 0 means sent, and any other value received.
    const std::string_view form = state == 0 ? "<color=yellow>Send-> {:x} | size: {} | corcode:{} | time:{}</color>"
                                             : "<color=cyan>Receive-> {:x} | size: {} | corcode:{} |  time:{}</color>";
    // The form is chosen at run time, so fmt cannot check it while compiling; both forms must take
    // the same four arguments. The cast prints a negative code as its 32 bits: -1 becomes
    // ffffffff.
    NetTracker().End(0, fmt::format(fmt::runtime(form), static_cast<uint32_t>(protolcode), size, corCode,
                                    ToText(GameTimeMgr::StoredTime())));
}

void Debugger::AddLuaEventTrack(const std::string& info, int stamp) {
    if (Active) LuaEventTracker().AddInfo(LuaEventLine(info, stamp));
}

void Debugger::SetDataInfo(const std::string& tag, const std::string& info) {
    IConsole* console = GetInstance().mConsoleView;
    if (console && !tag.empty()) console->SetDataInfo(tag, info);
}

// Numbers the quarters of the screen: 1 and 2 for the greater y, 3 and 4 for the smaller, the even
// ones having the greater x. With halves of 960 and 540, (1000, 600) gives 2 and (100, 100) gives
// 3. A tap exactly on a middle line gives 0.
int Debugger::ClickSideType(Vector3 position) const {
    const int x = ToInt(position.x), y = ToInt(position.y);
    if (x == mHFwidth || y == mHFheight) return 0;
    return (y > mHFheight ? 1 : 3) + (x > mHFwidth ? 1 : 0);
}

void Debugger::OnStart() {
    if (mConsoleView) mConsoleView->OnStart();
    Active = GlobalSettings::IsConsoleOn();
}

void Debugger::OnApplicationQuit() {
    // Keeps another thread's report from using the file writer while it is destroyed. Later
    // reports find null in its place.
    const std::scoped_lock locked(output.lock);
    mFileWriter.reset();
}

void Debugger::Run(float, float) {
    // The test for 1 comes first because a rate of 0 would divide by zero. At a rate of 60, the
    // block runs in every 60th frame.
    if (const int rate = Application::TargetFrameRate(); rate >= 1 && Time::FrameCount() % rate == 0) {
        MeasureFrameRate(rate);
        if (mConsoleView) mConsoleView->OnUpdate(mLoger);
    }
    if (!Active && DeviceInput::Down(0)) TakeUnlockTap(DeviceInput::DownPosition(0));
}

void Debugger::MeasureFrameRate(int frames) {
    const int now = Clock::TickCount();
    // The exchange returns the previous time and stores the new one in a single step, so each
    // measurement starts where the last one ended.
    const int millisecondsEach = Clock::TicksBetween(now, std::exchange(mLastEnvTime, now)) / frames;
    // Whole numbers throughout: 60 frames in 1200 ms are 20 ms each and give 50, while 1000 ms are
    // cut to 16 each and give 62. Below 1 ms the division is avoided and the frame count stands
    // in.
    mFPS = millisecondsEach >= 1 ? 1000 / millisecondsEach : frames;
}

void Debugger::TakeUnlockTap(Vector3 position) {
    // The sequence only arms the unlocking; the next tap, wherever it falls, turns Active on.
    // Checking the size first also keeps the index below within the sequence.
    if (mPassIdx == UnlockPassSqueue.size()) {
        Active = true;
        mPassIdx = 0;
    } else {
        // A wrong tap starts the sequence over and is not itself tried as its first step.
        mPassIdx = ClickSideType(position) == UnlockPassSqueue[mPassIdx] ? mPassIdx + 1 : 0;
    }
}

void Debugger::OnDraw() {
    // Runs for each draw but shows the rate last measured by Run.
    if (Active && mConsoleView) mConsoleView->OnDraw(mLoger, mFPS);
}

}  // namespace Orvik
