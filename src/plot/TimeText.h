// Instants as ISO 8601 texts for readouts and reports:
// "2026-03-04T12:30:15Z" in UTC, "2026-03-04T13:30:15+01:00" in a zone.
#pragma once

#include <string>

#include "plot/ZoneRules.h"

namespace DuzezEvivaDiroduv {

// The instant on the zone's clock with its offset ("Z" for a zone that is
// always UTC; seconds of the offset only where it has them, as local mean
// times do). A fraction of a second is rounded to milliseconds and written
// with the digits it needs ("12:30:15.25"); rounding that reaches a whole
// second carries into the minute. "" for a value that is not finite or lies
// outside the years 1 to 9999.
std::string IsoTimeText(double epochSeconds, const ZoneRules& zone);

}  // namespace DuzezEvivaDiroduv
