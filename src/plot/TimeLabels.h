// The texts of a time axis: a tick's label in the unit of the axis's step
// ("12:30:15.5", "12:30", "Mar 4", "Mar", "2026") and the larger unit written
// beside it where that changes ("2026-03-04" under times of day, "2026"
// under days and months). English month names, no locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plot/ZoneRules.h"

namespace DuzezEvivaDiroduv {

enum class TimeUnit { Second, Minute, Hour, Day, Week, Month, Year };

// "second", "minute", "hour", "day", "week", "month", "year".
const char* TimeUnitName(TimeUnit unit);
std::optional<TimeUnit> TimeUnitNamed(std::string_view name);

// The decimals a step of seconds needs: 0 from one second up, 1 for 0.5 to
// 0.1, 2 for 0.05 to 0.01 ... at most 6.
int32_t FractionDigitsForStep(double stepSeconds);

// The label of a local clock time (seconds since 1970-01-01 00:00 on the
// local clock) and its fraction of a second in units of 10^-digits.
std::string TimeLabel(TimeUnit unit, int64_t localSeconds, int64_t fraction, int32_t digits);
// The larger unit of a label: the date for times of day, the year for days,
// weeks and months, nothing for years.
std::string TimeContext(TimeUnit unit, int64_t localSeconds);

// An instant on a zone's clock, its fraction rounded to `digits` decimals
// (0 .. 6): none for a value that is not finite or whose UTC or local time
// lies outside the years 1 to 9999.
struct LocalClock {
    int64_t utcSeconds = 0;    // whole seconds, the fraction carried in
    int64_t localSeconds = 0;  // utcSeconds + offset
    int64_t fraction = 0;      // in units of 10^-digits
    int32_t offset = 0;
};
std::optional<LocalClock> LocalClockAt(double epochSeconds, const ZoneRules& zone, int32_t digits);

// The label an axis of `unit` and step `nominalStep` (TimeTicks' fields)
// writes for an instant in the zone's local time, rounded to the step's
// decimals; "" for an unknown unit or an instant no text can be written for.
std::string FormatTimeLabelForUnit(double epochSeconds, const ZoneRules& zone, std::string_view unit,
                                   double nominalStep);
// The context such an axis writes for an instant ("" for years).
std::string FormatTimeContextForUnit(double epochSeconds, const ZoneRules& zone, std::string_view unit);

}  // namespace DuzezEvivaDiroduv
