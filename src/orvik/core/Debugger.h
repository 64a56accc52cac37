#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "orvik/core/Lifecycle.h"
#include "orvik/core/Loger.h"
#include "orvik/core/TickTracker.h"

namespace Orvik {

class IConsole;

// The logger, through which everything reports, the engine's log included. It also keeps what the developer console
// shows, hosts that console, and opens it for whoever taps the unlock sequence.
//
// Any thread may log and track, once the main thread has made the instance. None of that throws.
class Debugger final : public Object, public IManager, public IRunable, public IGUIDrawable {
public:
    static constexpr const char* TAG_LOG = "LOG";
    static constexpr const char* TAG_WARN = "WARN";
    static constexpr const char* TAG_ERROR = "ERROR";
    static constexpr int MAX_CHAR_RECORD = 15000;
    // Quarters of the screen, as ClickSideType numbers them. One more tap, anywhere, opens the console.
    static constexpr std::array UnlockPassSqueue{1, 2, 4, 3, 1, 1, 4, 4, 2, 3, 2, 3, 1, 4, 2, 2};

    // Whether the console is open. Log, Warn and the trackers record only then.
    static inline std::atomic<bool> Active = false;
    // Counts when it is set before the instance is made.
    static inline std::atomic<bool> ActiveWriteLocalFile = false;

    static Debugger& GetInstance();

    static void Log(const Value& msg);
    static void Warn(const Value& warn);
    static void Error(const Value& error);
    // Two lines: the message, then the trace. Without a trace one line, since an empty one says nothing.
    static void Exception(const std::exception& e) { Exception(e.what(), TraceOf(e)); }
    static void Exception(const std::string& message, const std::string& stacktrace);
    static void LogTag(const std::string& tag, const Value& msg);

    // Runs `step`, and logs what it throws. True when it threw nothing.
    template <class Step>
    static bool Guard(Step&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            Exception(error);
            return false;
        }
    }

    // Hears every report that is recorded, one at a time, on the reporter's thread. `lines` is what went into the
    // record; an exception is one report of two lines. There is one listener; null removes it.
    using Listener = Delegate<void(const std::string& tag, const std::string& message, const std::string& lines)>;
    static void SetListener(Listener listener);

    static std::string GetTagMessage(const Value& tag);
    static void SetNetLog(const std::string& ip, int port);
    static void CloseNetLog();
    // Writes the time, `extraInfo` and all recorded errors.
    static void SaveErrorFileTo(const std::string& filePath, const std::string& extraInfo);
    static std::string getNowDateTime(const std::string& at);

    // Gives the `track` for EndResTrack.
    static int StartResTrack();
    static void EndResTrack(int track, const std::string& tag, const std::string& info);
    // `state` is 0 for a packet that is sent.
    static void AddNetTrack(int protolcode, int size, int corCode, int state);
    // `stamp` is the cost in milliseconds; -1000 draws a separator.
    static void AddLuaEventTrack(const std::string& info, int stamp);
    static TickTracker& ResLoadTracker() { return GetInstance().mResLoadTracker; }
    static TickTracker& NetTracker() { return GetInstance().mNetTracker; }
    static TickTracker& LuaEventTracker() { return GetInstance().mLuaEventTracker; }

    // Sets one of the console's data lines.
    static void SetDataInfo(const std::string& tag, const std::string& info);
    int FPS() const { return mFPS; }
    // 1 upper left, 2 upper right, 3 lower left, 4 lower right, 0 on a centre line.
    int ClickSideType(Vector3 position) const;

    void OnStart() override;
    void OnApplicationQuit() override;
    void Run(float deltaTime, float unscaleDeltaTime) override;
    void OnDraw() override;

private:
    Debugger();
    ~Debugger() override;

    void SetUp();
    void LogMessage(const std::string& tag, std::initializer_list<std::string> messages);
    void MeasureFrameRate(int frames);
    void TakeUnlockTap(Vector3 position);

    Loger mLoger{MAX_CHAR_RECORD};
    std::unique_ptr<IWriter> mFileWriter;
    std::unique_ptr<IWriter> mUdpNetWriter;
    Ref<IConsole> mConsoleView;
    TickTracker mResLoadTracker{70};
    TickTracker mNetTracker{50};
    TickTracker mLuaEventTracker{100};
    int mFPS = 0;
    int mLastEnvTime = 0;
    int mHFwidth = 0;
    int mHFheight = 0;
    size_t mPassIdx = 0;
};

}  // namespace Orvik
