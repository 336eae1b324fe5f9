// The command line of `graphctl render` and `graphctl view`: what a user sets
// on the chart, parsed and checked before anything is drawn.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TableReader.h"

namespace graphctl {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AxisOptions {
    std::optional<int32_t> type;  // 0 linear, 1 LogLinear, 2 Time (X only; values are epoch seconds)
    std::optional<float> cutoff, base;
    std::optional<double> min, max;  // doubles, so that a date keeps its seconds
    std::optional<float> tick;  // a fixed step for this axis; otherwise the control chooses
    std::optional<std::string> label;
};

struct SeriesStyle {
    std::optional<int32_t> colour;  // packed red + 256 green + 65536 blue
    std::optional<int32_t> marker;  // marker symbol number, 0 none
    std::optional<int32_t> weight;  // line weight
    std::optional<double> tag;      // row tag: -4 bars, -2/-3 lines, -1..-3 legend sample
};

// The largest chart: an image of 256 MiB, as the control's own limit.
constexpr int64_t kMaxChartPixels = 64LL << 20;
constexpr int32_t kMaxChartSide = 32767;  // pixels of the picture a side

struct RenderOptions {
    std::optional<std::string> dataPath;  // none: the bundled example
    std::string output;                   // render: required
    int32_t width = 800, height = 600;    // pixels of the drawing surface
    std::optional<int32_t> chartType;     // 0 Point, 1 Line, 2 Bar
    AxisOptions x, y;
    std::optional<std::string> title;
    std::optional<bool> legend;
    std::optional<bool> points;           // PlotPoints
    std::optional<int32_t> markerSize;
    bool landscape = false;               // PDF output: print in landscape
    bool timings = false;                 // report the time of each phase on standard error
    std::map<int32_t, SeriesStyle> series;  // by series number, 1 = first series of the file
    std::optional<std::string> settings;  // property file applied before the options
    TableOptions table;                   // how the data file is read
    bool dumpData = false;                // print the data as read instead of drawing
    bool grid = false;                    // grid lines at the major ticks
    bool smooth = false;                  // antialiased drawing
    bool tight = false;                   // automatic ranges end at the data, without padding
    std::optional<std::string> timeZone;  // --time-zone NAME, for the time axis's labels
    std::optional<double> scale;          // PNG pixels to each chart pixel (--scale, or --dpi / 96)
};

// The PNG densities graphctl writes: 24 to 1536 dots per inch.
constexpr double kLeastScale = 0.25, kGreatestScale = 16;

// Parses argv[first..argc); `needOutput` for render (-o is required).
RenderOptions ParseRenderOptions(int argc, char** argv, int first, bool needOutput);
// The --help text of the subcommand ("render" or "view").
std::string RenderHelp(const std::string& subcommand);

}  // namespace graphctl
