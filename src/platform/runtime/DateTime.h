#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Runtime {

// A date and a time of day in no particular zone, counted in ticks of 100 ns from 0001-01-01 00:00. Whatever would
// lead outside the years 1 to 9999 throws RangeError.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    // Takes this as UTC, and gives what the device's wall clock shows at that moment.
    DateTime ToLocal() const;
    // The same day at 00:00.
    DateTime Date() const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(int64_t seconds) const;
    double SecondsSince(DateTime earlier) const;

    int64_t Ticks() const { return mTicks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 is Sunday.
    int DayOfWeek() const;

    // Runs of y M d H h m s f t stand for the parts ("yyyy-MM-dd HH:mm:ss.fff", "h:mm tt", "ddd d MMM"), in English.
    // Quotes or a backslash keep letters as they are. A pattern of one letter names a standard form ("d", "T", "s"),
    // so a part that stands alone is written "%d"; the empty one is "MM/dd/yyyy HH:mm:ss". Throws FormatError.
    std::string Format(std::string_view pattern = {}) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t mTicks = 0;
};

}  // namespace Runtime
