/*
 * Turns an instant into the label of a time axis tick and into the context text beside it. The two
 * functions ending in ForUnit look up the unit's name, place the instant on the zone's clock, then
 * pick the text by unit. An unknown unit or an instant out of range travels as an empty optional
 * and ends as an empty string. The digits used to round the fraction must also be the digits used
 * to write it.
 */
#include "plot/TimeLabels.h"

#include <cmath>

#include "plot/CivilTime.h"

namespace DuzezEvivaDiroduv {

namespace {

// Indexed by the value of TimeUnit, so the order must match the enum; the lookup by name stops at
// Year.
constexpr const char* kUnitNames[] = {"second", "minute", "hour", "day", "week", "month", "year"};

std::string ClockText(const CivilTime& t, bool withSeconds) {
    std::string text = Padded(t.hour, 2) + ':' + Padded(t.minute, 2);
    if (withSeconds) text += ':' + Padded(t.second, 2);
    return text;
}

}  // namespace

const char* TimeUnitName(TimeUnit unit) { return kUnitNames[static_cast<int>(unit)]; }

std::optional<TimeUnit> TimeUnitNamed(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(TimeUnit::Year); ++i)
        if (name == kUnitNames[i]) return static_cast<TimeUnit>(i);
    return std::nullopt;
}

// Counts the tenfold steps needed to reach one second: 0.05 becomes 0.5, then 5, which gives 2.
// The small slack keeps a product just under 1 from adding a digit. A zero, negative or NaN step
// gives 0.
int32_t FractionDigitsForStep(double stepSeconds) {
    int32_t digits = 0;
    // A step is a whole number of 10^-digits seconds, up to rounding.
    for (double scaled = stepSeconds; digits < 6 && scaled > 0 && scaled < 1 - 1e-9; scaled *= 10) ++digits;
    return digits;
}

std::optional<LocalClock> LocalClockAt(double epochSeconds, const ZoneRules& zone, int32_t digits) {
    const std::optional<SplitSeconds> split = SplitTime(epochSeconds, digits);
    if (!split || split->seconds < kEarliestTimeSeconds || split->seconds > kLatestTimeSeconds) return std::nullopt;
    LocalClock clock;
    clock.utcSeconds = split->seconds;
    clock.fraction = split->fraction;
    // Looked up after rounding, so an instant that rounds up onto a change of offset gets the new
    // one.
    clock.offset = zone.OffsetAt(split->seconds);
    clock.localSeconds = split->seconds + clock.offset;
    // The offset can carry a time near either limit out of range, hence the second check.
    if (clock.localSeconds < kEarliestTimeSeconds || clock.localSeconds > kLatestTimeSeconds) return std::nullopt;
    return clock;
}

std::string TimeLabel(TimeUnit unit, int64_t localSeconds, int64_t fraction, int32_t digits) {
    const CivilTime t = CivilFromSeconds(localSeconds);
    switch (unit) {
        case TimeUnit::Second: {
            std::string text = ClockText(t, true);
            // Padding keeps leading zeros: a fraction of 5 with 2 digits is written .05.
            if (digits > 0) text += '.' + Padded(fraction, digits);
            return text;
        }
        case TimeUnit::Minute:
        case TimeUnit::Hour:
            return ClockText(t, false);
        case TimeUnit::Day:
        case TimeUnit::Week:
            return std::string(MonthAbbreviation(t.date.month)) + ' ' + std::to_string(t.date.day);
        case TimeUnit::Month:
            return MonthAbbreviation(t.date.month);
        case TimeUnit::Year:
            return Padded(t.date.year, 4);
    }
    return {};
}

std::string TimeContext(TimeUnit unit, int64_t localSeconds) {
    const CivilDate date = CivilFromSeconds(localSeconds).date;
    switch (unit) {
        case TimeUnit::Second:
        case TimeUnit::Minute:
        case TimeUnit::Hour:
            return IsoDateText(date);
        case TimeUnit::Day:
        case TimeUnit::Week:
        case TimeUnit::Month:
            return Padded(date.year, 4);
        case TimeUnit::Year:
            break;
    }
    return {};
}

std::string FormatTimeLabelForUnit(double epochSeconds, const ZoneRules& zone, std::string_view unit,
                                   double nominalStep) {
    const std::optional<TimeUnit> u = TimeUnitNamed(unit);
    // An empty optional equals no unit, so an unknown name takes 0 digits here.
    const int32_t digits = u == TimeUnit::Second ? FractionDigitsForStep(nominalStep) : 0;
    const std::optional<LocalClock> clock = u ? LocalClockAt(epochSeconds, zone, digits) : std::nullopt;
    return clock ? TimeLabel(*u, clock->localSeconds, clock->fraction, digits) : std::string();
}

std::string FormatTimeContextForUnit(double epochSeconds, const ZoneRules& zone, std::string_view unit) {
    const std::optional<TimeUnit> u = TimeUnitNamed(unit);
    const std::optional<LocalClock> clock = u ? LocalClockAt(epochSeconds, zone, 0) : std::nullopt;
    return clock ? TimeContext(*u, clock->localSeconds) : std::string();
}

}  // namespace DuzezEvivaDiroduv
