#include "platform/runtime/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/Clock.h"

using namespace Runtime;

TEST(Numbers, NoFloatReachesAnIntegerOutOfRange) {
    const std::pair<double, int> cases[] = {{-3.9, -3}, {NAN, 0}, {1e10, INT32_MAX}, {-INFINITY, INT32_MIN}};
    for (const auto& [real, whole] : cases) EXPECT_EQ(ToInt(real), whole);
    EXPECT_EQ(ToInt<uint64_t>(-5), 0);
    EXPECT_EQ(ToInt<uint64_t>(0x1p64), UINT64_MAX);
}

TEST(Numbers, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseDouble("-1,234.5e1"), -12345);
    for (const char* text : {"", "+-1", "1 2", "1.0", "0x1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", ",1", "1.2,3", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Numbers, FloatsHaveOneTextForm) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {100, "100"}, {-0.0f, "0"}, {1e20f, "1E+20"}, {NAN, "NaN"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ToText(number), text);
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
}

TEST(Clock, TicksAreComparedAcrossTheWrapAndStepExactly) {
    EXPECT_EQ(Clock::TicksBetween(INT32_MIN + 4, INT32_MAX), 5);
    EXPECT_EQ(Clock::TicksBetween(INT32_MAX, INT32_MIN + 4), 5);
    Clock::Step(0);
    const int32_t start = Clock::TickCount();
    for (int frame = 0; frame < 100; ++frame) Clock::Step(0.02);
    EXPECT_EQ(Clock::TicksBetween(start, Clock::TickCount()), 2000);
}
