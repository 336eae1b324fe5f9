// Chart data read from the files `graphctl render` and `graphctl view` take:
// tables (TableReader.h: first column X, one column per series, a header row
// naming them, a blank line starting a new group), a JSON file holding the
// array that RegisterData takes, or a JSON graphics stream that
// `graphctl render -o FILE.json` wrote (told apart by their content).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace graphctl {

// A reading failure, with the place it happened when the file has one.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An empty cell's value: below -1e30, which the control stores as missing
// whatever its DataNull, so a gap needs no value of its own.
inline constexpr double kMissingCell = -1e32;

struct DataGroup {
    std::vector<std::string> seriesNames;  // header cells after the X column
    std::vector<double> x;                 // one per point
    std::vector<std::vector<double>> y;    // per series, one per point; an empty cell is kMissingCell
};

struct GraphicsStreamData {
    int32_t count = 0;
    DuzezEvivaDiroduv::Variant stream;
};

struct ChartData {
    std::vector<DataGroup> groups;        // from a table
    std::optional<DuzezEvivaDiroduv::VariantArray> regData;  // from a JSON file, as given
    std::optional<GraphicsStreamData> stream;  // a recorded chart, to replay
    bool xIsTime = false;         // the X values are epoch seconds read from dates or times
    bool xTimeOfDayOnly = false;  // ... from times of day alone (seconds after midnight of 1970-01-01)
};

struct TableOptions;

// Reads JSON text: a list of rows (the RegisterData array; null is Empty) or
// an object {"count": N, "stream": [...]} (a graphics stream).
ChartData ParseJsonData(const std::string& text, const std::string& origin);
// Reads a file: JSON when its content starts with '[' or '{', else a table.
ChartData ReadChartFile(const std::string& path, const TableOptions& options);

// The rows of RegisterData's typed form for a table, viewing its values in
// place: per group an X row (tag 1 after the first) followed by one Y row per
// series with the given row tags (0 when absent). Valid while `data` lives.
std::vector<DuzezEvivaDiroduv::DataRow> RegDataRows(const ChartData& data, const std::vector<double>& rowTags);

// The built-in example: two damped waves sampled over one group.
ChartData ExampleData();

}  // namespace graphctl
