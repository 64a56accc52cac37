#include "orvik/core/GameTimeMgr.h"
#include "orvik/script/exports/Manager.h"

namespace Orvik {
namespace {

// A date and time crosses as an object that holds a copy.
struct ScriptDateTime : Object, DateTime {
    explicit ScriptDateTime(DateTime time) : DateTime(time) {}
    std::string ToString() const override { return Format(); }
};

void ExportDateTime(const Module& module) {
    module.HiddenClass<ScriptDateTime>("DateTime")
        .Property<&DateTime::Year>("Year")
        .Property<&DateTime::Month>("Month")
        .Property<&DateTime::Day>("Day")
        .Property<&DateTime::Hour>("Hour")
        .Property<&DateTime::Minute>("Minute")
        .Property<&DateTime::Second>("Second")
        .Property<&DateTime::DayOfWeek>("DayOfWeek")
        .Property<&DateTime::Ticks>("Ticks")
        .Method("ToString", [](ScriptDateTime& time, std::optional<std::string> format) {
            return time.Format(format.value_or(""));
        });
}

const Exports kTime([](const ScriptModules& modules) {
    ExportDateTime(modules.orvik);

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
                    return New<ScriptDateTime>(GameTimeMgr::TimestampToDateTime(stamp, isNormal));
                })
        .Static("DateTimeToTimestamp", [](ScriptDateTime& temp) { return GameTimeMgr::DateTimeToTimestamp(temp); })
        .Static<&GameTimeMgr::GetSystemSeconds>("GetSystemSeconds")
        .Static<&GameTimeMgr::GetSystemTimes>("GetSystemTimes")
        .Static<&GameTimeMgr::GetTodayTotalMilliseconds>("GetTodayTotalMilliseconds")
        .Static<&GameTimeMgr::getDateTimeSeconds>("getDateTimeSeconds")
        .Static<Pick<const std::string&>(&GameTimeMgr::FormatDateTime)>("FormatDateTime")
        .Static<Pick<int64_t, const std::string&>(&GameTimeMgr::FormatDateTime)>("FormatDateTime")
        .Static<&GameTimeMgr::GetOneTimeArray>("GetOneTimeArray");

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
