// Chart data read from the files `graphctl render` and `graphctl view` take:
// CSV or TSV tables (first column X, one column per series, a header row
// naming them, a blank line starting a new group with its own header), or a
// JSON file holding the array that RegisterData takes.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DuzezEvivaDiroduv/GraphControl.h"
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

struct ChartData {
    std::vector<DataGroup> groups;        // from a table
    std::optional<DuzezEvivaDiroduv::VariantArray> regData;  // from a JSON file, as given
};

// Reads a table from text; delimiter ',' or '\t'. `origin` names the source in messages.
ChartData ParseTable(const std::string& text, char delimiter, const std::string& origin);
// Reads a RegisterData array from JSON text (a list of rows; null is Empty).
ChartData ParseRegDataJson(const std::string& text, const std::string& origin);
// Reads a file, choosing the format by its extension (.json, .tsv/.tab, else CSV).
ChartData ReadChartFile(const std::string& path);

// The rows of RegisterData's typed form for a table, viewing its values in
// place: per group an X row (tag 1 after the first) followed by one Y row per
// series with the given row tags (0 when absent). Valid while `data` lives.
std::vector<DuzezEvivaDiroduv::DataRow> RegDataRows(const ChartData& data, const std::vector<double>& rowTags);

// The built-in example: two damped waves sampled over one group.
ChartData ExampleData();

}  // namespace graphctl
