// Dates and times in a form the user describes with a strptime-style
// pattern (--time-format "%d-%b-%y" reads 19-Sep-03). Our own reader, so
// month names are English whatever the locale:
//   %Y year (up to 4 digits)    %y two-digit year: 69-99 are 1969-1999, 00-68 are 2000-2068
//   %m month   %b %B %h month name or its three-letter abbreviation, any case
//   %d %e day of the month      %j day of the year (instead of month and day)
//   %H hour 0-23   %I hour 1-12 with %p (AM or PM, any case)   %M minute
//   %S second, with an optional fraction (12.5)   %z zone: Z, +01:00, -0500, +01
//   %% a percent sign; a blank matches any run of blanks; other characters themselves
// Without %z the text is UTC; without a date the value is a time of day
// (seconds after midnight of 1970-01-01).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "TimeCells.h"

namespace graphctl {

class TimePattern {
public:
    // Raises std::invalid_argument, saying why, for a pattern that cannot read
    // a moment: an unknown field, a field twice, %I without %p, a month or day
    // without a year, %j with a month or day, no field at all.
    explicit TimePattern(std::string pattern);

    // Reads the shape of the whole text into `t` (the fields unchecked).
    bool Scan(std::string_view text, TimeFields& t) const;
    // The moment the text names; nothing when it does not match or names no real moment.
    std::optional<double> Read(std::string_view text) const;

    bool TimeOfDayOnly() const { return !hasDate_; }
    const std::string& Text() const { return text_; }

private:
    struct Step {
        char field = 0;       // the letter after '%'; 0 for literal text
        std::string literal;  // the text a literal step matches
    };
    std::string text_;
    std::vector<Step> steps_;
    bool hasDate_ = false;
};

}  // namespace graphctl
