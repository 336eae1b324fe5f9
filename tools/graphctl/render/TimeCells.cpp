#include "TimeCells.h"

#include "plot/CivilTime.h"

namespace graphctl {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> EpochSeconds(const TimeFields& t) {
    if (t.year < 0 || t.year > 9999 || t.month < 1 || t.month > 12) return std::nullopt;
    if (t.day < 1 || t.day > DuzezEvivaDiroduv::DaysInMonth(t.year, t.month)) return std::nullopt;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    if (!(t.fraction >= 0 && t.fraction < 1)) return std::nullopt;
    if (t.zoneHours < 0 || t.zoneMinutes < 0 || t.zoneMinutes > 59 || t.zoneHours * 60 + t.zoneMinutes > 18 * 60)
        return std::nullopt;
    const int64_t offset = t.zoneSign * (t.zoneHours * 3600 + t.zoneMinutes * 60);
    const int64_t days = DuzezEvivaDiroduv::DaysFromCivil({t.year, t.month, t.day});
    const int64_t whole = days * DuzezEvivaDiroduv::kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second - offset;
    // The whole seconds are exact in a double; the fraction is added once.
    return static_cast<double>(whole) + t.fraction;
}

bool TextCursor::Take(char c) {
    if (AtEnd() || text[pos] != c) return false;
    ++pos;
    return true;
}

std::optional<int> TextCursor::Digits(size_t least, size_t most) {
    size_t n = 0;
    int value = 0;
    while (n < most && pos + n < text.size() && IsDigit(text[pos + n])) value = value * 10 + (text[pos + n++] - '0');
    if (n < least) return std::nullopt;
    pos += n;
    return value;
}

double TextCursor::Fraction() {
    if (pos + 1 >= text.size() || (text[pos] != '.' && text[pos] != ',') || !IsDigit(text[pos + 1])) return 0;
    // The first 15 digits, exact in a double, so that their quotient by a
    // power of ten is the decimal correctly rounded; digits beyond them are
    // below a femtosecond and left out (a fraction stays below 1).
    static constexpr double kPowers[16] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t end = pos + 1, kept = 0;
    int64_t digits = 0;
    for (; end < text.size() && IsDigit(text[end]); ++end)
        if (kept < 15) digits = digits * 10 + (text[end] - '0'), ++kept;
    const double v = static_cast<double>(digits) / kPowers[kept];
    pos = end;
    return v;
}

bool TextCursor::Zone(TimeFields& t) {
    const size_t start = pos;
    if (Take('Z') || Take('z')) {
        t.zoneSign = 1;
        t.zoneHours = t.zoneMinutes = 0;
        return true;
    }
    const int sign = Take('+') ? 1 : Take('-') ? -1 : 0;
    const auto hours = sign ? Digits(2, 2) : std::nullopt;
    if (!hours) {
        pos = start;
        return false;
    }
    std::optional<int> minutes = 0;
    if (Take(':')) minutes = Digits(2, 2);
    else if (pos < text.size() && IsDigit(text[pos])) minutes = Digits(2, 2);
    if (!minutes) {
        pos = start;
        return false;
    }
    t.zoneSign = sign;
    t.zoneHours = *hours;
    t.zoneMinutes = *minutes;
    return true;
}

namespace {

// HH:MM, HH:MM:SS or HH:MM:SS.fff, the hour of `hourDigits` at least.
bool ScanClock(TextCursor& c, TimeFields& t, size_t hourDigits) {
    const auto hour = c.Digits(hourDigits, 2);
    if (!hour || !c.Take(':')) return false;
    const auto minute = c.Digits(2, 2);
    if (!minute) return false;
    t.hour = *hour;
    t.minute = *minute;
    if (c.Take(':')) {
        const auto second = c.Digits(2, 2);
        if (!second) return false;
        t.second = *second;
        t.fraction = c.Fraction();
    }
    return true;
}

}  // namespace

bool ScanTimeText(std::string_view text, TimeFields& t, bool& timeOfDay) {
    t = TimeFields{};
    TextCursor c{text};
    // A date starts with a four-digit year and a dash; anything else may be a clock time.
    const bool date = text.size() >= 5 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) &&
                      IsDigit(text[3]) && text[4] == '-';
    timeOfDay = !date;
    if (!date) return ScanClock(c, t, 1) && c.AtEnd();
    t.year = *c.Digits(4, 4);
    c.Take('-');
    const auto month = c.Digits(2, 2);
    if (!month || !c.Take('-')) return false;
    const auto day = c.Digits(2, 2);
    if (!day) return false;
    t.month = *month;
    t.day = *day;
    if (c.AtEnd()) return true;
    if (!(c.Take('T') || c.Take('t') || c.Take(' '))) return false;
    if (!ScanClock(c, t, 2)) return false;
    c.Zone(t);
    return c.AtEnd();
}

std::optional<TimeCell> ReadTimeText(std::string_view text) {
    TimeFields t;
    bool timeOfDay = false;
    if (!ScanTimeText(text, t, timeOfDay)) return std::nullopt;
    const auto seconds = EpochSeconds(t);
    if (!seconds) return std::nullopt;
    return TimeCell{*seconds, timeOfDay};
}

}  // namespace graphctl
