#include "plot/CivilTime.h"

#include <algorithm>
#include <cmath>

namespace DuzezEvivaDiroduv {

namespace {

// Years counted from March: the leap day ends a year, so a year's shape
// depends only on its length. 400 Gregorian years repeat exactly.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPerCentury = 36524;  // without the 400th year's leap day
constexpr int64_t kDaysPer4Years = 1461;
// From 0000-03-01, where a 400-year cycle begins, to 1970-01-01.
constexpr int64_t kCycleStartToEpoch = 719468;
// Days before each month of a year starting in March (Mar, Apr, ... Feb).
constexpr int32_t kDaysBeforeMonthFromMarch[12] = {0, 31, 61, 92, 122, 153, 184, 214, 245, 275, 306, 337};

constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

int32_t DaysInMonth(int64_t year, int32_t month) {
    constexpr int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

int64_t DaysFromCivil(const CivilDate& date) {
    const bool early = date.month <= 2;  // Jan and Feb end the March-based year before
    const int64_t year = date.year - (early ? 1 : 0);
    const int32_t monthFromMarch = early ? date.month + 9 : date.month - 3;
    const int64_t cycle = FloorDiv(year, 400);
    const int64_t yearOfCycle = year - cycle * 400;  // 0 .. 399
    const int64_t dayOfYear = kDaysBeforeMonthFromMarch[monthFromMarch] + date.day - 1;
    const int64_t dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    return cycle * kDaysPer400Years + dayOfCycle - kCycleStartToEpoch;
}

CivilDate CivilFromDays(int64_t days) {
    const int64_t fromCycleStart = days + kCycleStartToEpoch;
    const int64_t cycle = FloorDiv(fromCycleStart, kDaysPer400Years);
    const int64_t dayOfCycle = fromCycleStart - cycle * kDaysPer400Years;  // 0 .. 146096
    // Only the last century of a cycle has the extra leap day, at its very end.
    const int64_t century = std::min<int64_t>(dayOfCycle / kDaysPerCentury, 3);
    const int64_t dayOfCentury = dayOfCycle - century * kDaysPerCentury;
    const int64_t quad = dayOfCentury / kDaysPer4Years;
    const int64_t dayOfQuad = dayOfCentury - quad * kDaysPer4Years;
    const int64_t yearOfQuad = std::min<int64_t>(dayOfQuad / 365, 3);
    const int32_t dayOfYear = static_cast<int32_t>(dayOfQuad - yearOfQuad * 365);
    int32_t monthFromMarch = 11;
    while (kDaysBeforeMonthFromMarch[monthFromMarch] > dayOfYear) --monthFromMarch;
    CivilDate date;
    date.day = dayOfYear - kDaysBeforeMonthFromMarch[monthFromMarch] + 1;
    date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    date.year = cycle * 400 + century * 100 + quad * 4 + yearOfQuad + (date.month <= 2 ? 1 : 0);
    return date;
}

int32_t WeekdayFromDays(int64_t days) {
    return static_cast<int32_t>(FloorMod(days + 4, 7));  // 1970-01-01 was a Thursday
}

CivilTime CivilFromSeconds(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const int64_t ofDay = seconds - days * kSecondsPerDay;
    CivilTime t;
    t.date = CivilFromDays(days);
    t.hour = static_cast<int32_t>(ofDay / 3600);
    t.minute = static_cast<int32_t>(ofDay / 60 % 60);
    t.second = static_cast<int32_t>(ofDay % 60);
    return t;
}

const char* MonthAbbreviation(int32_t month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }

std::optional<SplitSeconds> SplitTime(double epochSeconds, int32_t digits) {
    constexpr double kFarthest = 1e12;  // beyond every year a four-digit text can hold
    if (!std::isfinite(epochSeconds) || std::fabs(epochSeconds) > kFarthest) return std::nullopt;
    digits = std::clamp(digits, 0, 6);
    int64_t scale = 1;
    for (int32_t i = 0; i < digits; ++i) scale *= 10;
    const double whole = std::floor(epochSeconds);
    SplitSeconds split;
    split.seconds = static_cast<int64_t>(whole);
    split.fraction = std::llround((epochSeconds - whole) * static_cast<double>(scale));
    if (split.fraction >= scale) {
        split.seconds += 1;
        split.fraction -= scale;
    }
    return split;
}

std::string Padded(int64_t value, int32_t width) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (static_cast<int32_t>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string IsoDateText(const CivilDate& date) {
    return Padded(date.year, 4) + '-' + Padded(date.month, 2) + '-' + Padded(date.day, 2);
}

}  // namespace DuzezEvivaDiroduv
