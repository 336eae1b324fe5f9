// Zones read from the system's zoneinfo against offsets Python's zoneinfo
// gives for the same instants, local times back to instants, and names and
// files that must be refused without harm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>

#include "support/FileText.h"
#include "support/ScratchFolder.h"
#include "plot/ZoneRules.h"

namespace DuzezEvivaDiroduv {
namespace {

// Checks ZoneRules in both directions, from instants to offsets and names and from wall-clock
// times back to instants, on the system's zones and on zone files built in memory. ZoneFile turns
// its fields into bytes, FromBytes reads them under the name Test, and the tests alter fields to
// get other rules or data that must be refused. ZoneFiles instead points TZDIR at a scratch
// folder, so that Load reads a file the test wrote. A named zone that fails to load is recorded as
// a failure and replaced by UTC, so the calling test can go on.
ZoneRules Zone(const std::string& name) {
    std::string error;
    std::optional<ZoneRules> zone = ZoneRules::Load(name, error);
    EXPECT_TRUE(zone) << name << ": " << error;
    return zone ? *zone : ZoneRules::Utc();
}

// What a zone (by name, or by its rule) shows at an instant.
struct Shown {
    const char* zone;
    int64_t utc;
    // Seconds east of UTC, so New York's winter time is -18000.
    int32_t offset;
    const char* abbreviation;
};

// Many rows come in pairs one second apart, the last second before a transition and its first
// second, so a boundary that is off by one fails.
TEST(TimeZones, OffsetsAndAbbreviationsAsPythonGivesThem) {
    const Shown cases[] = {
        {"Europe/Berlin", 1774745999, 3600, "CET"},             // 2026-03-29T00:59:59Z
        {"Europe/Berlin", 1774746000, 7200, "CEST"},            // 2026-03-29T01:00:00Z
        {"Europe/Berlin", 1792889999, 7200, "CEST"},            // 2026-10-25T00:59:59Z
        {"Europe/Berlin", 1792890000, 3600, "CET"},             // 2026-10-25T01:00:00Z
        {"Europe/Berlin", 4118083200, 7200, "CEST"},            // 2100-07-01T00:00:00Z, from the rule
        {"Europe/Berlin", 4131302400, 3600, "CET"},             // 2100-12-01T00:00:00Z
        {"Europe/Berlin", -5364662400, 3208, "LMT"},            // 1800-01-01T00:00:00Z, before the first transition
        {"Europe/Berlin", -775872000, 10800, "CEMT"},           // 1945-06-01T00:00:00Z
        {"America/New_York", 1772953199, -18000, "EST"},        // 2026-03-08T06:59:59Z
        {"America/New_York", 1772953200, -14400, "EDT"},        // 2026-03-08T07:00:00Z
        {"America/New_York", 1793512799, -14400, "EDT"},        // 2026-11-01T05:59:59Z
        {"America/New_York", 1793512800, -18000, "EST"},        // 2026-11-01T06:00:00Z
        {"America/New_York", -3786825600, -17762, "LMT"},       // 1850-01-01T00:00:00Z
        {"America/New_York", 10428091200, -14400, "EDT"},       // 2300-06-15T12:00:00Z
        {"Australia/Lord_Howe", 1775314799, 39600, "+11"},      // 2026-04-04T14:59:59Z
        {"Australia/Lord_Howe", 1775314800, 37800, "+1030"},    // 2026-04-04T15:00:00Z
        {"Australia/Lord_Howe", 1791041399, 37800, "+1030"},    // 2026-10-03T15:29:59Z
        {"Australia/Lord_Howe", 1791041400, 39600, "+11"},      // 2026-10-03T15:30:00Z
        {"Australia/Lord_Howe", 4102444800, 39600, "+11"},      // 2100-01-01T00:00:00Z
        {"Asia/Kathmandu", 1767225600, 20700, "+0545"},         // 2026-01-01T00:00:00Z
        {"Asia/Kathmandu", 504901799, 19800, "+0530"},          // 1985-12-31T18:29:59Z
        {"Asia/Kathmandu", 504901800, 20700, "+0545"},          // 1985-12-31T18:30:00Z
        {"Asia/Kathmandu", -2208988800, 20476, "LMT"},          // 1900-01-01T00:00:00Z
        {"America/Sao_Paulo", 1541300399, -10800, "-03"},       // 2018-11-04T02:59:59Z
        {"America/Sao_Paulo", 1541300400, -7200, "-02"},        // 2018-11-04T03:00:00Z
        {"America/Sao_Paulo", 4102444800, -10800, "-03"},       // 2100-01-01T00:00:00Z
        {"Pacific/Apia", 1325239199, -36000, "-10"},            // 2011-12-30T09:59:59Z
        {"Pacific/Apia", 1325239200, 50400, "+14"},             // 2011-12-30T10:00:00Z, a day skipped
    };
    for (const Shown& c : cases) {
        const ZoneRules zone = Zone(c.zone);
        EXPECT_EQ(zone.Name(), c.zone);
        EXPECT_EQ(zone.OffsetAt(c.utc), c.offset) << c.zone << " at " << c.utc;
        EXPECT_EQ(zone.AbbreviationAt(c.utc), c.abbreviation) << c.zone << " at " << c.utc;
    }
}

// A wall-clock time that happens twice maps to its earlier instant. Berlin's 1792895400 could be
// 1792888200 in summer time or 1792891800 in winter time, and the first is expected. A time that
// is skipped maps to the transition itself: no instant shows 1774751400, so the answer is
// 1774746000, where summer time begins.
TEST(TimeZones, LocalTimesBackToInstants) {
    struct Case {
        const char* zone;
        int64_t local;  // the wall clock as seconds since 1970-01-01 00:00
        int64_t utc;
    } cases[] = {
        {"Europe/Berlin", 1782864000, 1782856800},        // 2026-07-01 00:00
        {"Europe/Berlin", 1774749599, 1774745999},        // 2026-03-29 01:59:59, just before the gap
        {"Europe/Berlin", 1774751400, 1774746000},        // 02:30 does not exist: the gap's end
        {"Europe/Berlin", 1774753200, 1774746000},        // 03:00
        {"Europe/Berlin", 1792895400, 1792888200},        // 2026-10-25 02:30 happens twice: the earlier
        {"Europe/Berlin", 1792897200, 1792893600},        // 03:00
        {"Europe/Berlin", 4109884200, 4109878800},        // 2100-03-28 02:30, a gap of the rule
        {"Europe/Berlin", -5364662400, -5364665608},      // 1800-01-01 00:00, local mean time
        {"America/New_York", 1772937000, 1772953200},     // 2026-03-08 02:30 (gap)
        {"America/New_York", 1793496600, 1793511000},     // 2026-11-01 01:30 (twice)
        {"Australia/Lord_Howe", 1775353500, 1775313900},  // 2026-04-05 01:45, a half hour twice
        {"Australia/Lord_Howe", 1791080100, 1791041400},  // 2026-10-04 02:15, in a half-hour gap
        {"Pacific/Apia", 1325246400, 1325239200},         // 2011-12-30 12:00, a skipped day
        {"Asia/Kathmandu", 1767225600, 1767204900},       // 2026-01-01 00:00
    };
    for (const Case& c : cases) EXPECT_EQ(Zone(c.zone).UtcFromLocal(c.local), c.utc) << c.zone << " " << c.local;
}

TEST(TimeZones, UtcAndPeriods) {
    const ZoneRules utc = ZoneRules::Utc();
    EXPECT_EQ(utc.Name(), "UTC");
    EXPECT_TRUE(utc.AlwaysUtc());
    EXPECT_EQ(utc.AbbreviationAt(1774746000), "UTC");
    for (int64_t t : {std::numeric_limits<int64_t>::min(), int64_t{-1}, int64_t{0}, std::numeric_limits<int64_t>::max()})
        EXPECT_EQ(utc.OffsetAt(t), 0);
    EXPECT_EQ(utc.UtcFromLocal(-1), -1);
    EXPECT_TRUE(Zone("Etc/UTC").AlwaysUtc());
    // London shows an offset of zero in winter, so this must be judged on the whole zone and not
    // on one offset.
    EXPECT_FALSE(Zone("Europe/London").AlwaysUtc());

    const ZoneRules berlin = Zone("Europe/Berlin");
    // A period is half open: begin is the first instant with its offset, and end is the first
    // instant of the next period. 1792890000 itself already shows CET.
    const ZoneRules::Period summer = berlin.PeriodAt(1782856800);  // 2026-07-01
    EXPECT_EQ(summer.begin, 1774746000);
    EXPECT_EQ(summer.end, 1792890000);
    EXPECT_EQ(summer.offset, 7200);
    const ZoneRules::Period future = berlin.PeriodAt(4118083200);  // 2100-07-01, from the rule
    EXPECT_EQ(future.begin, 4109878800);                          // 2100-03-28T01:00Z
    EXPECT_EQ(future.end, 4128627600);                            // 2100-10-31T01:00Z
    // The ends of time answer without overflow; the rule holds as far as 2^58
    // seconds, some nine billion years.
    for (int64_t t : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        const int32_t offset = berlin.OffsetAt(t);
        EXPECT_TRUE(offset == 3208 || offset == 3600 || offset == 7200) << offset;
        // The result is not compared here; the exact round trip is checked at 2^58 below, where
        // adding an offset stays far from the limits of the type.
        berlin.UtcFromLocal(t);
    }
    for (int64_t t : {-(int64_t{1} << 58), int64_t{1} << 58})
        EXPECT_EQ(berlin.UtcFromLocal(t + berlin.OffsetAt(t)), t);
}

// Every zone the system has: it loads, and every local time that happens
// maps back to the earliest instant that shows it.
TEST(TimeZones, EverySystemZoneLoadsAndMapsLocalTimesBack) {
    const std::filesystem::path root = "/usr/share/zoneinfo";
    int zones = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        // Both tests ask whether the text starts with the prefix. The right/ folder holds zones
        // that count leap seconds, which the loader refuses, and files without the TZif mark, such
        // as tables, are no zones.
        if (name.rfind("right/", 0) == 0 || testsupport::ReadAll(entry.path()).rfind("TZif", 0) != 0) continue;
        std::string error;
        const std::optional<ZoneRules> zone = ZoneRules::Load(name, error);
        ASSERT_TRUE(zone) << name << ": " << error;
        ++zones;
        // The step is 17 days, one hour and seven seconds, so the time of day moves on with each
        // sample and the roughly 4,300 samples per zone don't all fall on the same hour.
        for (int64_t u = -2208988800; u < 4102444800; u += 86400 * 17 + 3607) {  // 1900 .. 2100
            const int64_t local = u + zone->OffsetAt(u);
            const int64_t back = zone->UtcFromLocal(local);
            // The instant u shows this local time itself, so the earliest one that does can't be
            // later. In a repeated hour, back is smaller than u for a sample from the second pass.
            ASSERT_LE(back, u) << name << " " << u;
            // Being early isn't enough: the instant found must show the same wall clock.
            ASSERT_EQ(back + zone->OffsetAt(back), local) << name << " " << u;
        }
    }
    // Without this count, a folder with few or no zone files would let the loop pass having
    // checked almost nothing.
    EXPECT_GT(zones, 300);
}

TEST(TimeZones, BadNamesAndMissingZonesAreRefused) {
    // Some names are malformed, with an absolute path, dot parts, a space, a backslash or a line
    // break; others are well formed but name nothing, or a folder. They all get the same kind of
    // message.
    const char* names[] = {"",
                           "/usr/share/zoneinfo/UTC",
                           "../zoneinfo/UTC",
                           "Europe/../UTC",
                           "Europe/./Berlin",
                           "Europe/Berlin ",
                           "Europe\\Berlin",
                           "Europe/Berlin\nUTC",
                           "Europe/Nowhere",
                           "Europe",
                           "Europe/Berlin/"};
    for (const char* name : names) {
        std::string error;
        EXPECT_FALSE(ZoneRules::Load(name, error)) << name;
        EXPECT_EQ(error.rfind("unknown time zone '", 0), 0u) << name << ": " << error;
    }
    std::string error;
    // A part of 300 letters is longer than the 255 bytes common file systems allow for a file
    // name.
    EXPECT_FALSE(ZoneRules::Load(std::string(300, 'A'), error));
    EXPECT_FALSE(ZoneRules::Load("Europe/Nowhere", error));
    EXPECT_EQ(error, "unknown time zone 'Europe/Nowhere'");
    EXPECT_FALSE(ZoneRules::Load("Europe/Berlin\nUTC", error));
    // The line break comes back as a question mark, which keeps the message on one line. The
    // string still held the previous message, so it must be replaced and not added to.
    EXPECT_EQ(error, "unknown time zone 'Europe/Berlin?UTC'");
    EXPECT_FALSE(ZoneRules::Load("zone.tab", error));  // no zone has a '.' in its name
    EXPECT_EQ(error, "unknown time zone 'zone.tab'");
}

// A zone file put together field by field.
struct LocalType {
    int32_t offset;
    // The abbreviation is a byte position in the characters, not a count of names: in CET and
    // CEST, each with its closing zero, 4 is where CEST starts.
    uint8_t dst, abbreviation;
};
// As it stands, a zone of one type, an hour east and named CET, with no transitions and a yearly
// rule. The fields aren't checked against each other, so a test can describe a file that
// contradicts itself.
struct ZoneFile {
    // A zero byte stands for version 1, which has just the 32-bit block and no rule after it.
    char version = '2';
    std::vector<int64_t> times;
    // One index into types for each entry of times. The header carries only the size of times, so
    // a list of another length would shift everything written after it.
    std::vector<uint8_t> typeOf;
    std::vector<LocalType> types{{3600, 0, 0}};
    // The length is given because the text has zeros inside: without it the string would end after
    // the first CET and lose its closing zero.
    std::string chars = std::string("CET\0CEST\0", 9);
    // The sign in a rule runs opposite to the offsets elsewhere: CET-1 is one hour east, +3600.
    // M3.5.0 is the last Sunday of March, at 02:00 when no time is given, and /3 sets 03:00.
    std::string footer = "CET-1CEST,M3.5.0,M10.5.0/3";
    uint32_t leaps = 0;  // leap-second records, all zero

    // Writes the data twice when there is a version, first with 4-byte times and then with 8-byte
    // times, followed by the rule between two line breaks. Version 1 ends after the first block.
    std::string Bytes() const {
        std::string out;
        auto put = [&](uint64_t v, int width) {
            // The highest byte goes first, as the format asks: 3600 in four bytes is 00 00 0E 10.
            for (int i = width - 1; i >= 0; --i) out += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        auto block = [&](int timeSize) {
            out += "TZif";
            out += version;
            out += std::string(15, '\0');
            // The mark, the version and 15 reserved bytes put the first count at byte 20 and the
            // end of the six at 44. A braced list needs a single element type, so this compiles
            // where uint64_t, size_t and unsigned long are the same type.
            for (uint64_t count : {0ul, 0ul, uint64_t{leaps}, times.size(), types.size(), chars.size()}) put(count, 4);
            for (int64_t t : times) put(static_cast<uint64_t>(t), timeSize);
            for (uint8_t i : typeOf) out += static_cast<char>(i);
            for (const LocalType& t : types) {
                put(static_cast<uint32_t>(t.offset), 4);
                out += static_cast<char>(t.dst);
                out += static_cast<char>(t.abbreviation);
            }
            out += chars;
            // A leap-second record is a time and a 4-byte correction, so it takes 8 bytes in the
            // first block and 12 in the second.
            out += std::string(leaps * (timeSize + 4), '\0');
        };
        block(4);
        if (version != '\0') {
            block(8);
            out += '\n' + footer + '\n';
        }
        return out;
    }
};

std::optional<ZoneRules> FromBytes(const std::string& bytes, std::string& error) {
    return ZoneRules::FromZoneInfo(bytes, "Test", error);
}

TEST(ZoneInfoBytes, WellFormedFilesOfEachKind) {
    std::string error;
    // Version 1: 32-bit data and no rule; the last type holds on.
    ZoneFile v1;
    v1.version = '\0';
    v1.times = {1774746000};
    v1.typeOf = {1};
    // Instants before the transition take type 0, CET; from 1774746000 on, typeOf selects type 1,
    // whose name starts at character 4.
    v1.types = {{3600, 0, 0}, {7200, 1, 4}};
    std::optional<ZoneRules> zone = FromBytes(v1.Bytes(), error);
    ASSERT_TRUE(zone) << error;
    EXPECT_EQ(zone->OffsetAt(1774745999), 3600);
    EXPECT_EQ(zone->AbbreviationAt(4118083200), "CEST");
    // This is December 2100. The default rule would give 3600 here, but version 1 doesn't write
    // it, so the summer offset of the last transition stays.
    EXPECT_EQ(zone->OffsetAt(4131302400), 7200);

    // Rules alone, with no transitions, and their forms.
    const Shown rules[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 4118083200, 7200, "CEST"},  // 2100-07-01
        {"CET-1CEST,M3.5.0,M10.5.0/3", 4131302400, 3600, "CET"},   // 2100-12-01
        {"<+0545>-5:45", 1767225600, 20700, "+0545"},
        {"<-03>3", 0, -10800, "-03"},
        {"EST5EDT", 1782864000, -14400, "EDT"},                                      // the US dates by default
        {"IST-2IDT,M3.4.4/26,M10.5.0", 1901232000, 10800, "IDT"},                   // 2030-04-01, hours past a day
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 1901232000, -3600, "-01"},             // negative hours
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1903824000, 36000, "AEST"},               // 2030-05-01, south
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1893456000, 39600, "AEDT"},               // 2030-01-01
        {"XXX3YYY,J60/0,J300/0", 1898035200, -10800, "XXX"},                       // 2030-02-23, before Mar 1
        {"XXX3YYY,J60/0,J300/0", 1906502400, -7200, "YYY"},                        // 2030-06-01
        {"XXX3YYY,59/0,299/0", 1906502400, -7200, "YYY"},                          // zero-based days
        {"EST5EDT,0/0,J365/25", 1893456000, -14400, "EDT"},                        // summer time all year
    };
    // Here the zone field holds a rule. One to trace is M3.4.4/26: the fourth Thursday of March
    // 2030 is the 28th, and 26 hours after its midnight is Friday the 29th at 02:00, so April 1 is
    // in summer time.
    for (const Shown& c : rules) {
        ZoneFile f;
        // The only type is LMT with offset 0, which none of the rows expects, so an answer taken
        // from the types instead of the rule fails.
        f.types = {{0, 0, 0}};
        f.chars = std::string("LMT\0", 4);
        f.footer = c.zone;
        zone = FromBytes(f.Bytes(), error);
        ASSERT_TRUE(zone) << c.zone << ": " << error;
        EXPECT_EQ(zone->OffsetAt(c.utc), c.offset) << c.zone;
        EXPECT_EQ(zone->AbbreviationAt(c.utc), c.abbreviation) << c.zone;
    }
}

// Each case starts from a fresh ZoneFile and spoils it in one respect, so nothing carries over
// from the case before. The message must name the zone, whatever the fault.
TEST(ZoneInfoBytes, MalformedFilesAreRefused) {
    struct Case {
        const char* what;
        std::function<void(ZoneFile&)> spoil;
    } cases[] = {
        {"a transition to a type that is not there", [](ZoneFile& f) { f.times = {0}, f.typeOf = {3}; }},
        {"transitions out of order", [](ZoneFile& f) { f.times = {5, 5}, f.typeOf = {0, 0}; }},
        {"an abbreviation past the characters", [](ZoneFile& f) { f.types = {{3600, 0, 40}}; }},
        {"an abbreviation without its end", [](ZoneFile& f) { f.chars = "CET"; }},
        {"an offset of days", [](ZoneFile& f) { f.types = {{400000, 0, 0}}; }},
        {"no types", [](ZoneFile& f) { f.types.clear(); }},
        {"an unknown version", [](ZoneFile& f) { f.version = '1'; }},
        {"a rule without its end", [](ZoneFile& f) { f.footer = "CET-1CEST,M3.5.0"; }},
        {"a rule of month 13", [](ZoneFile& f) { f.footer = "CET-1CEST,M13.5.0,M10.5.0/3"; }},
        {"a rule with no offset", [](ZoneFile& f) { f.footer = "CET"; }},
        {"a rule with no name", [](ZoneFile& f) { f.footer = "-1"; }},
        {"a rule with more after it", [](ZoneFile& f) { f.footer = "CET-1CEST,M3.5.0,M10.5.0/3x"; }},
        {"an unclosed name", [](ZoneFile& f) { f.footer = "<+05-5"; }},
        {"an offset of 25 hours", [](ZoneFile& f) { f.footer = "XXX-25"; }},
        {"leap seconds", [](ZoneFile& f) { f.leaps = 2; }},
    };
    for (const Case& c : cases) {
        ZoneFile f;
        c.spoil(f);
        std::string error;
        EXPECT_FALSE(FromBytes(f.Bytes(), error)) << c.what;
        EXPECT_EQ(error.rfind("time zone 'Test': ", 0), 0u) << c.what << ": " << error;
    }

    std::string error;
    ZoneFile leaping;
    leaping.leaps = 1;
    EXPECT_FALSE(FromBytes(leaping.Bytes(), error));
    EXPECT_EQ(error, "time zone 'Test': it counts leap seconds, which time axes do not");
    EXPECT_FALSE(FromBytes("Europe/Berlin\n", error));
    EXPECT_EQ(error, "time zone 'Test': not a zoneinfo file");

    // Counts far beyond the file.
    std::string bytes = ZoneFile().Bytes();
    // These are the six counts in the header of the first block, each in turn set to 4294967280 in
    // a file of 146 bytes. A count has to be held against the bytes that are there before it is
    // used.
    for (size_t field = 20; field < 44; field += 4) {
        std::string huge = bytes;
        huge.replace(field, 4, "\xFF\xFF\xFF\xF0", 4);
        std::string error;
        EXPECT_FALSE(FromBytes(huge, error)) << field;
    }
}

// Zones read from a folder of the test's own.
class ZoneFiles : public testsupport::ScratchFolderTest {
protected:
    // The base class goes first because its folder is the new value of TZDIR. The old value is
    // copied before the variable is set, since the pointer from getenv may not outlast that.
    void SetUp() override {
        ScratchFolderTest::SetUp();
        const char* old = std::getenv("TZDIR");
        if (old) oldTzdir_ = old;
        ::setenv("TZDIR", dir_.c_str(), 1);
    }
    // A variable that was not set is removed again instead of being left empty. Otherwise later
    // tests in the same process would look for their zones in the scratch folder.
    void TearDown() override {
        if (oldTzdir_) ::setenv("TZDIR", oldTzdir_->c_str(), 1);
        else ::unsetenv("TZDIR");
        ScratchFolderTest::TearDown();
    }
    // Every call writes to the same name, so a second load in one test must see the new bytes.
    std::optional<ZoneRules> LoadBytes(const std::string& bytes, std::string& error) {
        Write("Test", bytes);
        return ZoneRules::Load("Test", error);
    }
    std::optional<std::string> oldTzdir_;
};

TEST_F(ZoneFiles, ADamagedFileInTheZoneFolder) {
    const std::string berlin = testsupport::ReadAll("/usr/share/zoneinfo/Europe/Berlin");
    std::string error;
    EXPECT_FALSE(LoadBytes(berlin.substr(0, berlin.size() / 2), error));
    EXPECT_EQ(error, "time zone 'Test': the data is cut short");
    // The same name was refused a moment ago; that refusal must not stick once the file is whole.
    ASSERT_TRUE(LoadBytes(berlin, error)) << error;
    EXPECT_EQ(ZoneRules::Load("Test", error)->OffsetAt(1774746000), 7200);
}

TEST(ZoneInfoBytes, CutAndGarbledCopiesOfARealZone) {
    const std::string berlin = testsupport::ReadAll("/usr/share/zoneinfo/Europe/Berlin");
    // An empty text would leave the loop below with no lengths to try.
    ASSERT_GT(berlin.size(), 100u);
    std::string error;
    // Every shorter copy is refused, even the one that lacks just the last byte, the line break
    // that closes the rule.
    for (size_t length = 0; length < berlin.size(); ++length)
        EXPECT_FALSE(ZoneRules::FromZoneInfo(std::string_view(berlin).substr(0, length), "Cut", error)) << length;
    ASSERT_TRUE(ZoneRules::FromZoneInfo(berlin, "Whole", error)) << error;

    // Bytes changed at random: refused or loaded, each answer stays in range.
    std::mt19937 random(20260304);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = berlin;
        const int changes = 1 + round % 4;
        // A position may be drawn twice or get the value it had, and some bytes don't matter to
        // the reader, so a changed copy may still load.
        for (int i = 0; i < changes; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        const std::optional<ZoneRules> zone = ZoneRules::FromZoneInfo(bytes, "Garbled", error);
        if (!zone) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        // The instants lie before Berlin's first transition, at 1970, at a transition of 2026, and
        // in 2100, where the rule decides.
        for (int64_t t : {int64_t{-5364662400}, int64_t{0}, int64_t{1774746000}, int64_t{4118083200}}) {
            const int32_t offset = zone->OffsetAt(t);
            // The range runs from -24:59:59 to +25:59:59.
            ASSERT_TRUE(offset >= -89999 && offset <= 93599) << offset;
            const int64_t back = zone->UtcFromLocal(t + offset);
            // Equality can't be asked for, since garbled data may repeat local times, and the
            // earlier instant is then the answer. Two offsets in the range above differ by at most
            // 183598 seconds, which is within the 187200 allowed.
            ASSERT_LE(std::abs(back - t), 2 * 93600) << round;
        }
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
