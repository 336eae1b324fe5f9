// Ticks of time axes: for views from half a second to 200 years, in zones
// with daylight saving, half-hour and 45-minute offsets, before 1970 and
// after 2038, every label is checked against a calendar walked year by year
// and month by month here, apart from the library's own arithmetic.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>

#include "plot/CalendarTicks.h"

namespace DuzezEvivaDiroduv {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

constexpr double kCharWidth = 100, kTextHeight = 200;

ZoneRules Zone(const std::string& name) {
    std::string error;
    std::optional<ZoneRules> zone = ZoneRules::Load(name, error);
    EXPECT_TRUE(zone) << error;
    return zone ? *zone : ZoneRules::Utc();
}

TimeTickGoal Goal(double low, double high, double length, bool horizontal, const ZoneRules& zone) {
    TimeTickGoal g;
    g.low = low;
    g.high = high;
    g.length = length;
    g.horizontal = horizontal;
    g.zone = &zone;
    g.textWidth = [](const std::string& s) { return kCharWidth * static_cast<double>(s.size()); };
    g.textHeight = kTextHeight;
    return g;
}

// A local clock reading worked out without the library's calendar.
struct Reading {
    int64_t year;
    int month, day, hour, minute, second;
    int64_t days;  // since 1970-01-01
};

bool Leap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

Reading Read(int64_t localSeconds) {
    Reading r{};
    int64_t days = localSeconds / 86400, rest = localSeconds % 86400;
    if (rest < 0) rest += 86400, days -= 1;
    r.days = days;
    r.hour = static_cast<int>(rest / 3600);
    r.minute = static_cast<int>(rest / 60 % 60);
    r.second = static_cast<int>(rest % 60);
    int64_t year = 1970;
    while (days < 0) days += Leap(--year) ? 366 : 365;
    while (days >= (Leap(year) ? 366 : 365)) days -= Leap(year++) ? 366 : 365;
    const int lengths[] = {31, Leap(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (days >= lengths[month]) days -= lengths[month++];
    r.year = year;
    r.month = month + 1;
    r.day = static_cast<int>(days) + 1;
    return r;
}

std::string Text(const char* format, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Checks one view's ticks as a reader of the axis would: inside and in
// order, labels apart, each label the local calendar value at its tick and
// on a boundary of its step, and the date or year written where it changes.
void CheckTicks(const TimeTickGoal& g, const TimeTicks& t, const std::string& where) {
    ASSERT_FALSE(t.values.empty()) << where;
    ASSERT_LE(t.values.size(), 12u) << where;
    ASSERT_EQ(t.labels.size(), t.values.size()) << where;
    const double scale = g.length / (g.high - g.low);
    const bool clock = t.unit == "second" || t.unit == "minute" || t.unit == "hour";
    int digits = 0;
    for (double s = t.nominalStep; s < 0.999999 && digits < 6; s *= 10) ++digits;
    const double fractionScale = std::pow(10.0, digits);
    std::vector<std::string> contexts;
    std::string previousContext;
    for (size_t i = 0; i < t.values.size(); ++i) {
        const double v = t.values[i];
        ASSERT_GE(v, g.low) << where;
        ASSERT_LE(v, g.high) << where;
        if (i > 0) {
            ASSERT_GT(v, t.values[i - 1]) << where;
            const double apart = (v - t.values[i - 1]) * scale;
            if (g.horizontal)
                EXPECT_GE(apart, (t.labels[i].size() + t.labels[i - 1].size()) * kCharWidth / 2 + kCharWidth / 2)
                    << where << " between " << t.labels[i - 1] << " and " << t.labels[i];
            else
                EXPECT_GE(apart, kTextHeight) << where;
        }
        // Whole units of 10^-digits seconds, then the local clock.
        const int64_t units = std::llround(v * fractionScale);
        const int64_t whole = static_cast<int64_t>(std::floor(static_cast<double>(units) / fractionScale));
        const int64_t fraction = units - static_cast<int64_t>(whole * fractionScale);
        const Reading r = Read(whole + g.zone->OffsetAt(whole));
        std::string expected, context;
        if (clock) {
            expected = t.unit == "second" ? Text("%02d:%02d:%02d", r.hour, r.minute, r.second)
                                          : Text("%02d:%02d", r.hour, r.minute);
            if (digits > 0) expected += Text(".%0*lld", digits, static_cast<long long>(fraction));
            context = Text("%04lld-%02d-%02d", static_cast<long long>(r.year), r.month, r.day);
        } else if (t.unit == "day" || t.unit == "week") {
            expected = Text("%s %d", kMonths[r.month - 1], r.day);
            context = Text("%04lld", static_cast<long long>(r.year));
        } else if (t.unit == "month") {
            expected = kMonths[r.month - 1];
            context = Text("%04lld", static_cast<long long>(r.year));
        } else {
            ASSERT_EQ(t.unit, "year") << where;
            expected = Text("%04lld", static_cast<long long>(r.year));
        }
        EXPECT_EQ(t.labels[i], expected) << where << " at " << i;

        // On a boundary of the step.
        const double step = t.nominalStep;
        const int64_t ofDay = r.hour * 3600 + r.minute * 60 + r.second;
        if (clock) {
            const double sinceMidnight = static_cast<double>(ofDay) + fraction / fractionScale;
            const double multiples = sinceMidnight / step;
            EXPECT_NEAR(multiples, std::round(multiples), 1e-6) << where << " " << t.labels[i];
        } else {
            EXPECT_EQ(ofDay, 0) << where << " " << t.labels[i];
            const int64_t count = std::llround(
                step / (t.unit == "day" ? 86400 : t.unit == "week" ? 604800 : t.unit == "month" ? 2629746 : 31556952));
            const bool onBoundary =
                t.unit == "day"    ? r.days % count == 0
                : t.unit == "week" ? ((r.days - 4) % (7 * count) + 7 * count) % (7 * count) == 0  // Mondays
                : t.unit == "month" ? r.day == 1 && (r.month - 1) % count == 0
                                    : r.day == 1 && r.month == 1 && r.year % count == 0;
            EXPECT_TRUE(onBoundary) << where << " " << t.labels[i];
        }
        if (!context.empty() && context != previousContext) contexts.push_back(context);
        previousContext = context;
    }
    // The context: each change of date (or year) written once, at its tick;
    // the first tick's may give way to a change close after it.
    std::vector<std::string> written;
    for (const auto& [value, text] : t.context) written.push_back(text);
    if (!written.empty() && !contexts.empty() && written.front() != contexts.front()) contexts.erase(contexts.begin());
    EXPECT_EQ(written, contexts) << where;
}

TEST(CalendarTicks, ViewsFromHalfASecondToTwoHundredYears) {
    const std::vector<std::pair<std::string, ZoneRules>> zones = {
        {"UTC", ZoneRules::Utc()},
        {"Europe/Berlin", Zone("Europe/Berlin")},
        {"America/New_York", Zone("America/New_York")},
        {"Asia/Kathmandu", Zone("Asia/Kathmandu")},
        {"Australia/Lord_Howe", Zone("Australia/Lord_Howe")},
    };
    const double starts[] = {
        1772627415.3,  // 2026-03-04T12:30:15.3Z
        1774735200,    // 2026-03-28T22:00Z, the night Berlin moves to summer time
        1792875600,    // 2026-10-24T21:00Z, and back
        -1e9,          // 1938-04-24
        -2208988800,   // 1900-01-01, a year that is not leap
        4.2e9,         // 2103-02-04, past any 32-bit time and the zone files' last transition
    };
    const double spans[] = {0.5,     10,       60,         600,         3600,        6 * 3600,
                            86400,   3 * 86400, 10 * 86400, 40 * 86400, 100 * 86400, 365 * 86400.0,
                            3 * 365 * 86400.0, 12 * 365 * 86400.0, 50 * 365 * 86400.0, 200 * 365 * 86400.0};
    const double lengths[] = {3000, 6000, 12000, 30000};
    for (const auto& [name, zone] : zones)
        for (double low : starts)
            for (double span : spans)
                for (double length : lengths)
                    for (bool horizontal : {true, false}) {
                        const TimeTickGoal g = Goal(low, low + span, length, horizontal, zone);
                        const std::string where = name + Text(" from %.1f over %.1f s on %.0f twips ", low, span, length) +
                                                  (horizontal ? "across" : "up");
                        const std::optional<TimeTicks> t = ChooseTimeTicks(g);
                        ASSERT_TRUE(t) << where;
                        CheckTicks(g, *t, where);
                        if (length >= 6000) {
                            EXPECT_GE(t->values.size(), 3u) << where << ": " << t->unit;
                        }
                    }
}

TEST(CalendarTicks, HoursAcrossBerlinsChangesOfClock) {
    const ZoneRules berlin = Zone("Europe/Berlin");
    // 2026-03-28T22:00Z .. 2026-03-29T04:00Z: 02:00 does not exist.
    std::optional<TimeTicks> t = ChooseTimeTicks(Goal(1774735200, 1774735200 + 6 * 3600, 12000, true, berlin));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->unit, "hour");
    EXPECT_THAT(t->labels, ElementsAre("23:00", "00:00", "01:00", "03:00", "04:00", "05:00", "06:00"));
    for (size_t i = 0; i < t->values.size(); ++i) EXPECT_EQ(t->values[i], 1774735200 + 3600.0 * i);
    EXPECT_THAT(t->context, ElementsAre(Pair(1774735200, "2026-03-28"), Pair(1774738800, "2026-03-29")));

    // 2026-10-24T21:00Z .. 2026-10-25T03:00Z: 02:00 comes twice.
    t = ChooseTimeTicks(Goal(1792875600, 1792875600 + 6 * 3600, 12000, true, berlin));
    ASSERT_TRUE(t);
    EXPECT_THAT(t->labels, ElementsAre("23:00", "00:00", "01:00", "02:00", "02:00", "03:00", "04:00"));
    for (size_t i = 0; i < t->values.size(); ++i) EXPECT_EQ(t->values[i], 1792875600 + 3600.0 * i);

    // Days over the change stay on local midnights, 23 and 25 hours apart.
    t = ChooseTimeTicks(Goal(1774648800, 1774648800 + 4 * 86400, 6000, true, berlin));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->unit, "day");
    EXPECT_THAT(t->labels, ElementsAre("Mar 28", "Mar 29", "Mar 30", "Mar 31", "Apr 1"));
    EXPECT_EQ(t->values[1] - t->values[0], 86400);
    EXPECT_EQ(t->values[2] - t->values[1], 82800);
}

TEST(CalendarTicks, ContextWhereTheDateOrTheYearChanges) {
    const ZoneRules utc = ZoneRules::Utc();
    // 2026-12-20 .. 2027-01-10 in days: the year at the first tick and at Jan 1.
    std::optional<TimeTicks> t = ChooseTimeTicks(Goal(1797724800, 1797724800 + 21 * 86400, 3000, true, utc));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->unit, "week");
    EXPECT_THAT(t->labels, ElementsAre("Dec 21", "Dec 28", "Jan 4"));
    EXPECT_THAT(t->context, ElementsAre(Pair(1797811200, "2026"), Pair(1799020800, "2027")));
    // Years have none.
    t = ChooseTimeTicks(Goal(0, 50 * 365 * 86400.0, 12000, true, utc));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->unit, "year");
    EXPECT_TRUE(t->context.empty());
}

TEST(CalendarTicks, ShortAxesAndGoalsWithoutTicks) {
    const ZoneRules utc = ZoneRules::Utc();
    // Too short for three labels: one or two that do not collide.
    std::optional<TimeTicks> t = ChooseTimeTicks(Goal(1772627415.3, 1772627425.3, 1500, true, utc));
    ASSERT_TRUE(t);
    EXPECT_LE(t->values.size(), 2u);
    CheckTicks(Goal(1772627415.3, 1772627425.3, 1500, true, utc), *t, "short");

    // In the year 9892 a double holds about five decimals of a second: a view
    // of two milliseconds still gets ticks of its own.
    const TimeTickGoal far = Goal(2.5e11, 2.5e11 + 2e-3, 12000, true, utc);
    t = ChooseTimeTicks(far);
    ASSERT_TRUE(t);
    EXPECT_GE(t->values.size(), 3u);
    CheckTicks(far, *t, "far");

    TimeTickGoal g = Goal(1772627415.3, 1772627425.3, 6000, true, utc);
    auto none = [](TimeTickGoal goal) { return !ChooseTimeTicks(goal); };
    EXPECT_TRUE(none([&] { auto x = g; x.zone = nullptr; return x; }()));
    EXPECT_TRUE(none([&] { auto x = g; x.high = x.low; return x; }()));
    EXPECT_TRUE(none([&] { auto x = g; x.low = std::nan(""); return x; }()));
    EXPECT_TRUE(none([&] { auto x = g; x.high = HUGE_VAL; return x; }()));
    EXPECT_TRUE(none([&] { auto x = g; x.length = 0; return x; }()));
    EXPECT_TRUE(none([&] { auto x = g; x.textWidth = nullptr; return x; }()));
    EXPECT_TRUE(none([&] { auto x = g; x.high = 3e11; return x; }()));    // past the year 9999
    EXPECT_TRUE(none([&] { auto x = g; x.low = -7e10; return x; }()));    // before the year 1
    EXPECT_TRUE(none([&] { auto x = g; x.low = 0.3000004, x.high = 0.3000008; return x; }()));  // no microsecond
    EXPECT_FALSE(none([&] { auto x = g; x.textWidth = nullptr, x.horizontal = false; return x; }()));
}

TEST(TimeLabels, EachUnitsTextOfAnInstant) {
    const ZoneRules berlin = Zone("Europe/Berlin");
    struct Case {
        double t;
        const char* unit;
        double step;
        const char* label;
        const char* context;
    } cases[] = {
        {1772627415.25, "second", 0.05, "13:30:15.25", "2026-03-04"},
        {1772627415.96, "second", 0.1, "13:30:16.0", "2026-03-04"},  // rounds up into the next second
        {1772627415.25, "second", 1, "13:30:15", "2026-03-04"},
        {1772627415.25, "minute", 60, "13:30", "2026-03-04"},
        {1772627415.25, "hour", 3600, "13:30", "2026-03-04"},
        {1772627415.25, "day", 86400, "Mar 4", "2026"},
        {1772627415.25, "week", 604800, "Mar 4", "2026"},
        {1772627415.25, "month", 2629746, "Mar", "2026"},
        {1772627415.25, "year", 31556952, "2026", ""},
        {-1e9, "day", 86400, "Apr 24", "1938"},
        {1772627415.25, "fortnight", 1, "", ""},
        {std::nan(""), "day", 1, "", ""},
        {1e13, "day", 1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTimeLabelForUnit(c.t, berlin, c.unit, c.step), c.label) << c.t << " " << c.unit;
        EXPECT_EQ(FormatTimeContextForUnit(c.t, berlin, c.unit), c.context) << c.t << " " << c.unit;
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
