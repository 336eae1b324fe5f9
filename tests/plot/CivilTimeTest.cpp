// The calendar arithmetic against a walk day by day through the Gregorian
// calendar, and times split into seconds and rounded fractions.
#include <gtest/gtest.h>

#include <cmath>

#include "plot/CivilTime.h"

namespace DuzezEvivaDiroduv {
namespace {

TEST(CivilTime, EveryDayFrom1600To2500AsAWalkCountsIt) {
    // 1600-01-01 is 135140 days before 1970-01-01, a Saturday.
    CivilDate walked{1600, 1, 1};
    // Weekdays count from Sunday as 0, so Saturday is 6 and the count wraps to 0 after it.
    int32_t weekday = 6;
    for (int64_t days = -135140; days <= 194700; ++days) {
        ASSERT_EQ(CivilFromDays(days), walked) << days;
        ASSERT_EQ(DaysFromCivil(walked), days) << walked.year << "-" << walked.month << "-" << walked.day;
        ASSERT_EQ(WeekdayFromDays(days), weekday) << days;
        // The leap rule is worked out before the walk steps on, so it belongs to the year of the
        // day just checked. The range has both kinds of century year: 2000 keeps its February 29,
        // 1900 and 2100 do not.
        const bool leap = (walked.year % 4 == 0 && walked.year % 100 != 0) || walked.year % 400 == 0;
        const int32_t lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (++walked.day > lengths[walked.month - 1]) {
            walked.day = 1;
            if (++walked.month > 12) walked.month = 1, ++walked.year;
        }
        weekday = (weekday + 1) % 7;
    }
    // The loop steps once more after its last check, so this is the date of day 194701.
    EXPECT_EQ(walked, (CivilDate{2503, 1, 28}));
}

TEST(CivilTime, DatesFarFromNowAndTheirTexts) {
    // Years run through 0 without a gap, and 0 is a leap year: its March 1 lies 60 days after its
    // January 1, day -719528.
    struct Case {
        CivilDate date;
        int64_t days;
        const char* text;
    } cases[] = {
        {{1970, 1, 1}, 0, "1970-01-01"},    {{1969, 12, 31}, -1, "1969-12-31"},
        {{1900, 3, 1}, -25508, "1900-03-01"}, {{2100, 3, 1}, 47541, "2100-03-01"},
        {{2000, 2, 29}, 11016, "2000-02-29"}, {{1, 1, 1}, -719162, "0001-01-01"},
        {{9999, 12, 31}, 2932896, "9999-12-31"}, {{0, 3, 1}, -719468, "0000-03-01"},
        {{-1, 12, 31}, -719529, "-0001-12-31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysFromCivil(c.date), c.days) << c.text;
        EXPECT_EQ(CivilFromDays(c.days), c.date) << c.text;
        EXPECT_EQ(IsoDateText(c.date), c.text);
    }
    // Both limits are inclusive: the first second of year 1 and the last second of year 9999.
    EXPECT_EQ(kEarliestTimeSeconds, DaysFromCivil({1, 1, 1}) * kSecondsPerDay);
    EXPECT_EQ(kLatestTimeSeconds, DaysFromCivil({10000, 1, 1}) * kSecondsPerDay - 1);
    // Far beyond any calendar in use the arithmetic still goes both ways.
    for (int64_t days : {int64_t{-4000000000000}, int64_t{4000000000000}})
        EXPECT_EQ(DaysFromCivil(CivilFromDays(days)), days);
}

// The fraction counts units of 10^-digits and is not negative, so -0.25 becomes second -1 plus 750
// thousandths. Rounding comes before the split: 12.9996 gives 13000 thousandths, hence second 13
// and fraction 0 instead of second 12 and fraction 1000.
TEST(CivilTime, SplitIntoSecondsAndARoundedFraction) {
    struct Case {
        double t;
        int32_t digits;
        int64_t seconds, fraction;
    } cases[] = {
        {12.25, 3, 12, 250},     {12.9996, 3, 13, 0},  {-0.25, 3, -1, 750},  {-0.0001, 3, 0, 0},
        {59.99, 1, 60, 0},       {1772627415.5, 1, 1772627415, 5},          {0.5, 0, 1, 0},
        {1e-6, 6, 0, 1},         {-62135596800.0, 3, -62135596800, 0},
    };
    for (const Case& c : cases) {
        const std::optional<SplitSeconds> s = SplitTime(c.t, c.digits);
        ASSERT_TRUE(s) << c.t;
        EXPECT_EQ(s->seconds, c.seconds) << c.t;
        EXPECT_EQ(s->fraction, c.fraction) << c.t;
    }
    // Finite times can fail too: 2e12 is about eight times kLatestTimeSeconds.
    for (double t : {std::nan(""), HUGE_VAL, -HUGE_VAL, 2e12, -2e12}) EXPECT_FALSE(SplitTime(t, 3)) << t;
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
