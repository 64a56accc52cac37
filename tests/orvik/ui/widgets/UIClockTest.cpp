/*
 * Drives one clock widget through its three modes: a countdown, a count upwards and a calendar
 * date. Each setter writes the label at once, and stepped frames then move the time on. The tests
 * also cover pausing, the end callback, refused values and long runs with uneven frames.
 */
#include "orvik/ui/widgets/UIClock.h"

#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

class ClockWidget : public UiTest {
protected:
    std::string Shown() const { return mClock.target->GetText(); }

    UIClock& mClock =
        Show<UIClock>(R"({"name": "clock", "rect": {"size": [300, 40]}, "components": [{"type": "UILabel"},
        {"type": "UIClock", "mUpdateKey": "clock", "target": {"object": "clock"}}]})");
};

TEST_F(ClockWidget, EachKindShowsItsTimeAtOnceAndMovesOnEverySecond) {
    // The time is 25:02:05, and HH wraps after a day to 01. Thirty-one steps are used for one
    // second so that rounding cannot leave it just short.
    mClock.SetClock(25 * 3600 + 125, "HH:mm:ss", nullptr);
    EXPECT_EQ(Shown(), "01:02:05");
    Step(31);
    EXPECT_EQ(Shown(), "01:02:04");
    EXPECT_GT(CountPixels(Shoot(), IsColor(Color::White(), 0.2f)), 50);

    mClock.useRichText = true;
    mClock.SetAsNormalClock(3725, "<HH*60+mm>:ss");
    Step(31);
    EXPECT_EQ(Shown(), "62:06");

    mClock.SetAsClock(1'000'000'000, "yyyy-MM-dd ss");
    EXPECT_EQ(Shown(), "2001-09-09 40");
    // SetValue keeps the mode and the pattern: 86400 s is the start of the second day of 1970, and
    // one second later ss shows 01.
    mClock.SetValue(86400.0);
    Step(31);
    EXPECT_EQ(Shown(), "1970-01-02 01");
    EXPECT_THAT([&] { mClock.SetValue("soon"); }, FailsWith("not a number"));
}

TEST_F(ClockWidget, ACountdownCatchesUpAfterAPauseAndCallsBackOnce) {
    std::vector<std::string> shownAtEnd;
    mClock.SetClock(15, "", [&](const Value&) {
        shownAtEnd.push_back(Shown());
        throw Error("the script failed");
    });
    mClock.Pause();
    // The pause lasts 10.5 s and the step after it 0.5 s, so 15 - 11 leaves 4: paused time still
    // counts, and only the display stands still.
    Step(21, 0.5);
    EXPECT_EQ(Shown(), "15");
    mClock.Continue();
    Step(1, 0.5);
    EXPECT_EQ(Shown(), "4");
    Step(20, 0.5);
    EXPECT_THAT(shownAtEnd, testing::ElementsAre("0"));
    ExpectError("the script failed");
    std::ignore = TakeErrors();

    mClock.SetClock(1, "", [&](const Value&) { ADD_FAILURE(); });
    // Four half-second steps go well past the one second left, so the callback would fire if the
    // reset did not drop the countdown.
    Ui().GetTopView()->OnReset();
    Step(4, 0.5);
}

TEST_F(ClockWidget, ACountdownAlreadyOverEndsAtOnceAndATimeNoDateCanShowChangesNothing) {
    for (const auto& [seconds, pattern, shown] :
         {std::tuple(int64_t{-5}, "HH:mm:ss", "00:00:00"), {-5, "", "0"}, {0, "mm:ss", "00:00"}}) {
        int calls = 0;
        mClock.SetClock(seconds, pattern, [&](const Value&) { ++calls; });
        EXPECT_EQ(Shown(), shown);
        Step();
        EXPECT_EQ(calls, 1);
        Step(40);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Shown(), shown);
    }

    mClock.SetAsNormalClock(10, "mm:ss");
    // A countdown takes a negative time as zero, but a clock that counts up refuses it. Each
    // refused call must leave time, pattern and mode as they were, so the clock set above ticks on
    // to 00:11.
    EXPECT_THAT([&] { mClock.SetAsNormalClock(-3, "mm:ss"); }, FailsWith("outside the years 1 to 9999"));
    EXPECT_THAT([&] { mClock.SetClock(4'000'000'000'000, "HH:mm:ss", [](const Value&) { ADD_FAILURE(); }); },
                FailsWith("outside the years 1 to 9999"));
    EXPECT_THAT([&] { mClock.SetAsClock(4'000'000'000'000, "yyyy"); }, FailsWith("outside the years 1 to 9999"));
    EXPECT_EQ(Shown(), "00:10");
    Step(31);
    EXPECT_EQ(Shown(), "00:11");
    EXPECT_EQ(mClock.format, "mm:ss");
}

TEST_F(ClockWidget, ItLosesNoTimeInAnHour) {
    mClock.SetAsNormalClock(0, "");
    // If seven sevenths summed to a hair under 1 and the rest were dropped at each tick, a second
    // would take eight frames and the label would stop at 3150. The extra step allows for rounding
    // at the end.
    Step(3600 * 7 + 1, 1.0 / 7);
    EXPECT_EQ(Shown(), "3600");
}

}  // namespace
}  // namespace Orvik
