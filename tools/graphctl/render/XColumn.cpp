#include "XColumn.h"

#include "DataLimits.h"
#include "TableReader.h"

#include <algorithm>

namespace graphctl {

namespace {

std::string Quoted(std::string_view cell) { return "'" + Excerpt(cell) + "'"; }

bool HasTimeShape(std::string_view cell) {
    TimeFields t;
    bool timeOfDay = false;
    return ScanTimeText(cell, t, timeOfDay);
}

}  // namespace

XColumnReader::XColumnReader(const TableOptions& options, bool decimalComma) : decimalComma_(decimalComma) {
    if (options.timeFormat) {
        pattern_.emplace(*options.timeFormat);
        mode_ = Mode::Pattern;
    } else if (options.xTime) {
        mode_ = Mode::EpochOrText;
    }
}

bool XColumnReader::Fits(std::string_view cell) const {
    TimeFields t;
    switch (mode_) {
        case Mode::Pattern: return pattern_->Scan(cell, t);
        case Mode::Numbers: return CellNumber(cell, decimalComma_).has_value();
        case Mode::Dates:
        case Mode::TimesOfDay: return HasTimeShape(cell);
        case Mode::Undecided:
        case Mode::EpochOrText: return CellNumber(cell, decimalComma_).has_value() || HasTimeShape(cell);
    }
    return false;
}

bool XColumnReader::TimeOfDayOnly() const {
    switch (mode_) {
        case Mode::Pattern: return pattern_->TimeOfDayOnly();
        case Mode::TimesOfDay: return true;
        case Mode::EpochOrText: return texts_ == Texts::TimesOfDay && !sawNumber_;
        default: return false;
    }
}

std::optional<double> XColumnReader::Read(std::string_view cell, std::string& problem) {
    if (mode_ == Mode::Pattern) {
        const auto v = pattern_->Read(cell);
        if (!v) problem = Quoted(cell) + " is not a date or time in the form '" + pattern_->Text() + "'";
        return v;
    }
    if (mode_ == Mode::Undecided || mode_ == Mode::Numbers || mode_ == Mode::EpochOrText) {
        if (const auto v = CellNumber(cell, decimalComma_)) {
            if (mode_ == Mode::Undecided) mode_ = Mode::Numbers;
            sawNumber_ = true;
            return v;
        }
        if (mode_ == Mode::Undecided && HasTimeShape(cell)) {
            mode_ = Mode::Dates;  // ReadTime settles dates or times of day from the cell
        } else if (mode_ != Mode::EpochOrText) {
            const bool digits = std::any_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
            problem = Quoted(cell) + " is not a number" +
                      (digits && mode_ == Mode::Undecided
                           ? " (dates in forms other than 2026-03-04 or 2026-03-04T12:30 need --time-format)"
                           : "");
            return std::nullopt;
        }
    }
    return ReadTime(cell, problem);
}

std::optional<double> XColumnReader::ReadTime(std::string_view cell, std::string& problem) {
    TimeFields t;
    bool timeOfDay = false;
    if (!ScanTimeText(cell, t, timeOfDay)) {
        problem = Quoted(cell) + " is not a date or time";
        return std::nullopt;
    }
    if (texts_ == Texts::Unknown) {
        texts_ = timeOfDay ? Texts::TimesOfDay : Texts::Dates;
        if (mode_ == Mode::Dates && timeOfDay) mode_ = Mode::TimesOfDay;
    }
    if (timeOfDay != (texts_ == Texts::TimesOfDay)) {
        problem = Quoted(cell) + (timeOfDay ? " is a time of day without a date, in a column of dates"
                                            : " is a date, in a column of times of day");
        return std::nullopt;
    }
    const auto v = EpochSeconds(t);
    if (!v) problem = Quoted(cell) + " is not a date or time";
    return v;
}

}  // namespace graphctl
