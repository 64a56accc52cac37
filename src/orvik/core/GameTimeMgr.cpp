/*
 * Stores the frame's times once per run and answers time queries from that store, so readers
 * between two runs get the same values. OnStart adds the clock to GameMain's runners, and Run then
 * refreshes the store before it drives the shared timer. The calendar methods are independent of
 * this and read the system clock or convert what they are given.
 */
#include "orvik/core/GameTimeMgr.h"

#include "orvik/core/GameMain.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Orvik {
namespace {

constexpr int kFrameRate = 30;

struct {
    // Atomic because StoredTime is read from other threads; the plain fields below are for the
    // main thread.
    std::atomic<float> time = 0;
    // In full, for the same reason as Time::RealSecondsSinceStartup.
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaleDeltaTime = 0;
    float timeScale = 1;
    float timeScaleBase = 1;
} stored;

// Where the zone was eight hours ahead of UTC at the epoch, this is 08:00 of that day, and a stamp
// of 3600 then gives 09:00.
DateTime LocalEpoch() {
    return DateTime::UnixEpoch().ToLocal();
}

}  // namespace

GameTimeMgr& GameTimeMgr::GetInstance() {
    static auto& instance = *new GameTimeMgr;
    return instance;
}

// Once the root component exists the stored value counts, which is 0 until the first
// UpdateTimeFactor.
float GameTimeMgr::DeltaTime() {
    return GameMain::Instance() ? stored.deltaTime : Engine::Time::DeltaTime();
}

float GameTimeMgr::UnscaleDeltaTime() {
    return GameMain::Instance() ? stored.unscaleDeltaTime : Engine::Time::UnscaledDeltaTime();
}

float GameTimeMgr::Time() {
    return GameMain::Instance() ? StoredTime() : Engine::Time::ScaledTime();
}

float GameTimeMgr::UnscaledTime() {
    return GameMain::Instance() ? static_cast<float>(stored.unscaledTime) : Engine::Time::RealtimeSinceStartup();
}

float GameTimeMgr::StoredTime() {
    return stored.time;
}

void GameTimeMgr::UpdateTimeFactor() {
    const double now = Engine::Time::RealSecondsSinceStartup();
    // The exchange stores the new time and hands back the old one, so 12.50 followed by 12.53
    // gives 0.03. The clamp holds a long stall, or the first call with its stored 0, to at most 1
    // second.
    stored.unscaleDeltaTime = Clamp01(static_cast<float>(now - std::exchange(stored.unscaledTime, now)));
    stored.deltaTime = Engine::Time::DeltaTime();
    stored.time = Engine::Time::ScaledTime();
}

float GameTimeMgr::TimeScale() {
    return stored.timeScale;
}

float GameTimeMgr::TimeScaleBase() {
    return stored.timeScaleBase;
}

// The base survives this call: with a base of 2, a scale of 0.5 makes the engine run at 1.
void GameTimeMgr::SetTimeScale(float scale) {
    stored.timeScale = scale;
    Engine::Time::SetTimeScale(stored.timeScale * stored.timeScaleBase);
}

void GameTimeMgr::SetTimeScaleBase(float scale) {
    stored.timeScaleBase = scale;
    // Applies the new base by setting the unchanged scale again, which recomputes the product.
    SetTimeScale(stored.timeScale);
}

int GameTimeMgr::FrameRate() {
    return Application::TargetFrameRate();
}

void GameTimeMgr::SetFrameRate(int rate) {
    Application::SetTargetFrameRate(rate);
}

DateTime GameTimeMgr::TimestampToDateTime(int64_t stamp, bool isNormal) {
    return (isNormal ? DateTime() : LocalEpoch()).AddSeconds(stamp);
}

// Reverses TimestampToDateTime without `isNormal`, as both count from LocalEpoch. Fractions are
// cut towards zero: 1.9 seconds gives 1.
int64_t GameTimeMgr::DateTimeToTimestamp(DateTime temp) {
    return (temp.Ticks() - LocalEpoch().Ticks()) / DateTime::kTicksPerSecond;
}

double GameTimeMgr::GetSystemSeconds() {
    return DateTime::UtcNow().SecondsSince(DateTime::UnixEpoch());
}

double GameTimeMgr::GetSystemTimes() {
    const DateTime now = DateTime::UtcNow();
    return now.SecondsSince(now.ToLocal().Date());
}

double GameTimeMgr::getDateTimeSeconds() {
    // Read once, so that the time and its midnight belong to the same day even when midnight
    // passes during the call.
    const DateTime now = DateTime::Now();
    return now.SecondsSince(now.Date());
}

// Throws FormatError for text that does not parse, so callers must be ready for it. Callers pick
// the parts by index, so the order must stay.
std::vector<int> GameTimeMgr::GetOneTimeArray(const std::string& timeStamp) {
    const std::optional<int64_t> seconds = ParseLong(timeStamp);
    if (!seconds) throw FormatError("\"" + timeStamp + "\" is not a whole number of seconds");
    const DateTime time = TimestampToDateTime(*seconds, false);
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(), time.DayOfWeek()};
}

void GameTimeMgr::OnStart() {
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    SetFrameRate(kFrameRate);
    GameMain::Runables().Add(this);
}

void GameTimeMgr::Run(float deltaTime, float unscaleDeltaTime) {
    // Comes first so that timer callbacks asking for Time() see this frame's value, while the
    // arguments passed on still hold the previous frame's.
    UpdateTimeFactor();
    mTimer->Run(deltaTime, unscaleDeltaTime);
}

}  // namespace Orvik
