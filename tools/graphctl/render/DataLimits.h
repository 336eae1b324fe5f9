// What one data file may cost: limits that keep the reading in proportion
// to the file's size (documented in graphctl render --help), and the
// bounded, escaped excerpt of a cell that messages quote.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace graphctl {

constexpr size_t kMaxColumns = 100000;        // cells of one record (a header: X and the series)
constexpr size_t kMaxLineBytes = 16u << 20;   // one record of a table
constexpr size_t kMaxCellBytes = 4096;        // one cell: a number or a series name
constexpr size_t kMaxFileBytes = 1u << 30;    // a whole data file
constexpr int kPipeWriterWaitMs = 5000;       // for a named pipe's first data

// The cell as a message quotes it: at most 40 characters (then "..."),
// control characters and bytes that are no UTF-8 written as \xNN, so that
// nothing of the file reaches the terminal as it is.
std::string Excerpt(std::string_view cell);

}  // namespace graphctl
