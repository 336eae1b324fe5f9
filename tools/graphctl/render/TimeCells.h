// Dates and times as tables write them, read into seconds since 1970-01-01
// 00:00 UTC on the proleptic Gregorian calendar (a double: fractions of a
// second are kept). The calendar arithmetic is the library's own
// (src/plot/CivilTime.h), so the values do not depend on the TZ variable,
// the locale or the C library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace graphctl {

// The fields of a date and clock time as read from a text, not yet checked:
// a reader fills in what it finds and EpochSeconds tells whether it is a real
// moment.
struct TimeFields {
    int64_t year = 1970;
    int month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    double fraction = 0;  // of a second, from 0 up to 1
    int zoneSign = 1;     // the offset east of UTC: 12:00+01:00 is 11:00 UTC
    int zoneHours = 0, zoneMinutes = 0;
};

// The moment `t` names, or nothing when a field is out of its range: month
// 1-12, day within its month (leap years counted), hour 0-23, minute 0-59,
// second 0-59 (a leap second 60 is refused), offset at most 18:00 either way
// with its minutes 0-59.
std::optional<double> EpochSeconds(const TimeFields& t);

// A position in a text, for the readers of time texts.
struct TextCursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Take(char c);  // consumes c when it comes next
    // A run of least to most decimal digits (as many as there are, up to most).
    std::optional<int> Digits(size_t least, size_t most);
    // A decimal fraction of a second: '.' or ',' and at least one digit; 0 when
    // no such run comes next.
    double Fraction();
    // A zone suffix: Z, or a sign with hours and optional minutes (+01:00,
    // -0500, +01). False, with the cursor where it was, when none comes next.
    bool Zone(TimeFields& t);
};

// A cell's time text: an ISO 8601 date or date-time, or a time of day.
struct TimeCell {
    double seconds = 0;      // epoch seconds; a time of day counts from 1970-01-01 00:00
    bool timeOfDay = false;  // the text had no date
};

// Reads the shape of a time text into `t` without checking the fields:
// 2026-03-04, 2026-03-04T12:30, 2026-03-04 12:30:15.250, any of them with a
// zone suffix after the clock time (Z, +01:00, -0500, +01; without one the
// text is UTC), or a time of day 12:00, 9:05:30, 12:00:00.5. Returns false
// when the text has none of these shapes; `timeOfDay` tells which it was.
bool ScanTimeText(std::string_view text, TimeFields& t, bool& timeOfDay);

// A time text read and checked; nothing when it has no such shape or names no real moment.
std::optional<TimeCell> ReadTimeText(std::string_view text);

}  // namespace graphctl
