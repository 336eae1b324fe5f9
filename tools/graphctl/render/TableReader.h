// Tables as people keep them: comma, semicolon, tab or space separated
// (found from the content, whatever the file is called), decimal points or
// commas, RFC 4180 quoting, '#' comment lines, an optional header row, gap
// cells (empty, NaN, NA, inf), and a choice of the columns to plot. A blank
// line starts a new group with a header (or a width) of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DataFile.h"

namespace graphctl {

struct TableOptions {
    std::optional<char> delimiter;     // ',', ';', '\t', or ' ' for columns aligned by blanks
    std::optional<bool> decimalComma;  // found from the cells when not given
    size_t skip = 0;                   // leading lines to pass over
    bool ragged = false;               // short rows are padded with gaps instead of refused
    std::optional<std::string> x;      // the X column: a header name or a 1-based number
    std::vector<std::string> y;        // the series columns; empty: every column but X
    std::optional<std::string> timeFormat;  // X cells read with this pattern (TimePattern.h)
    bool xTime = false;                // X numbers are epoch seconds, ISO date texts read beside them
};

// How a table's text is laid out, as found (or as given).
struct TableDialect {
    char delimiter = ',';
    bool decimalComma = false;
};

TableDialect FindDialect(const std::string& text, const TableOptions& options);

// Reads the table; `origin` names the source in messages ("FILE: line L, column C: ...").
ChartData ParseTable(const std::string& text, const TableOptions& options, const std::string& origin);

// The cell texts that stand for a missing value.
bool IsGapText(const std::string& cell);

// A cell's number in the table's dialect; nothing when the text is no number.
std::optional<double> CellNumber(std::string_view cell, bool decimalComma);

}  // namespace graphctl
