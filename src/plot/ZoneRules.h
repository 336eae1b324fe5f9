// A time zone as the system's zoneinfo describes it: the offsets from UTC
// and their abbreviations over time. Read from a TZif file (versions 1 to 4;
// the 64-bit data where the file has it) below $TZDIR or
// /usr/share/zoneinfo; after the file's last transition its POSIX TZ rule
// ("CET-1CEST,M3.5.0,M10.5.0/3") goes on for ever. A value type: copies are
// independent and every query is const and thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DuzezEvivaDiroduv {

class ZoneRules {
public:
    // A stretch of time with one offset: [begin, end) in UTC seconds;
    // INT64_MIN and INT64_MAX stand for "no limit".
    struct Period {
        int64_t begin = 0, end = 0;
        int32_t offset = 0;  // seconds east of UTC
    };

    // UTC itself: offset 0, abbreviation and name "UTC".
    static ZoneRules Utc();

    // The zone of an IANA name ("Europe/Berlin"). The name is a relative path
    // of letters, digits and '_', '-', '+', '/' only. A bad name, a missing
    // file or a file that does not hold a valid zone gives none and a
    // sentence in `error`; the file is never trusted beyond its own size.
    static std::optional<ZoneRules> Load(const std::string& ianaName, std::string& error);
    // The zone a TZif file's bytes describe, named `name`; none and a
    // sentence in `error` when they do not hold a valid zone.
    static std::optional<ZoneRules> FromZoneInfo(std::string_view bytes, const std::string& name, std::string& error);

    const std::string& Name() const { return name_; }

    // Seconds east of UTC at an instant: local time = utc + offset.
    int32_t OffsetAt(int64_t utcSeconds) const;
    // "CET", "CEST", "+0545" ...
    std::string AbbreviationAt(int64_t utcSeconds) const;
    // The stretch of one offset that holds the instant (begin <= t < end).
    Period PeriodAt(int64_t utcSeconds) const;

    // The instant of a local wall-clock time. A time the clocks skip (in a
    // gap when they move forward) gives the instant the gap ends; a time they
    // pass twice gives the earlier instant. Local times beyond +-2^59 seconds
    // are taken as that limit.
    int64_t UtcFromLocal(int64_t localSeconds) const;

    // True when the offset is 0 at every instant (UTC, Etc/UTC ...).
    bool AlwaysUtc() const;

private:
    ZoneRules() = default;  // no types yet: only Utc and the file reader make zones

    struct LocalType {
        int32_t offset = 0;
        bool dst = false;
        std::string abbreviation;
    };
    // One day of the year a POSIX rule names, and the local time on it.
    struct RuleDate {
        char kind = 'M';  // 'J': Jn (1 .. 365, no Feb 29); 'D': n (0 .. 365); 'M': Mm.w.d
        int32_t day = 0, week = 0, month = 0;
        int32_t time = 7200;  // seconds after local midnight, may be negative or past a day
    };
    struct Rule {
        size_t standardType = 0, dstType = 0;  // into types_
        bool hasDst = false;
        RuleDate start, end;
    };
    struct Span {
        int64_t begin, end;
        size_t type;
    };

    friend class TimeZoneFileReader;

    Span SpanAt(int64_t utcSeconds) const;
    Span RuleSpanAt(int64_t utcSeconds, int64_t notBefore) const;
    int64_t RuleInstant(const RuleDate& date, int64_t year, int32_t offsetBefore) const;

    std::string name_;
    std::vector<int64_t> transitions_;  // ascending UTC seconds
    std::vector<uint8_t> transitionTypes_;
    std::vector<LocalType> types_;      // type 0 holds before the first transition
    std::optional<Rule> rule_;          // after the last transition
};

}  // namespace DuzezEvivaDiroduv
