/*
 * Keeps a time in whole seconds and writes it to a text, as a countdown, a stopwatch or a time of
 * day. SetUp starts any of these modes by storing the state and the current tick count. Update
 * turns the ticks passed since then into seconds, and Advance moves the time and refreshes the
 * text.
 */
#include "orvik/ui/widgets/UIClock.h"

#include "orvik/core/GHelper.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/engine/scene/Fields.h"
#include "platform/runtime/Clock.h"

namespace Orvik {
namespace {

constexpr int kTicksPerSecond = 1000;

}  // namespace

const RegisterComponents<UIClock> kUIClock;

void UIClock::Describe(Fields<UIClock>& fields) {
    fields.Base<Updatable>()("target", &UIClock::target)("clockTime", &UIClock::clockTime);
    fields("format", &UIClock::format)("useRichText", &UIClock::useRichText)("onTick", &UIClock::onTick);
    fields.Call("Pause", &UIClock::Pause).Call("Continue", &UIClock::Continue);
}

void UIClock::SetClock(int64_t seconds, const std::string& pattern, DelegateMethod callback) {
    SetUp(Mode::Countdown, seconds, pattern, std::move(callback));
}

void UIClock::SetAsNormalClock(int64_t seconds, const std::string& pattern) {
    SetUp(Mode::Stopwatch, seconds, pattern, nullptr);
    Show();
}

void UIClock::SetAsClock(const std::string& pattern) {
    SetAsClock(ToInt<int64_t>(GameTimeMgr::GetSystemSeconds()), pattern);
}

void UIClock::SetValue(const Value& value) {
    // Changes the number alone; the text follows at the next whole second.
    if (!value.IsNull()) clockTime = ToInt<int64_t>(NumberOf(value));
}

void UIClock::SetUp(Mode mode, int64_t seconds, const std::string& pattern, DelegateMethod callback) {
    // A countdown from 0 or less is over: it shows 0 and calls back in its first running frame.
    if (mode == Mode::Countdown) seconds = std::max<int64_t>(seconds, 0);
    // A time that no date can show throws here, before it changes anything.
    if (!pattern.empty()) std::ignore = GameTimeMgr::TimestampToDateTime(seconds, mode != Mode::WallClock);
    mMode = mode;
    mIsOver = mIsPause = false;
    clockTime = seconds;
    format = pattern;
    mEventClockOver = std::move(callback);
    mTickBuffer = Clock::TickCount();
    Show();
}

void UIClock::Update() {
    if (mIsOver || mIsPause) return;
    // Whole seconds only: 2300 ticks give 2, and the other 300 stay for a later frame. Most frames
    // give 0 and change nothing.
    const int seconds = Clock::TicksBetween(Clock::TickCount(), mTickBuffer) / kTicksPerSecond;
    if (seconds > 0) Advance(seconds);
    // Checked even when no second has passed, so a countdown set to 0 also ends.
    if (clockTime != 0 || mMode != Mode::Countdown) return;
    // Set before the callback, so that a new countdown started from there is not marked as over.
    mIsOver = true;
    GHelper::SafeCallDelegateMethod(mEventClockOver, {});
}

// The tick sum is made in 64 bits and cut back to 32, so it wraps round instead of overflowing.
void UIClock::Advance(int seconds) {
    // By whole seconds, so that the rest counts towards the next.
    mTickBuffer = static_cast<int32_t>(mTickBuffer + int64_t{seconds} * kTicksPerSecond);
    const int step = mMode == Mode::Countdown ? -seconds : seconds;
    // After a long frame a countdown may pass its end: 3 seconds left and 5 gone gives 0, not -2,
    // which is the value that Update waits for.
    clockTime = std::max<int64_t>(ToInt<int64_t>(static_cast<double>(clockTime) + step), 0);
    if (target) Show();
}

std::string UIClock::FormattedTime() const {
    if (format.empty()) return std::to_string(clockTime);
    // The flag sets a time of day apart from the two modes that show a length of time.
    const std::string text = GameTimeMgr::TimestampToDateTime(clockTime, mMode != Mode::WallClock).Format(format);
    return useRichText ? GHelper::ParseTextArithmetic(text) : text;
}

void UIClock::Show() {
    target->SetText(FormattedTime());
    onTick.Invoke();
}

}  // namespace Orvik
