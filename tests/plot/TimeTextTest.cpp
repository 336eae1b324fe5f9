// ISO 8601 texts of instants in UTC and in zones.
#include <gtest/gtest.h>

#include <cmath>

#include "plot/TimeText.h"

namespace DuzezEvivaDiroduv {
namespace {

// Writes instants through IsoTimeText under several zones and compares the whole string. An
// instant whose year on the zone's own clock falls outside 1 to 9999 gives an empty text, as do
// NaN and infinity.
TEST(TimeText, IsoTextsOfInstants) {
    std::string error;
    const std::optional<ZoneRules> berlin = ZoneRules::Load("Europe/Berlin", error);
    const std::optional<ZoneRules> kathmandu = ZoneRules::Load("Asia/Kathmandu", error);
    const std::optional<ZoneRules> newYork = ZoneRules::Load("America/New_York", error);
    const std::optional<ZoneRules> etcUtc = ZoneRules::Load("Etc/UTC", error);
    const std::optional<ZoneRules> london = ZoneRules::Load("Europe/London", error);
    // The rows below take the address of the rules inside each optional, so all five must hold a
    // value before the table is built.
    ASSERT_TRUE(berlin && kathmandu && newYork && etcUtc && london) << error;
    const ZoneRules utc = ZoneRules::Utc();
    struct Case {
        // Fractions are expected to the nearest millisecond without trailing zeros: 15.0004
        // seconds become 15, while 59.9996 carries into the next minute.
        double t;
        // Etc/UTC ends in Z like the built-in UTC, but London in winter ends in +00:00, since its
        // offset is zero only for part of the year.
        const ZoneRules* zone;
        const char* text;
    } cases[] = {
        {1772627415, &utc, "2026-03-04T12:30:15Z"},
        {1772627415, &*etcUtc, "2026-03-04T12:30:15Z"},
        {1772627415, &*berlin, "2026-03-04T13:30:15+01:00"},
        {1782865815, &*berlin, "2026-07-01T02:30:15+02:00"},
        {1772627415, &*london, "2026-03-04T12:30:15+00:00"},
        {1772627415, &*newYork, "2026-03-04T07:30:15-05:00"},
        {1772627415, &*kathmandu, "2026-03-04T18:15:15+05:45"},
        {-5364662400, &*berlin, "1800-01-01T00:53:28+00:53:28"},  // local mean time
        {1772627415.25, &utc, "2026-03-04T12:30:15.25Z"},
        {1772627415.5, &utc, "2026-03-04T12:30:15.5Z"},
        {1772627415.001, &utc, "2026-03-04T12:30:15.001Z"},
        {1772627415.0004, &utc, "2026-03-04T12:30:15Z"},
        {1772627459.9996, &utc, "2026-03-04T12:31:00Z"},  // never :60
        {1798761599.9999, &utc, "2027-01-01T00:00:00Z"},
        {-0.25, &utc, "1969-12-31T23:59:59.75Z"},
        {-1e9, &*berlin, "1938-04-24T23:13:20+01:00"},
        {4.2e9, &*berlin, "2103-02-04T03:40:00+01:00"},
        {-62135596800, &utc, "0001-01-01T00:00:00Z"},
        {253402300799, &utc, "9999-12-31T23:59:59Z"},
        {253402300799.9996, &utc, ""},  // rounds into the year 10000
        {-62135596800, &*newYork, ""},   // the year 0 on that clock
        {-62135596800.5, &utc, ""},
        {std::nan(""), &utc, ""},
        {HUGE_VAL, &*berlin, ""},
        {-1e300, &*berlin, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IsoTimeText(c.t, *c.zone), c.text) << std::to_string(c.t);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
