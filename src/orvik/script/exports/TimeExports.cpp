/*
 * Lets scripts work with game time, calendar dates and timers. Dates cross the border boxed:
 * TimestampToDateTime wraps a DateTime in a ScriptDateTime, the bound properties read from it, and
 * DateTimeToTimestamp takes the plain value out again. The kTime lambda registers that box first,
 * then the time manager and the Timer class.
 */
#include "orvik/core/GameTimeMgr.h"
#include "orvik/script/exports/Manager.h"

namespace Orvik {
namespace {

// A date and time crosses as an object that holds a copy.
struct ScriptDateTime : Object {
    // Explicit, so a plain DateTime is not boxed by accident where an object is expected.
    explicit ScriptDateTime(DateTime value) : value(value) {}
    std::string ToString() const override { return value.Format(); }

    // The object's own copy. The properties bound below have getters only, so scripts cannot alter
    // it.
    DateTime value;
};

// One function is generated per getter, for instance Read<&DateTime::Year>. Widening to int64_t
// gives the small calendar parts and Ticks the same type.
template <auto Getter>
int64_t Read(ScriptDateTime& time) {
    return (time.value.*Getter)();
}

void ExportDateTime(const Module& module) {
    // Registered as hidden and without a New entry; scripts get an instance from
    // TimestampToDateTime.
    module.HiddenClass<ScriptDateTime>("DateTime")
        .Property<&Read<&DateTime::Year>>("Year")
        .Property<&Read<&DateTime::Month>>("Month")
        .Property<&Read<&DateTime::Day>>("Day")
        .Property<&Read<&DateTime::Hour>>("Hour")
        .Property<&Read<&DateTime::Minute>>("Minute")
        .Property<&Read<&DateTime::Second>>("Second")
        .Property<&Read<&DateTime::DayOfWeek>>("DayOfWeek")
        .Property<&Read<&DateTime::Ticks>>("Ticks")
        .Method("ToString", [](ScriptDateTime& time, std::optional<std::string> format) {
            // A missing format falls back to the literal here, whereas the C++ override ToString
            // calls Format with no argument.
            return time.value.Format(format.value_or(""));
        });
}

const Exports kTime([](const ScriptModules& modules) {
    ExportDateTime(modules.orvik);

    // Time scales and frame rate have setters, while DeltaTime, Time and their unscaled partners
    // are read-only to scripts.
    Manager<GameTimeMgr>(modules.orvik, "GameTimeMgr")
        .Property<&GameTimeMgr::Timers>("Timers")
        .Static<&GameTimeMgr::UpdateTimeFactor>("UpdateTimeFactor")
        .StaticProperty<&GameTimeMgr::DeltaTime>("DeltaTime")
        .StaticProperty<&GameTimeMgr::UnscaleDeltaTime>("UnscaleDeltaTime")
        .StaticProperty<&GameTimeMgr::Time>("Time")
        .StaticProperty<&GameTimeMgr::UnscaledTime>("UnscaledTime")
        .StaticProperty<&GameTimeMgr::TimeScale, &GameTimeMgr::SetTimeScale>("TimeScale")
        .StaticProperty<&GameTimeMgr::TimeScaleBase, &GameTimeMgr::SetTimeScaleBase>("TimeScaleBase")
        .StaticProperty<&GameTimeMgr::FrameRate, &GameTimeMgr::SetFrameRate>("FrameRate")
        .Static("TimestampToDateTime",
                [](int64_t stamp, bool isNormal) {
                    // Each call boxes its result in a new object, so two results for the same
                    // stamp are separate objects.
                    return New<ScriptDateTime>(GameTimeMgr::TimestampToDateTime(stamp, isNormal));
                })
        .Static("DateTimeToTimestamp",
                [](ScriptDateTime& temp) { return GameTimeMgr::DateTimeToTimestamp(temp.value); })
        .Static<&GameTimeMgr::GetSystemSeconds>("GetSystemSeconds")
        .Static<&GameTimeMgr::GetSystemTimes>("GetSystemTimes")
        .Static<&GameTimeMgr::GetTodayTotalMilliseconds>("GetTodayTotalMilliseconds")
        .Static<&GameTimeMgr::getDateTimeSeconds>("getDateTimeSeconds")
        .Static<Pick<const std::string&>(&GameTimeMgr::FormatDateTime)>("FormatDateTime")
        .Static<Pick<int64_t, const std::string&>(&GameTimeMgr::FormatDateTime)>("FormatDateTime")
        .Static<&GameTimeMgr::GetOneTimeArray>("GetOneTimeArray");

    // New with an empty parameter list lets scripts create timers without arguments. Add comes in
    // two forms, which differ by a final int.
    modules.orvik.Class<Timer>("Timer")
        .New<>()
        .Method<Pick<float, DelegateMethod, bool>(&Timer::Add)>("Add")
        .Method<Pick<float, DelegateMethod, bool, int>(&Timer::Add)>("Add")
        .Method<&Timer::Remove>("Remove")
        .Method<&Timer::Pause>("Pause")
        .Method<&Timer::Start>("Start")
        .Method<&Timer::Run>("Run")
        .Method<&Timer::ClearTimeNodeBuffer>("ClearTimeNodeBuffer");
});

}  // namespace
}  // namespace Orvik
