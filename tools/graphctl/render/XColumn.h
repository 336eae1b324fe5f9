// How the cells of a table's X column become values. Numbers, as always; or
// dates and times: a column whose first cell is an ISO 8601 date, date-time
// or time of day is read as time (epoch seconds, see TimeCells.h); with
// --time-format every cell is read with that pattern; with --x-type time a
// number is taken as epoch seconds and ISO texts are read beside it. The
// kind is settled by the first cell of the file and holds for every group,
// since all groups share one X axis.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TimePattern.h"

namespace graphctl {

struct TableOptions;

class XColumnReader {
public:
    // Raises std::invalid_argument for a --time-format pattern that cannot be read.
    XColumnReader(const TableOptions& options, bool decimalComma);

    // The value of a cell that is no gap; nothing, with `problem` saying why
    // (the cell quoted), when it does not read in this column.
    std::optional<double> Read(std::string_view cell, std::string& problem);
    // Whether the cell has the shape of this column's cells (a bad day like
    // 2026-02-30 does): for telling a header row from a row of data.
    bool Fits(std::string_view cell) const;

    bool IsTime() const { return mode_ != Mode::Undecided && mode_ != Mode::Numbers; }
    bool TimeOfDayOnly() const;

private:
    enum class Mode { Undecided, Numbers, Dates, TimesOfDay, Pattern, EpochOrText };
    enum class Texts { Unknown, Dates, TimesOfDay };  // what the time texts of the column are

    std::optional<double> ReadTime(std::string_view cell, std::string& problem);

    bool decimalComma_;
    Mode mode_ = Mode::Undecided;
    Texts texts_ = Texts::Unknown;
    bool sawNumber_ = false;
    std::optional<TimePattern> pattern_;
};

}  // namespace graphctl
