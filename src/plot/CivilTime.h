// Calendar arithmetic on the proleptic Gregorian calendar in plain integers:
// days since 1970-01-01 to and from year, month and day, for any date an
// int64 day count can hold (negative days are before 1970). Thread-safe and
// free of the C library's time functions, which neither all platforms nor
// all dates serve.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace DuzezEvivaDiroduv {

inline constexpr int64_t kSecondsPerDay = 86400;

// The instants time texts and ticks are written for: 0001-01-01T00:00:00Z
// to 9999-12-31T23:59:59Z, the years of four digits.
inline constexpr int64_t kEarliestTimeSeconds = -62135596800;
inline constexpr int64_t kLatestTimeSeconds = 253402300799;

struct CivilDate {
    int64_t year = 1970;
    int32_t month = 1;  // 1 .. 12
    int32_t day = 1;    // 1 .. 31
    bool operator==(const CivilDate&) const = default;
};

// The date and time of day of a count of seconds since 1970-01-01 00:00.
struct CivilTime {
    CivilDate date;
    int32_t hour = 0, minute = 0, second = 0;
};

constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

constexpr bool IsLeapYear(int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }
int32_t DaysInMonth(int64_t year, int32_t month);

// Days since 1970-01-01 of a date; the month and day may lie outside their
// usual ranges only as far as the caller keeps them valid (1 .. 12, 1 .. 31).
int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(int64_t days);

// 0 = Sunday .. 6 = Saturday.
int32_t WeekdayFromDays(int64_t days);

CivilTime CivilFromSeconds(int64_t seconds);

// English month abbreviations, no locale: "Jan" .. "Dec".
const char* MonthAbbreviation(int32_t month);

// A time split into whole seconds (floored) and a fraction rounded to
// `digits` decimals (0 .. 6) as an integer count of 10^-digits seconds; a
// fraction that rounds up to a whole second carries into the seconds, so no
// clock ever reads 60. None for a value that is not finite or lies beyond
// about +-10^12 seconds.
struct SplitSeconds {
    int64_t seconds = 0;
    int64_t fraction = 0;
};
std::optional<SplitSeconds> SplitTime(double epochSeconds, int32_t digits);

// Zero-padded decimal digits of a non-negative number ("07"); a negative
// year keeps its sign in front of its padded digits.
std::string Padded(int64_t value, int32_t width);

// "2026-03-04".
std::string IsoDateText(const CivilDate& date);

}  // namespace DuzezEvivaDiroduv
