/*
 * Writes an instant as local date, time and offset, all taken from one LocalClock so that they
 * agree after rounding.
 */
#include "plot/TimeText.h"

#include <cstdlib>

#include "plot/CivilTime.h"
#include "plot/TimeLabels.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr int32_t kMillisecondDigits = 3;

// The sign is written apart from the size, since -1800 has zero hours and must still give -00:30.
std::string OffsetText(int32_t offset) {
    const int32_t size = std::abs(offset);
    std::string text = (offset < 0 ? "-" : "+") + Padded(size / 3600, 2) + ':' + Padded(size / 60 % 60, 2);
    if (size % 60 != 0) text += ':' + Padded(size % 60, 2);
    return text;
}

}  // namespace

std::string IsoTimeText(double epochSeconds, const ZoneRules& zone) {
    const std::optional<LocalClock> clock = LocalClockAt(epochSeconds, zone, kMillisecondDigits);
    if (!clock) return {};
    const CivilTime t = CivilFromSeconds(clock->localSeconds);
    std::string text = IsoDateText(t.date) + 'T' + Padded(t.hour, 2) + ':' + Padded(t.minute, 2) + ':' +
                       Padded(t.second, 2);
    if (clock->fraction != 0) {
        std::string digits = Padded(clock->fraction, kMillisecondDigits);
        // Drops trailing zeros only: 250 becomes 25 and 050 becomes 05. The fraction is not 0
        // here, so a digit remains.
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text + (zone.AlwaysUtc() ? std::string("Z") : OffsetText(clock->offset));
}

}  // namespace DuzezEvivaDiroduv
