#include "platform/runtime/DateTime.h"

#include <gtest/gtest.h>

#include "platform/runtime/Error.h"

using namespace Runtime;

TEST(DateTime, FormatsByPattern) {
    const DateTime time = DateTime(2024, 2, 9, 15, 4, 5).AddTicks(678'900);
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-02-09 15:04:05.067"},
        {"yy/M/d h:m:s tt", "24/2/9 3:4:5 PM"},
        {"dddd, MMM", "Friday, Feb"},
        {"'day' d \\d \"it's\" mm分", "day 9 d it's 04分"},
        {"%d", "9"},
        {"d", "02/09/2024"},
        {"", "02/09/2024 15:04:05"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(time.Format(pattern), text);
    EXPECT_EQ(DateTime().Format("yyyy-MM-dd hh tt ddd"), "0001-01-01 12 AM Mon");
    for (const char* pattern : {"H", "HH 'open", "HH\\"}) EXPECT_THROW(time.Format(pattern), FormatError) << pattern;
}

TEST(DateTime, StaysWithinTheYears1To9999) {
    const DateTime last(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(last.Ticks(), 3'155'378'975'990'000'000);
    EXPECT_THROW(last.AddSeconds(1), RangeError);
    EXPECT_THROW(last.AddSeconds(INT64_MAX), RangeError);
    EXPECT_THROW(DateTime().AddTicks(-1), RangeError);
    EXPECT_THROW(DateTime(2023, 2, 29), RangeError);
}

TEST(DateTime, LocalTimeUsesTheOffsetOfThatDay) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0", 1);
    tzset();
    EXPECT_EQ(DateTime::UnixEpoch().ToLocal(), DateTime(1970, 1, 1, 1));
    EXPECT_EQ(DateTime(2024, 7, 1).ToLocal(), DateTime(2024, 7, 1, 2));
}
