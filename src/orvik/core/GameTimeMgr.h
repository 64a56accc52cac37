#pragma once

#include "orvik/core/Timer.h"
#include "platform/runtime/DateTime.h"

namespace Orvik {

// The framework's clock: it stores the frame times that every runner gets, and runs the shared Timer.
class GameTimeMgr : public Object, public IRunable, public IManager {
public:
    static GameTimeMgr& GetInstance();

    // In seconds, as the last run stored them; the engine's own while there is no root component.
    static float DeltaTime();
    // Real time, and at most 1.
    static float UnscaleDeltaTime();
    static float Time();
    static float UnscaledTime();
    // Time() for other threads than the main one.
    static float StoredTime();
    static void UpdateTimeFactor();

    // The engine's time scale is the product of these two.
    static float TimeScale();
    static float TimeScaleBase();
    static void SetTimeScale(float scale);
    static void SetTimeScaleBase(float scale);

    // -1 for no limit.
    static int FrameRate();
    static void SetFrameRate(int rate);

    Timer& Timers() const { return *mTimer; }

    // `stamp` seconds after the year 1 began, or without `isNormal` after the epoch as the local clock showed it.
    static DateTime TimestampToDateTime(int64_t stamp, bool isNormal);
    static int64_t DateTimeToTimestamp(DateTime temp);
    // Since the epoch.
    static double GetSystemSeconds();
    // From 00:00 of the local date to the UTC time, so off by the zone's offset.
    static double GetSystemTimes();
    static double GetTodayTotalMilliseconds() { return GetSystemTimes() * 1000; }
    // Since local midnight.
    static double getDateTimeSeconds();
    static std::string FormatDateTime(const std::string& format) { return DateTime::Now().Format(format); }
    // `time` is in ticks.
    static std::string FormatDateTime(int64_t time, const std::string& format) { return DateTime(time).Format(format); }
    // Year, month, day, hour, minute, second and day of the week, for a decimal count of seconds since the epoch.
    static std::vector<int> GetOneTimeArray(const std::string& timeStamp);

    void OnStart() override;
    void Run(float deltaTime, float unscaleDeltaTime) override;

private:
    const Ref<Timer> mTimer = New<Timer>();
};

}  // namespace Orvik
