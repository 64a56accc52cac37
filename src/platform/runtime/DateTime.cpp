#include "platform/runtime/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <optional>

#include "platform/runtime/Error.h"

namespace Runtime {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86'400;
constexpr int64_t kEndOfTime = kTicksPerDay * 3'652'059;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr size_t kFractionDigits = 7;

constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

[[noreturn]] void ThrowOutOfRange() {
    throw RangeError("The date lies outside the years 1 to 9999");
}

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a date-time pattern", pattern));
}

chrono::year_month_day CalendarDay(int64_t ticks) {
    return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

std::string_view StandardPattern(std::string_view name) {
    switch (name.empty() ? 'G' : name[0]) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M': return "MMMM dd";
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: ThrowBadPattern(name);
    }
}

std::string Digits(int64_t number, size_t width) {
    return fmt::format("{:0{}}", number, width);
}

std::string NumberOrName(int number, std::string_view name, size_t count) {
    return count <= 2 ? Digits(number, count) : std::string(count == 3 ? name.substr(0, 3) : name);
}

// What a run of `count` times `letter` stands for, if anything.
std::optional<std::string> Part(DateTime time, char letter, size_t count) {
    const size_t width = std::min<size_t>(count, 2);
    switch (letter) {
        case 'y': return Digits(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M': return NumberOrName(time.Month(), kMonths[time.Month() - 1], count);
        case 'd': return NumberOrName(time.Day(), kDays[time.DayOfWeek()], count);
        case 'H': return Digits(time.Hour(), width);
        case 'h': return Digits((time.Hour() + 11) % 12 + 1, width);
        case 'm': return Digits(time.Minute(), width);
        case 's': return Digits(time.Second(), width);
        case 'f': return Digits(time.Ticks() % DateTime::kTicksPerSecond, kFractionDigits).substr(0, count);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM", width);
        default: return std::nullopt;
    }
}

}  // namespace

DateTime::DateTime(int64_t ticks) : mTicks(ticks) {
    if (ticks < 0 || ticks >= kEndOfTime) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (year < 1 || year > 9999 || !date.ok()) ThrowOutOfRange();
    const DateTime midnight((chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay);
    *this = midnight.AddSeconds((int64_t{hour} * 60 + minute) * 60 + second);
}

DateTime DateTime::UtcNow() {
    using Tick = chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    return UnixEpoch().AddTicks(chrono::duration_cast<Tick>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::ToLocal() const {
    const time_t moment = (mTicks - UnixEpoch().mTicks) / kTicksPerSecond;
    tm local{};
    localtime_r(&moment, &local);
    return AddSeconds(local.tm_gmtoff);
}

DateTime DateTime::Date() const {
    return DateTime(mTicks - mTicks % kTicksPerDay);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(mTicks + std::clamp(ticks, -kEndOfTime, kEndOfTime));
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    constexpr int64_t kAllSeconds = kEndOfTime / kTicksPerSecond;
    return AddTicks(std::clamp(seconds, -kAllSeconds, kAllSeconds) * kTicksPerSecond);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(mTicks - earlier.mTicks) / kTicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(mTicks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(mTicks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(mTicks).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(mTicks / kTicksPerSecond / 3600 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(mTicks / kTicksPerSecond / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(mTicks / kTicksPerSecond % 60);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(CalendarDay(mTicks)).c_encoding());
}

std::string DateTime::Format(std::string_view pattern) const {
    if (pattern.size() <= 1) pattern = StandardPattern(pattern);
    std::string text;
    char openQuote = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        const size_t count = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
        if (letter == '\\') {
            if (++at == pattern.size()) ThrowBadPattern(pattern);
            text += pattern[at];
        } else if (openQuote != 0 ? letter == openQuote : letter == '\'' || letter == '"') {
            openQuote = openQuote != 0 ? '\0' : letter;
        } else if (const auto part = openQuote != 0 ? std::nullopt : Part(*this, letter, count)) {
            text += *part;
            at += count - 1;
        } else if (openQuote != 0 || letter != '%') {
            text += letter;
        }
    }
    if (openQuote != 0) ThrowBadPattern(pattern);
    return text;
}

}  // namespace Runtime
