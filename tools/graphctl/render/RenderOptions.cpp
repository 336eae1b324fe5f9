/*
 * Turns the command line of the chart commands into a RenderOptions and writes their help text.
 * ParseRenderOptions walks the arguments once and hands values that must have a certain form to
 * small readers, which throw a UsageError naming the option, so bad input ends the run before any
 * data is read. X limits are collected and read only after the walk, since how they read depends
 * on a time pattern that may come later. Checks that involve more than one option, such as range
 * order and picture size, come last.
 */
#include "RenderOptions.h"

#include "TimePattern.h"

#include <QColor>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace graphctl {

namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 0x7F give where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts a text only when strtod uses it to the end, so `12abc` and an empty text give nothing.
// `inf` and `nan` are numbers to strtod but are refused here as not finite.
std::optional<double> NumberText(const std::string& text) {
    const char* b = text.c_str();
    char* e = nullptr;
    // Cleared first, since strtod sets errno on a range error but does not reset it on success.
    errno = 0;
    double v = std::strtod(b, &e);
    if (e == b || *e != '\0' || !std::isfinite(v) || errno == ERANGE) return std::nullopt;
    return v;
}

double Number(const std::string& option, const std::string& text) {
    const auto v = NumberText(text);
    if (!v) throw UsageError(option + ": '" + text + "' is not a number");
    return *v;
}

float SingleOf(const std::string& option, const std::string& text, double v) {
    // The limit is the largest finite float; converting a double beyond it has no defined result.
    // Rounding within the range is accepted: 16777217 becomes 16777216.
    if (std::fabs(v) > 3.4028234663852886e38) throw UsageError(option + ": '" + text + "' is too large");
    return static_cast<float>(v);
}

float Single(const std::string& option, const std::string& text) { return SingleOf(option, text, Number(option, text)); }

// Reads the value as a double, so `1e3` is 1000 and `2.0` is 2, while `2.5` fails the floor test.
// The cast is defined only because the range was checked, so `lo` and `hi` have to lie within
// int32_t.
int32_t Whole(const std::string& option, const std::string& text, long lo, long hi) {
    double v = Number(option, text);
    if (v != std::floor(v) || v < lo || v > hi)
        throw UsageError(option + ": '" + text + "' must be a whole number from " + std::to_string(lo) +
                         " to " + std::to_string(hi));
    return static_cast<int32_t>(v);
}

// Returns the number of the axis type: 0 linear, 1 log-linear, or the Time constant. Time is
// refused for Y with a message of its own, ahead of the general one, which lists only what the
// axis in question accepts.
int32_t AxisType(const std::string& option, const std::string& text, bool isX) {
    std::string t = Lower(text);
    if (t == "linear") return 0;
    if (t == "loglinear" || t == "log") return 1;
    if (t == "time" && isX) return DuzezEvivaDiroduv::AxisTypes::Time;
    if (t == "time") throw UsageError(option + ": only the X axis can be a time axis");
    throw UsageError(option + ": '" + text + "' is not an axis type (linear" + (isX ? ", loglinear or time)" : " or loglinear)"));
}

int32_t ChartType(const std::string& text) {
    std::string t = Lower(text);
    if (t == "point" || t == "points" || t == "scatter") return 0;
    if (t == "line" || t == "lines") return 1;
    if (t == "bar" || t == "bars") return 2;
    throw UsageError("--type: '" + text + "' is not a chart type (point, line or bar)");
}

// "#RRGGBB", "#RGB", a CSS colour name ("teal", "darkorange") or a packed
// number red + 256 green + 65536 blue.
int32_t Colour(const std::string& option, const std::string& text) {
    // Only the two lengths the message offers pass, counting the #: 7 for #RRGGBB and 4 for #RGB.
    // Other forms that QColor may know stop here.
    const bool hex = !text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 4) &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    const bool name = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (hex || name) {
        const QColor c(QString::fromStdString(Lower(text)));
        // QColor takes `transparent` as valid, but it names no colour to draw, so it is refused.
        // Red goes in the lowest byte: teal, 0/128/128, becomes 128 x 256 + 128 x 65536 = 8421376.
        if (c.isValid() && Lower(text) != "transparent") return c.red() | (c.green() << 8) | (c.blue() << 16);
    }
    // Only a text that begins with a digit is read as a packed number, up to 16777215, which is
    // 255 in all three parts.
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) return Whole(option, text, 0, 0xFFFFFF);
    throw UsageError(option + ": '" + text + "' is not a colour (#RRGGBB, #RGB or a name such as teal)");
}

// A tick step: above zero (0 would end the drawing, a negative step draws no tick).
float Step(const std::string& option, const std::string& text) {
    float v = Single(option, text);
    // The test is made after narrowing, so 1e-50, which is above zero as a double, becomes 0 as a
    // float and is refused.
    if (!(v > 0)) throw UsageError(option + ": '" + text + "' must be above 0");
    return v;
}

// A density: within the range graphctl writes.
double Density(const std::string& option, const std::string& text, double unit) {
    // `unit` is what a scale of 1 is in the option's own measure: 1 for --scale, 96 for --dpi. The
    // limits are multiplied by it for the test and the message, and the result is divided by it,
    // so --dpi 300 gives a scale of 3.125.
    const double v = Number(option, text);
    if (!(v >= kLeastScale * unit && v <= kGreatestScale * unit))
        throw UsageError(option + ": '" + text + "' must be from " + QString::number(kLeastScale * unit).toStdString() +
                         " to " + QString::number(kGreatestScale * unit).toStdString());
    return v / unit;
}

char Delimiter(const std::string& text) {
    const std::string t = Lower(text);
    if (t == "," || t == "comma") return ',';
    if (t == ";" || t == "semicolon") return ';';
    // A quoted `\t` usually arrives from the shell as two characters, a backslash and a t, so that
    // form counts beside a real tab.
    if (t == "\\t" || t == "\t" || t == "tab") return '\t';
    if (t == " " || t == "space" || t == "spaces" || t == "whitespace") return ' ';
    throw UsageError("--delimiter: '" + text + "' is not a separator (comma, semicolon, tab or space)");
}

std::vector<std::string> ColumnList(const std::string& option, const std::string& text) {
    std::vector<std::string> columns;
    std::stringstream items(text);
    std::string item;
    // getline yields nothing after a final comma, so `a,b,` is the same as `a,b`, while `a,,b` and
    // `,a` have an empty item and are refused. An empty text never enters the loop and is caught
    // below.
    while (std::getline(items, item, ',')) {
        if (item.empty()) throw UsageError(option + ": an empty column in '" + text + "'");
        columns.push_back(item);
    }
    if (columns.empty()) throw UsageError(option + " needs a column name or number");
    return columns;
}

// "MIN:MAX"
void Range(const std::string& option, const std::string& text, AxisOptions& axis) {
    // The search starts at the second character, so MIN has at least one. Anything after the colon
    // found belongs to MAX: `1:2:3` fails because `2:3` is not a number.
    size_t colon = text.find(':', 1);
    if (colon == std::string::npos) throw UsageError(option + ": expected MIN:MAX, got '" + text + "'");
    axis.min = Single(option, text.substr(0, colon));
    axis.max = Single(option, text.substr(colon + 1));
    // Compares limits already narrowed to float, so two that differ only beyond its precision,
    // such as 16777216:16777217, count as equal and are refused.
    if (!(*axis.min < *axis.max)) throw UsageError(option + ": MIN must be below MAX");
}

// An X limit: a number (epoch seconds on a time axis), or a date or time as
// the X column may hold it; with --time-format its pattern is tried first.
struct XLimit {
    // Kept in double, as present-day epoch seconds need more digits than a float holds.
    double value;
    bool isTimeText;
};

std::optional<XLimit> ReadXLimit(const std::string& text, const std::optional<TimePattern>& pattern) {
    // The order decides what an ambiguous text means: first the user's pattern, then the built-in
    // date and time forms, then a plain number. A text that both a time form and the number reader
    // accept therefore counts as a time.
    if (pattern)
        if (const auto v = pattern->Read(text)) return XLimit{*v, true};
    if (const auto t = ReadTimeText(text)) return XLimit{t->seconds, true};
    if (const auto v = NumberText(text)) return XLimit{*v, false};
    return std::nullopt;
}

double XLimitValue(const std::string& option, const std::string& text, const std::optional<TimePattern>& pattern) {
    const auto limit = ReadXLimit(text, pattern);
    if (!limit) throw UsageError(option + ": '" + text + "' is not a number, a date or a time");
    // A number must fit the Single range properties of other axes.
    if (!limit->isTimeText) SingleOf(option, text, limit->value);
    // The narrowed result of the call above is thrown away; it is made only for its range check,
    // and the full double is returned.
    return limit->value;
}

// "MIN:MAX" on the X axis, where dates and times hold colons of their own:
// the split whose two sides read as the same kind (two numbers, or two time
// texts), when there is exactly one.
void XRange(const std::string& option, const std::string& text, AxisOptions& axis,
            const std::optional<TimePattern>& pattern) {
    // Tries each colon as the divider and keeps the splits that read. Without a pattern,
    // `12:00:13:00` works only at its middle colon: the first puts the number 12 beside the time
    // 00:13:00, the last a time beside the number 00. `12:00:00:13:00` works both as 12:00 to
    // 00:13:00 and as 12:00:00 to 13:00, so it is refused as ambiguous.
    std::vector<std::pair<XLimit, XLimit>> splits;
    for (size_t colon = text.find(':', 1); colon != std::string::npos; colon = text.find(':', colon + 1)) {
        const auto lo = ReadXLimit(text.substr(0, colon), pattern), hi = ReadXLimit(text.substr(colon + 1), pattern);
        if (lo && hi && lo->isTimeText == hi->isTimeText) splits.emplace_back(*lo, *hi);
    }
    if (splits.size() > 1)
        throw UsageError(option + ": '" + text + "' splits into MIN:MAX in more than one way; give --x-min and --x-max");
    if (splits.empty()) {
        const size_t colon = text.find(':', 1);
        // With no colon, or with several, no single divider can be blamed, so only the expected
        // form is named. With exactly one, the sides are read again for a more precise message,
        // and the last error is left for two sides that read as different kinds.
        if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos)
            throw UsageError(option + ": expected MIN:MAX, got '" + text + "'");
        XLimitValue(option, text.substr(0, colon), pattern);  // says which side does not read
        XLimitValue(option, text.substr(colon + 1), pattern);
        throw UsageError(option + ": MIN and MAX must both be numbers or both dates or times");
    }
    axis.min = splits[0].first.value;
    axis.max = splits[0].second.value;
    for (const XLimit& l : {splits[0].first, splits[0].second})
        if (!l.isTimeText) SingleOf(option, text, l.value);
    if (!(*axis.min < *axis.max)) throw UsageError(option + ": MIN must be below MAX");
}

// A --time-format pattern, checked before any data is read.
std::string TimeFormat(const std::string& text) {
    try {
        // The object is built only for the check and dropped at once; the text is returned, and
        // ParseRenderOptions builds the pattern again when it reads the X limits.
        TimePattern{text};
    } catch (const std::invalid_argument& e) {
        throw UsageError("--time-format: '" + text + "': " + e.what());
    }
    return text;
}

std::string TimeZone(const std::string& text) {
    // Only an empty name is caught here; whether the zone exists is not checked at this point.
    if (text.empty()) throw UsageError("--time-zone needs a zone name (UTC, Europe/Berlin, ...)");
    return text;
}

// "N:key=value,key=value"
void Series(const std::string& text, std::map<int32_t, SeriesStyle>& series) {
    const std::string option = "--series";
    size_t colon = text.find(':');
    if (colon == std::string::npos)
        throw UsageError(option + ": expected N:key=value,... (e.g. 2:colour=#ff0000,marker=3)");
    int32_t n = Whole(option, text.substr(0, colon), 1, 1000000);
    // operator[] makes the entry on first use and finds it again later, so several --series
    // options for one number add up, and a key given twice keeps its last value.
    SeriesStyle& style = series[n];
    std::stringstream items(text.substr(colon + 1));
    std::string item;
    // Items are cut at each comma, so a value cannot hold one. For 2:colour=#ff0000,marker=3 the
    // entry for series 2 gets colour 255 and marker 3.
    while (std::getline(items, item, ',')) {
        size_t eq = item.find('=');
        if (eq == std::string::npos) throw UsageError(option + ": '" + item + "' is not key=value");
        std::string key = Lower(item.substr(0, eq)), value = item.substr(eq + 1);
        if (key == "colour" || key == "color") style.colour = Colour(option, value);
        else if (key == "marker") style.marker = Whole(option, value, 0, 7);
        else if (key == "weight") style.weight = Whole(option, value, 1, 100);
        else if (key == "tag") {
            double tag = Number(option, value);
            // In a RegisterData array a row tagged 1 begins a new group, so a series with this tag
            // would be taken for the X values of another group.
            if (tag == 1) throw UsageError(option + ": tag 1 marks an X row and cannot be a series tag");
            style.tag = tag;
        } else
            throw UsageError(option + ": unknown key '" + key + "' (colour, marker, weight, tag)");
    }
}

}  // namespace

// `needOutput` is true for render and false for view: with it, an output file is required unless
// the data is only to be printed, and a scale is allowed. Options are taken in order, so a
// repeated --width replaces the earlier value, while a second data file is an error.
RenderOptions ParseRenderOptions(int argc, char** argv, int first, bool needOutput) {
    RenderOptions o;
    // X limits may be dates in the form of --time-format, which may come later.
    std::vector<std::pair<std::string, std::string>> xLimits;
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves `i` on to the value, so the loop does not take it for an option. What it looks
        // like is not checked, which lets `--y-min -5` work; `arg` is a copy and still names the
        // option in messages.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "-o" || arg == "--output") o.output = value();
        else if (arg == "--width") o.width = Whole(arg, value(), 50, 20000);
        else if (arg == "--height") o.height = Whole(arg, value(), 50, 20000);
        else if (arg == "--type") o.chartType = ChartType(value());
        else if (arg == "--x-type") o.x.type = AxisType(arg, value(), true);
        else if (arg == "--y-type") o.y.type = AxisType(arg, value(), false);
        else if (arg == "--x-cutoff") o.x.cutoff = Single(arg, value());
        else if (arg == "--y-cutoff") o.y.cutoff = Single(arg, value());
        else if (arg == "--x-base") o.x.base = Single(arg, value());
        else if (arg == "--y-base") o.y.base = Single(arg, value());
        else if (arg == "--x-range" || arg == "--x-min" || arg == "--x-max") xLimits.emplace_back(arg, value());
        else if (arg == "--y-range") Range(arg, value(), o.y);
        else if (arg == "--y-min") o.y.min = Single(arg, value());
        else if (arg == "--y-max") o.y.max = Single(arg, value());
        else if (arg == "--time-format") o.table.timeFormat = TimeFormat(value());
        else if (arg == "--time-zone") o.timeZone = TimeZone(value());
        else if (arg == "--x-tick") o.x.tick = Step(arg, value());
        else if (arg == "--y-tick") o.y.tick = Step(arg, value());
        else if (arg == "--grid") o.grid = true;
        else if (arg == "--smooth") o.smooth = true;
        else if (arg == "--scale") o.scale = Density(arg, value(), 1);
        else if (arg == "--dpi") o.scale = Density(arg, value(), 96);
        else if (arg == "--delimiter") o.table.delimiter = Delimiter(value());
        else if (arg == "--decimal-comma") o.table.decimalComma = true;
        else if (arg == "--skip") o.table.skip = static_cast<size_t>(Whole(arg, value(), 0, 1000000000));
        else if (arg == "--ragged") o.table.ragged = true;
        else if (arg == "--dump-data") o.dumpData = true;
        else if (arg == "--x") o.table.x = value();
        else if (arg == "--y") o.table.y = ColumnList(arg, value());
        else if (arg == "--tight") o.tight = true;
        else if (arg == "--x-label") o.x.label = value();
        else if (arg == "--y-label") o.y.label = value();
        else if (arg == "--title") o.title = value();
        else if (arg == "--legend") o.legend = true;
        else if (arg == "--no-legend") o.legend = false;
        else if (arg == "--points") o.points = true;
        else if (arg == "--marker-size") o.markerSize = Whole(arg, value(), 1, 10000);
        else if (arg == "--landscape") o.landscape = true;
        else if (arg == "--timings") o.timings = true;
        else if (arg == "--series") Series(value(), o.series);
        else if (arg == "--settings") o.settings = value();
        else if (!arg.empty() && arg[0] == '-') throw UsageError("unknown option '" + arg + "'");
        else if (o.dataPath) throw UsageError("more than one data file given ('" + *o.dataPath + "', '" + arg + "')");
        else o.dataPath = arg;
    }
    const std::optional<TimePattern> pattern =
        o.table.timeFormat ? std::optional<TimePattern>(TimePattern(*o.table.timeFormat)) : std::nullopt;
    // Applied in the order given, so `--x-range 0:10 --x-min 5` ends as 5 to 10.
    for (const auto& [option, text] : xLimits) {
        if (option == "--x-range") XRange(option, text, o.x, pattern);
        else (option == "--x-min" ? o.x.min : o.x.max) = XLimitValue(option, text, pattern);
    }
    // The ends may come from separate options, so their order is checked once more when both are
    // known. With only one given, the other is left open and nothing is compared.
    for (const auto& [axis, name] : {std::pair{&o.x, "x"}, std::pair{&o.y, "y"}})
        if (axis->min && axis->max && !(*axis->min < *axis->max))
            throw UsageError(std::string("--") + name + "-min must be below --" + name + "-max");
    // True only for an explicit --x-type time; whether the column itself holds dates is not known
    // yet.
    o.table.xTime = o.x.type == DuzezEvivaDiroduv::AxisTypes::Time;
    if (needOutput && o.output.empty() && !o.dumpData) throw UsageError("no output file given (-o OUT)");
    // Both sides can be within their own limits and the product still too large: 20000 x 20000 is
    // 400 million pixels, against the 67108864 the help names. The product is taken in 64 bits.
    if (static_cast<int64_t>(o.width) * o.height > kMaxChartPixels)
        throw UsageError("the chart may have at most " + std::to_string(kMaxChartPixels) + " pixels (--width x --height)");
    if (o.scale) {
        if (!needOutput) throw UsageError("--scale and --dpi are for the PNG pictures of graphctl render");
        // The size tested is that of the scaled picture: 800 x 600 at --dpi 300, a scale of 3.125,
        // gives 2500 x 1875. In double the product cannot overflow, even for 20000 pixels a side
        // at scale 16.
        const double w = std::round(o.width * *o.scale), h = std::round(o.height * *o.scale);
        if (w > kMaxChartSide || h > kMaxChartSide || w * h > static_cast<double>(kMaxChartPixels))
            throw UsageError("at that density the picture would have " + QString::number(w, 'f', 0).toStdString() +
                             " x " + QString::number(h, 'f', 0).toStdString() + " pixels; at most " +
                             std::to_string(kMaxChartSide) + " a side and " + std::to_string(kMaxChartPixels) +
                             " in all");
    }
    return o;
}

// Puts the text together for either command: the shared options stand once, and the pieces that
// apply to only one command are switched on `sub`, where a value other than `render` leaves the
// output options out.
std::string RenderHelp(const std::string& sub) {
    std::string out = sub == "render" ? "  -o, --output OUT     file to write; its extension picks the kind:\n"
                                        "                       .png image, .svg SVG 1.1 picture, .emf metafile,\n"
                                        "                       .pdf printed page, .json graphics stream\n"
                                      : "";
    // The limits in this text are written out by hand and have to follow the code: 50 to 20000
    // from the Whole calls above, 67108864 for kMaxChartPixels, 0.25 to 16 for the scale, and the
    // file, record, cell and pipe limits of DataLimits.h.
    return "usage: graphctl " + sub + " [DATA] " + (sub == "render" ? "-o OUT " : "") + "[options]\n"
           "\n"
           "DATA is a table: comma, semicolon, tab or blank separated (found from the\n"
           "content), a header row naming the columns (optional: without one the\n"
           "series are named column 2, column 3, ...), first column X, every other\n"
           "column one series; empty, NaN, NA and inf cells are gaps; '#' lines are\n"
           "comments; a blank line starts a new group with its own header.\n"
           "The X column may hold dates and times instead of numbers: ISO 8601 dates\n"
           "and date-times (2026-03-04, 2026-03-04T12:30, 2026-03-04 12:30:15.250,\n"
           "with a zone Z, +01:00, -0500 or +01; without one the time is UTC) or\n"
           "times of day (12:00, 12:00:00.5), found from the cells and drawn on a\n"
           "time axis; values are seconds since 1970-01-01 00:00 UTC, a time of day\n"
           "counted from midnight of that day. Other forms need --time-format.\n"
           "Or DATA is JSON, told apart by its content: the RegisterData array, a\n"
           "list of rows whose first cell is the row's tag (first row X values, tag 0;\n"
           "every row after it one series, tag 0, -2 lines, -4 bars; a row tagged 1\n"
           "starts a new group), e.g. [[0, 1, 2, 3], [0, 10, 20, 15]], null a gap; or\n"
           "a graphics stream written by -o FILE.json, drawn again as recorded.\n"
           "Without DATA the bundled example is drawn. DATA is a regular file or a\n"
           "pipe (a named pipe must get data within 5 seconds), at most 1 GiB; a record\n"
           "holds at most 16 MiB and 100000 cells, a cell at most 4096 bytes.\n"
           "OUT is written to a temporary file beside it and moved into place when\n"
           "complete: on any failure the previous OUT stays as it was.\n"
           "\n"
           "options:\n" + out +
           "  --width PX, --height PX   size of the chart in pixels (default 800 x 600; 50 to 20000\n"
           "                            each, at most 67108864 pixels in all)\n"
           "  --type point|line|bar     chart type (default point)\n"
           "  --x-type, --y-type linear|loglinear   axis type; --x-type time reads X\n"
           "                            numbers as seconds since 1970-01-01 UTC (and ISO\n"
           "                            dates beside them); a date column needs none\n"
           "  --x-cutoff V, --y-cutoff V   half-width of the linear band of a LogLinear axis\n"
           "  --x-base V, --y-base V       logarithm base of a LogLinear axis (default 10)\n"
           "  --x-range MIN:MAX, --y-range MIN:MAX   fixed axis range (default: from the data)\n"
           "  --x-min V, --x-max V, --y-min V, --y-max V   one end of the range; X limits\n"
           "                               may be dates or times as the X column holds them\n"
           "  --time-format PATTERN        read the X column with a strptime-style pattern:\n"
           "                               %Y year, %y two digits (69-99 19xx, 00-68 20xx),\n"
           "                               %m month, %b or %B English month name (any case),\n"
           "                               %d or %e day, %j day of the year, %H hour, %I hour\n"
           "                               1-12 with %p AM/PM, %M minute, %S second (12.5\n"
           "                               too), %z zone (none: UTC), %% a percent sign; e.g.\n"
           "                               %d-%b-%y reads 19-Sep-03, %m/%d/%Y 9/19/2003\n"
           "  --time-zone NAME             label a time axis in local time of an IANA zone\n"
           "                               (Europe/Berlin, America/New_York; default UTC)\n"
           "  --x COL, --y COL[,COL...]    the columns to plot, by header name or number\n"
           "                               (default: the first is X, the others series)\n"
           "  --delimiter comma|semicolon|tab|space   the separator (default: found\n"
           "                               from the content)\n"
           "  --decimal-comma              numbers written 1,5 (found by itself where clear)\n"
           "  --skip N                     pass over N leading lines\n"
           "  --ragged                     read missing cells at the end of short rows as gaps\n" +
           (sub == "render" ? std::string("  --dump-data                  print the data as read (JSON) and draw nothing\n")
                            : std::string()) +
           "  --x-tick V, --y-tick V       a fixed tick step for that axis (default: chosen\n"
           "                               from the range, the size and the labels)\n"
           "  --grid                       light grid lines at the ticks\n"
           "  --smooth                     smooth (antialiased) lines, markers and fills\n" +
           (sub == "render"
                ? std::string("  --scale S                    a PNG of S times the pixels (0.25 to 16), drawn at\n"
                              "                               that density: texts, markers and lines scaled,\n"
                              "                               as a screen of device pixel ratio S shows it\n"
                              "  --dpi D                      the same at D dots per inch (24 to 1536; 96 is\n"
                              "                               --scale 1, 300 for print); kept in the PNG\n")
                : std::string()) +
           "  --tight                      automatic ranges end at the data (default:\n"
           "                               padded so no point sits on the frame)\n"
           "  --x-label TEXT, --y-label TEXT   axis labels\n"
           "  --title TEXT                 chart title\n"
           "  --legend, --no-legend        show or hide the legend\n"
           "  --points                     draw every data point with a marker\n"
           "  --marker-size N              marker size in twips (default 35)\n"
           "  --series N:key=value,...     options of series N (1 = first series):\n"
           "                               colour=#RRGGBB|#RGB|name, marker=0..7, weight=W, tag=T\n"
           "                               (tag -4 draws bars, -2 or -3 lines)\n"
           "  --settings FILE              apply a saved property file first\n" +
           (sub == "render" ? "  --landscape                  print the PDF page in landscape\n"
                              "  --timings                    report on standard error where the time went\n"
                            : "") +
           "  -h, --help                   this text\n" +
           (sub == "view" ? std::string("\n"
                            "in the window: the wheel zooms about the mouse (Ctrl+wheel X only,\n"
                            "Shift+wheel Y only); drag with the left button to zoom to a box, with the\n"
                            "middle button (or Shift and the left) to pan; the arrows pan, + and - zoom,\n"
                            "Backspace (or Alt+Left) goes back to the previous view, Alt+Right forward,\n"
                            "Home resets, Escape drops a box, S switches smooth drawing; click a point\n"
                            "to select it (the status line names its series and values; the point\n"
                            "under the mouse is marked and named too); the scroll bars along the\n"
                            "bottom and the right still zoom (inner bar) and pan (outer bar), the small\n"
                            "button in the corner resets; right-click for the menu: Copy, Print, EMF\n"
                            "and Zoom.\n")
                          : std::string()) +
           "\n"
           "example:\n"
           "  graphctl " + sub + " spectrum.csv " + (sub == "render" ? "-o spectrum.png " : "") +
           "--type line --y-type loglinear \\\n"
           "      --title \"Spectrum\" --legend --series 1:colour=#0000ff,weight=2\n";
}

}  // namespace graphctl
