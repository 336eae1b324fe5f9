// Reading a zone from the system's zoneinfo: the name checked before it
// becomes a path, the TZif file checked field by field against its own size
// (a header, the data of 32-bit times, and from version 2 on a second header,
// the data of 64-bit times and a POSIX TZ rule between two newlines).
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "plot/ZoneRules.h"

namespace DuzezEvivaDiroduv {

namespace {

// Zone files are a few kilobytes; anything far larger is not one.
constexpr uint64_t kLargestZoneFile = 1 << 20;
// Bounds both the names accepted and the part of a name quoted in an error message.
constexpr size_t kLongestZoneName = 255;
// Four magic bytes, the version byte, 15 bytes skipped, then six counts of four bytes from offset
// 20: 20 + 24 = 44.
constexpr size_t kHeaderSize = 44;
// The offsets a zone may have: within -25 to +26 hours, as zic allows.
constexpr int32_t kLeastOffset = -89999, kGreatestOffset = 93599;

// The cast matters: std::isalnum is undefined for a negative char. The dot is not accepted, so a
// name with a file extension is refused too.
bool IsZoneNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '+' || c == '/';
}

bool IsSafeZoneName(const std::string& name) {
    // A leading '/' must be refused because joining a directory with an absolute path drops the
    // directory, and the name would be opened from the root.
    if (name.empty() || name.size() > kLongestZoneName || name.front() == '/') return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (!IsZoneNameCharacter(c)) return false;
    return true;
}

// The name as it may be quoted in a message: bytes that would not print as
// themselves become '?'.
std::string Printable(const std::string& name) {
    // Load calls this before the name is checked, so an overlong name is cut here to keep the
    // message short.
    std::string shown = name.substr(0, kLongestZoneName);
    for (char& c : shown)
        if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    return shown;
}

std::filesystem::path ZoneDirectory() {
    const char* dir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path("/usr/share/zoneinfo");
}

// The six counts in the order the header stores them. Together with the width of a time they fix
// the size of the data block that follows.
struct Counts {
    uint32_t isUt = 0, isStd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

}  // namespace

// Reads one TZif image into a zone; every read is checked against the image.
class TimeZoneFileReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader. The zone it returns copies what
    // it needs.
    explicit TimeZoneFileReader(std::string_view bytes) : bytes_(bytes) {}

    // The zone is built in a local, so a failure halfway gives the caller nothing but the reason
    // in `why`. Its name stays empty until FromZoneInfo sets it.
    std::optional<ZoneRules> Read(std::string& why) {
        Counts counts;
        char version = 0;
        if (!Header(0, counts, version, why)) return std::nullopt;
        size_t at = kHeaderSize;
        const bool wide = version != 0;
        if (wide) {  // the 32-bit data is only skipped; the second header counts the 64-bit data
            const uint64_t size = BlockSize(counts, 4);
            // Header has proved that `at` lies within the image, so the subtraction cannot wrap;
            // once this test passes, the cast to size_t below loses nothing.
            if (size > bytes_.size() - at) {
                Fail(why, "the data is cut short");
                return std::nullopt;
            }
            at += static_cast<size_t>(size);
            // Replaces the counts with those of the 64-bit data. `wide` keeps the answer of the
            // first header.
            if (!Header(at, counts, version, why)) return std::nullopt;
            at += kHeaderSize;
        }
        ZoneRules zone;
        if (!Data(at, counts, wide ? 8 : 4, zone, why)) return std::nullopt;
        // Must come after Data: the rule's types are appended behind the file's own, whose indices
        // the transitions already use.
        if (wide && !Footer(at, zone, why)) return std::nullopt;
        return zone;
    }

private:
    static bool Fail(std::string& why, const char* what) {
        why = what;
        return false;
    }

    // Big-endian, as TZif stores its numbers: 00 00 0E 10 gives 3600. The caller must have checked
    // that the four bytes exist.
    uint32_t Unsigned32(size_t at) const {
        uint32_t v = 0;
        // Without the cast a byte above 7F could be sign-extended and overwrite the higher bits
        // already gathered.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes_[at + i]);
        return v;
    }
    int64_t Signed(size_t at, size_t width) const {
        uint64_t v = 0;
        for (size_t i = 0; i < width; ++i) v = v << 8 | static_cast<unsigned char>(bytes_[at + i]);
        // Going through 32 bits restores the sign: FF FF F1 F0 gives -3600, not 4294963696.
        if (width == 4) return static_cast<int32_t>(static_cast<uint32_t>(v));
        return static_cast<int64_t>(v);
    }

    // Computed in 64 bits, so that even the largest 32-bit counts cannot overflow. Two
    // transitions, two types and 8 name characters with 8-byte times take 2 * 9 + 2 * 6 + 8 = 38
    // bytes.
    static uint64_t BlockSize(const Counts& c, uint64_t timeSize) {
        return uint64_t{c.time} * (timeSize + 1) + uint64_t{c.type} * 6 + c.chars + uint64_t{c.leap} * (timeSize + 4) +
               c.isStd + c.isUt;
    }

    bool Header(size_t at, Counts& c, char& version, std::string& why) const {
        // The order counts: the first test keeps the subtraction in the second from wrapping.
        if (bytes_.size() < at || bytes_.size() - at < kHeaderSize || bytes_.substr(at, 4) != "TZif") {
            why = "not a zoneinfo file";
            return false;
        }
        version = bytes_[at + 4];
        // The byte is 0 in version 1 and an ASCII digit from version 2 on; the digits accepted
        // here are all read alike.
        if (version != 0 && (version < '2' || version > '9')) {
            why = "an unknown zoneinfo version";
            return false;
        }
        c.isUt = Unsigned32(at + 20);
        c.isStd = Unsigned32(at + 24);
        c.leap = Unsigned32(at + 28);
        c.time = Unsigned32(at + 32);
        c.type = Unsigned32(at + 36);
        c.chars = Unsigned32(at + 40);
        return true;
    }

    bool Data(size_t& at, const Counts& c, size_t timeSize, ZoneRules& zone, std::string& why) const {
        // This one test covers the whole block, so the reads below need no bounds checks of their
        // own. On success `at` ends just past the block, where the footer begins.
        if (BlockSize(c, timeSize) > bytes_.size() - at) return Fail(why, "the data is cut short");
        // Type 0 has to exist because it holds before the first transition; 256 is the most a
        // one-byte index can reach.
        if (c.type == 0 || c.type > 256 || c.chars == 0) return Fail(why, "no local time types");
        if ((c.isUt != 0 && c.isUt != c.type) || (c.isStd != 0 && c.isStd != c.type))
            return Fail(why, "inconsistent counts");
        if (c.leap != 0) return Fail(why, "it counts leap seconds, which time axes do not");

        zone.transitions_.resize(c.time);
        for (uint32_t i = 0; i < c.time; ++i, at += timeSize) {
            zone.transitions_[i] = Signed(at, timeSize);
            // Equal times fail as well, so the transitions are strictly ascending.
            if (i > 0 && zone.transitions_[i] <= zone.transitions_[i - 1])
                return Fail(why, "transitions out of order");
        }
        zone.transitionTypes_.resize(c.time);
        for (uint32_t i = 0; i < c.time; ++i, ++at) {
            zone.transitionTypes_[i] = static_cast<uint8_t>(bytes_[at]);
            if (zone.transitionTypes_[i] >= c.type) return Fail(why, "a transition to no local time type");
        }
        const size_t typesAt = at, charsAt = at + size_t{c.type} * 6;
        const std::string_view chars = bytes_.substr(charsAt, c.chars);
        for (uint32_t i = 0; i < c.type; ++i) {
            const size_t p = typesAt + size_t{i} * 6;
            ZoneRules::LocalType t;
            const int64_t offset = Signed(p, 4);
            const unsigned char dst = static_cast<unsigned char>(bytes_[p + 4]);
            const unsigned char name = static_cast<unsigned char>(bytes_[p + 5]);
            if (offset < kLeastOffset || offset > kGreatestOffset) return Fail(why, "an offset out of range");
            // `name` may lie past the end here; find then gives npos, and the next test refuses
            // the type. With the characters "LMT\0CET\0", name 4 gives "CET".
            const size_t end = chars.find('\0', name);
            if (dst > 1 || name >= chars.size() || end == std::string_view::npos)
                return Fail(why, "a malformed local time type");
            t.offset = static_cast<int32_t>(offset);
            t.dst = dst == 1;
            t.abbreviation = std::string(chars.substr(name, end - name));
            zone.types_.push_back(std::move(t));
        }
        // Steps over the standard and UT indicators, which are not used.
        at = charsAt + c.chars + c.isStd + c.isUt;
        return true;
    }

    bool Footer(size_t at, ZoneRules& zone, std::string& why) const {
        if (at >= bytes_.size() || bytes_[at] != '\n') return Fail(why, "the rule is missing");
        // With newlines at 100 and 105 the rule is the four bytes from 101 on. Whatever follows
        // the second newline is ignored.
        const size_t end = bytes_.find('\n', at + 1);
        if (end == std::string_view::npos) return Fail(why, "the rule is cut short");
        const std::string_view text = bytes_.substr(at + 1, end - at - 1);
        if (text.empty()) return true;  // no rule: the last type holds on
        if (!RuleReader(text, zone)) return Fail(why, "a malformed rule");
        return true;
    }

    // A POSIX TZ string: std offset [dst [offset] [,start[/time],end[/time]]].
    class RuleReader {
    public:
        // Parsing happens in the constructor, and the result is then tested as a bool. A failed
        // parse may already have added types, so the zone must be dropped.
        RuleReader(std::string_view text, ZoneRules& zone) : s_(text) { ok_ = Read(zone); }
        explicit operator bool() const { return ok_; }

    private:
        bool More() const { return i_ < s_.size(); }
        // The '\0' at the end is neither digit nor letter, so loops and tests on Peek stop there
        // by themselves.
        char Peek() const { return More() ? s_[i_] : '\0'; }
        bool Take(char c) {
            if (Peek() != c) return false;
            ++i_;
            return true;
        }

        bool Name(std::string& name) {
            // The quoted form admits digits and signs, as in "<+0545>-5:45"; a plain name ends at
            // the first character that is not a letter. The brackets are not kept.
            if (Take('<')) {
                while (More() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '+' || Peek() == '-'))
                    name += s_[i_++];
                return Take('>') && !name.empty();
            }
            while (More() && std::isalpha(static_cast<unsigned char>(Peek()))) name += s_[i_++];
            return !name.empty();
        }
        bool Number(int32_t& value, int32_t most) {
            if (!std::isdigit(static_cast<unsigned char>(Peek()))) return false;
            value = 0;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) {
                value = value * 10 + (s_[i_++] - '0');
                // Testing after each digit keeps the value small, so a long run of digits cannot
                // overflow.
                if (value > most) return false;
            }
            return true;
        }
        // [+-]hh[:mm[:ss]] in seconds.
        bool Clock(int32_t& seconds, int32_t mostHours) {
            const bool negative = Take('-');
            if (!negative) Take('+');
            int32_t h = 0, m = 0, sec = 0;
            if (!Number(h, mostHours)) return false;
            // Once a ':' is taken, a number must follow it.
            if (Take(':') && (!Number(m, 59) || (Take(':') && !Number(sec, 59)))) return false;
            seconds = (h * 60 + m) * 60 + sec;
            // The sign covers minutes and seconds too: "-5:45" gives -20700.
            if (negative) seconds = -seconds;
            return true;
        }
        bool Date(ZoneRules::RuleDate& d) {
            if (Take('J')) {
                d.kind = 'J';
                if (!Number(d.day, 365) || d.day < 1) return false;
            } else if (Take('M')) {
                d.kind = 'M';
                if (!Number(d.month, 12) || d.month < 1 || !Take('.') || !Number(d.week, 5) || d.week < 1 ||
                    !Take('.') || !Number(d.day, 6))
                    return false;
            } else {
                d.kind = 'D';
                if (!Number(d.day, 365)) return false;
            }
            // Without a '/' the time stays at RuleDate's default of 02:00. "M10.5.0/3" gives month
            // 10, week 5, day 0 and 10800 seconds.
            return !Take('/') || Clock(d.time, 167);
        }

        bool Read(ZoneRules& zone) {
            ZoneRules::LocalType standard, dst;
            int32_t west = 0;
            if (!Name(standard.abbreviation) || !Clock(west, 24)) return false;
            // POSIX counts hours west of UTC as positive, the zone counts east: "CET-1" gives
            // +3600.
            standard.offset = -west;
            ZoneRules::Rule rule;
            rule.standardType = zone.types_.size();
            zone.types_.push_back(standard);
            if (More()) {
                if (!Name(dst.abbreviation)) return false;
                dst.dst = true;
                dst.offset = standard.offset + 3600;
                // Without an offset of its own, daylight time is one hour ahead of standard: 7200
                // for "CET-1CEST".
                if (More() && Peek() != ',') {
                    if (!Clock(west, 24)) return false;
                    dst.offset = -west;
                }
                rule.hasDst = true;
                rule.dstType = zone.types_.size();
                zone.types_.push_back(dst);
                if (Take(',')) {
                    if (!Date(rule.start) || !Take(',') || !Date(rule.end)) return false;
                } else {  // no dates: the United States' rule, the usual default
                    // The second Sunday in March to the first Sunday in November, both at 02:00
                    // local time.
                    rule.start = {'M', 0, 2, 3, 7200};
                    rule.end = {'M', 0, 1, 11, 7200};
                }
            }
            // Anything left over makes the whole string malformed.
            if (More()) return false;
            zone.rule_ = rule;
            return true;
        }

        std::string_view s_;
        size_t i_ = 0;
        bool ok_ = false;
    };

    std::string_view bytes_;
};

std::optional<ZoneRules> ZoneRules::Load(const std::string& ianaName, std::string& error) {
    const std::string shown = Printable(ianaName);
    if (!IsSafeZoneName(ianaName)) {
        error = "unknown time zone '" + shown + "'";
        return std::nullopt;
    }
    const std::filesystem::path path = ZoneDirectory() / ianaName;
    std::error_code ec;
    // The error_code overload does not throw. A directory such as "Europe" is no regular file and
    // is reported as unknown.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "unknown time zone '" + shown + "'";
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kLargestZoneFile) {
        error = "time zone '" + shown + "': " + (ec ? "the zoneinfo file cannot be read" : "not a zoneinfo file");
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    // The file must hold exactly the size asked for: one that has shrunk fails the read, one that
    // has grown fails the peek.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || in.peek() != std::char_traits<char>::eof()) {
        error = "time zone '" + shown + "': the zoneinfo file cannot be read";
        return std::nullopt;
    }
    return FromZoneInfo(bytes, ianaName, error);
}

std::optional<ZoneRules> ZoneRules::FromZoneInfo(std::string_view bytes, const std::string& name, std::string& error) {
    std::string why;
    std::optional<ZoneRules> zone = TimeZoneFileReader(bytes).Read(why);
    if (!zone) {
        error = "time zone '" + Printable(name) + "': " + why;
        return std::nullopt;
    }
    // Set only on success, and as the caller gave it; Printable's version serves messages alone.
    zone->name_ = name;
    return zone;
}

}  // namespace DuzezEvivaDiroduv
