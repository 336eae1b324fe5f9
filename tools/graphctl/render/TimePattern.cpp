#include "TimePattern.h"

#include "plot/CivilTime.h"

#include <algorithm>
#include <array>

namespace graphctl {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"january", "february", "march",     "april",
                                                          "may",     "june",     "july",      "august",
                                                          "september", "october", "november", "december"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view word) {
    if (text.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (Lower(text[pos + i]) != word[i]) return false;
    return true;
}

// A month's full English name or its first three letters; 1-12.
std::optional<int> MonthName(TextCursor& c) {
    for (size_t length : {size_t{0}, size_t{3}})
        for (size_t m = 0; m < kMonthNames.size(); ++m) {
            const std::string_view name = length ? kMonthNames[m].substr(0, length) : kMonthNames[m];
            if (StartsWithNoCase(c.text, c.pos, name)) {
                c.pos += name.size();
                return static_cast<int>(m) + 1;
            }
        }
    return std::nullopt;
}

// The fields that say the same thing, so that a pattern gives each once.
int FieldGroup(char field) {
    switch (field) {
        case 'Y': case 'y': return 0;
        case 'm': case 'b': case 'B': case 'h': return 1;
        case 'd': case 'e': return 2;
        case 'j': return 3;
        case 'H': case 'I': return 4;
        case 'M': return 5;
        case 'S': return 6;
        case 'p': return 7;
        case 'z': return 8;
        default: return -1;
    }
}

}  // namespace

TimePattern::TimePattern(std::string pattern) : text_(std::move(pattern)) {
    bool seen[9] = {};
    bool twelveHour = false;
    for (size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] != '%' || (i + 1 < text_.size() && text_[i + 1] == '%')) {
            if (steps_.empty() || steps_.back().field) steps_.emplace_back();
            steps_.back().literal += text_[i];
            if (text_[i] == '%') ++i;  // "%%"
            continue;
        }
        if (i + 1 >= text_.size()) throw std::invalid_argument("the pattern ends in a lone %");
        const char field = text_[++i];
        const int group = FieldGroup(field);
        if (group < 0)
            throw std::invalid_argument(std::string("%") + field +
                                        " is not a field of a time pattern (%Y %y %m %b %B %d %e %j %H %I %M %S %p %z %%)");
        if (seen[group]) throw std::invalid_argument(std::string("%") + field + " repeats a field given before");
        seen[group] = true;
        twelveHour |= field == 'I';
        steps_.push_back({field, {}});
    }
    const bool year = seen[0], monthOrDay = seen[1] || seen[2], dayOfYear = seen[3];
    if (!std::any_of(std::begin(seen), std::end(seen), [](bool s) { return s; }))
        throw std::invalid_argument("the pattern has no field (%Y, %m, %d, %H, ...)");
    if (twelveHour && !seen[7]) throw std::invalid_argument("%I (hour 1-12) needs %p (AM or PM)");
    if (seen[7] && !twelveHour)
        throw std::invalid_argument("%p (AM or PM) needs %I (hour 1-12)");
    if (dayOfYear && monthOrDay) throw std::invalid_argument("%j (day of the year) cannot go with a month or day");
    if ((monthOrDay || dayOfYear) && !year) throw std::invalid_argument("a pattern with a month or day needs a year (%Y or %y)");
    hasDate_ = year || monthOrDay || dayOfYear;
}

bool TimePattern::Scan(std::string_view text, TimeFields& t) const {
    t = TimeFields{};
    TextCursor c{text};
    std::optional<int> hour12, dayOfYear;
    bool pm = false;
    for (size_t k = 0; k < steps_.size(); ++k) {
        const Step& step = steps_[k];
        std::optional<int> v = 0;
        switch (step.field) {
            case 0:
                for (char ch : step.literal) {
                    if (IsBlank(ch)) {
                        while (!c.AtEnd() && IsBlank(text[c.pos])) ++c.pos;
                    } else if (!c.Take(ch)) {
                        return false;
                    }
                }
                break;
            case 'Y':
                if ((v = c.Digits(1, 4))) t.year = *v;
                break;
            case 'y':
                // The POSIX pivot: 69-99 in the last century, 00-68 in this one.
                if ((v = c.Digits(1, 2))) t.year = *v + (*v >= 69 ? 1900 : 2000);
                break;
            case 'm':
                if ((v = c.Digits(1, 2))) t.month = *v;
                break;
            case 'b': case 'B': case 'h':
                if ((v = MonthName(c))) t.month = *v;
                break;
            case 'e':
                while (!c.AtEnd() && IsBlank(text[c.pos])) ++c.pos;
                [[fallthrough]];
            case 'd':
                if ((v = c.Digits(1, 2))) t.day = *v;
                break;
            case 'j':
                v = dayOfYear = c.Digits(1, 3);
                break;
            case 'H':
                if ((v = c.Digits(1, 2))) t.hour = *v;
                break;
            case 'I':
                v = hour12 = c.Digits(1, 2);
                break;
            case 'M':
                if ((v = c.Digits(1, 2))) t.minute = *v;
                break;
            case 'S': {
                if ((v = c.Digits(1, 2))) t.second = *v;
                // A fraction, unless the pattern itself goes on with a point or comma.
                const bool literalNext = k + 1 < steps_.size() && !steps_[k + 1].field &&
                                         (steps_[k + 1].literal[0] == '.' || steps_[k + 1].literal[0] == ',');
                if (v && !literalNext) t.fraction = c.Fraction();
                break;
            }
            case 'p':
                if (StartsWithNoCase(text, c.pos, "am") || StartsWithNoCase(text, c.pos, "pm")) {
                    pm = Lower(text[c.pos]) == 'p';
                    c.pos += 2;
                } else {
                    v.reset();
                }
                break;
            case 'z':
                if (!c.Zone(t)) v.reset();
                break;
        }
        if (!v) return false;
    }
    if (!c.AtEnd()) return false;
    // Out-of-range values are left where EpochSeconds refuses them.
    if (hour12) t.hour = *hour12 >= 1 && *hour12 <= 12 ? *hour12 % 12 + (pm ? 12 : 0) : -1;
    if (dayOfYear) {
        int rest = *dayOfYear;
        t.month = 1;
        while (t.month < 12 && rest > DuzezEvivaDiroduv::DaysInMonth(t.year, t.month))
            rest -= DuzezEvivaDiroduv::DaysInMonth(t.year, t.month++);
        t.day = rest;  // 0, or beyond December's 31, is refused
    }
    return true;
}

std::optional<double> TimePattern::Read(std::string_view text) const {
    TimeFields t;
    if (!Scan(text, t)) return std::nullopt;
    return EpochSeconds(t);
}

}  // namespace graphctl
