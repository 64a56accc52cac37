#pragma once

#include "orvik/ui/widgets/UILabel.h"
#include "platform/engine/scene/Event.h"

namespace Orvik {

// Shows a time in a label, and moves it on once a second of real time. Setting it up shows the time at once, and is an
// error without a label. A time that its pattern cannot show as a date is an error that leaves the clock as it was.
class UIClock : public Updatable<ScriptComponent>, public IReset {
public:
    static void Describe(Fields<UIClock>& fields);

    // A countdown, which calls back at 0.
    void SetClock(int64_t seconds, const std::string& pattern, DelegateMethod callback);
    // A stopwatch. Its first text is shown, and so announced, twice.
    void SetAsNormalClock(int64_t seconds, const std::string& pattern);
    // A wall clock in local time, from a count of seconds since the epoch or from now.
    void SetAsClock(int64_t seconds, const std::string& pattern) { SetUp(Mode::WallClock, seconds, pattern, {}); }
    void SetAsClock(const std::string& pattern);

    // Holds the display, not the time: afterwards the clock catches up.
    void Pause() { mIsPause = true; }
    void Continue() { mIsPause = false; }
    // A number replaces clockTime, which shows at the next second while the clock runs; a clock that has ended shows
    // nothing new until its next set-up. Nothing is ignored; any other value is an error.
    void SetValue(const Value& value) override;
    void OnReset() override { mEventClockOver = nullptr; }

    Handle<UILabel> target;
    // In seconds.
    int64_t clockTime = 0;
    // A date and time pattern. Without one, clockTime is shown as a number.
    std::string format;
    // Whether each "<expression>" in the text is worked out: "<HH*60+mm>:ss".
    bool useRichText = false;
    // After each text.
    Event<> onTick;

private:
    enum class Mode { Countdown, Stopwatch, WallClock };

    void Update() override;
    void SetUp(Mode mode, int64_t seconds, const std::string& pattern, DelegateMethod callback);
    void Advance(int seconds);
    std::string FormattedTime() const;
    void Show();

    Mode mMode = Mode::Stopwatch;
    bool mIsOver = true;
    bool mIsPause = false;
    // The tick count at which the second that is shown began.
    int32_t mTickBuffer = 0;
    DelegateMethod mEventClockOver;
};

}  // namespace Orvik
