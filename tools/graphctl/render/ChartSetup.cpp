#include "ChartSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <algorithm>
#include <cmath>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "SeriesDefaults.h"

namespace graphctl {

using namespace DuzezEvivaDiroduv;

ChartData LoadChartData(const RenderOptions& options) {
    return options.dataPath ? ReadChartFile(*options.dataPath, options.table) : ExampleData();
}

namespace {

void ApplyAxis(ControlCore& c, const AxisOptions& a, bool isX) {
    if (a.type) isX ? c.XAxisType(*a.type) : c.YAxisType(*a.type);
    if (a.cutoff) isX ? c.XAxisCutoff(*a.cutoff) : c.YAxisCutoff(*a.cutoff);
    if (a.base) isX ? c.XBaseLog(*a.base) : c.YBaseLog(*a.base);
    if (a.tick) {
        isX ? c.XTickInterval(*a.tick) : c.YTickInterval(*a.tick);
        isX ? c.XTickFixed(true) : c.YTickFixed(true);
    }
    if (a.label) isX ? c.XAxisLabel(*a.label) : c.YAxisLabel(*a.label);
    // Doubles: a date keeps its seconds (a Single would round it to minutes).
    if (a.min) isX ? c.XAxisMinExact(*a.min) : c.YAxisMinExact(*a.min);
    if (a.max) isX ? c.XAxisMaxExact(*a.max) : c.YAxisMaxExact(*a.max);
}

struct SeriesPlace {
    int32_t group, series;  // group, series number within it
    std::string name;
};

// Where each series of the registered data lies, in series order.
std::vector<SeriesPlace> SeriesPlaces(const ControlCore& c, const ChartData& data) {
    std::vector<SeriesPlace> places;
    for (int32_t g = 1; g <= c.store.GroupCount; ++g) {
        int32_t first = c.store.GroupTable.at(g, 1), last = c.store.GroupTable.at(g, 2);
        for (int32_t s = first; s <= last; ++s) places.push_back({g, s - first + 1, ""});
    }
    size_t k = 0;
    for (const DataGroup& dg : data.groups)
        for (const std::string& name : dg.seriesNames)
            if (k < places.size()) places[k++].name = name;
    return places;
}

}  // namespace

const char* const kRegDataLayout =
    "a JSON data file is the RegisterData array, a list of rows whose first cell is the row's tag: "
    "the first row holds the X values (tag 0), every row after it one series' Y values (tag 0, or -2 "
    "for lines, -4 for bars), and a row tagged 1 starts a new group with its own X values; "
    "e.g. [[0, 1, 2, 3], [0, 10, 20, 15], [0, 5, 8, null]] (null is a gap)";

namespace {

// A DataNull no cell of the table comes near.
float GapValue(const ChartData& data, float preferred) {
    const auto eachValue = [&](auto&& take) {
        for (const DataGroup& g : data.groups)
            for (const auto& series : g.y)
                for (double v : series)
                    if (v > kMissingCell) take(v);
    };
    return qt::FreeGapValue(eachValue, preferred);
}

}  // namespace

std::string DataAsJson(const ChartData& data) {
    auto number = [](double v) { return QString::number(v, 'g', 17).toStdString(); };
    auto text = [](const std::string& s) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{QString::fromStdString(s)}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1)
            .toStdString();
    };
    std::string out = "{\"DataNull\": " + number(GapValue(data, -999)) + ", ";
    // Only a table whose X column held dates or times says so.
    if (data.xIsTime) out += std::string("\"xTime\": \"") + (data.xTimeOfDayOnly ? "times of day" : "dates") + "\", ";
    out += "\"groups\": [";
    for (size_t g = 0; g < data.groups.size(); ++g) {
        const DataGroup& group = data.groups[g];
        out += std::string(g ? ",\n  " : "\n  ") + "{\"x\": [";
        for (size_t j = 0; j < group.x.size(); ++j) out += (j ? ", " : "") + number(group.x[j]);
        out += "], \"series\": [";
        for (size_t s = 0; s < group.y.size(); ++s) {
            out += std::string(s ? ", " : "") + "{\"name\": " + text(group.seriesNames[s]) + ", \"y\": [";
            for (size_t j = 0; j < group.y[s].size(); ++j)
                out += (j ? ", " : "") + (group.y[s][j] > kMissingCell ? number(group.y[s][j]) : std::string("null"));
            out += "]}";
        }
        out += "]}";
    }
    return out + "\n]}\n";
}

void SetUpChart(ControlCore& c, const ChartData& data, const RenderOptions& o) {
    if (o.settings) {
        platform::PropertyTextFile bag = platform::PropertyTextFile::Load(*o.settings);
        c.UserControl_ReadProperties(bag);
    }
    if (data.stream) {
        // A recorded chart is drawn as it was recorded; the chart options do not apply.
        if (data.stream->stream.Type() == VarType::Array) c.ovl.RecordedChart = data.stream->stream.Array();
        c.ovl.RecordedCount = data.stream->count;
        return;
    }
    // Axes that read well on any data: the control chooses the ticks and pads
    // the ranges taken from the data, unless told otherwise.
    c.AutoTicks(true);
    c.AutoRangePadding(!o.tight);
    c.GridLines(o.grid);
    c.Antialiasing(o.smooth);
    if (o.chartType) c.ChartType(*o.chartType);
    if (o.title) c.Title(*o.title);
    if (o.legend) c.DisplayLegend(*o.legend);
    if (o.points) c.PlotPoints(*o.points);
    if (o.markerSize) c.MarkerSize(*o.markerSize);
    // A column of times puts X on a Time axis, before its limits are set.
    if (data.xIsTime && !o.x.type) c.XAxisType(AxisTypes::Time);
    ApplyAxis(c, o.x, true);
    ApplyAxis(c, o.y, false);
    if (o.timeZone) {
        try {
            c.TimeZone(*o.timeZone);
        } catch (const RuntimeError& e) {
            throw UsageError("--time-zone: " + e.Description());
        }
    }

    std::vector<double> tags;
    for (const auto& [n, style] : o.series) {
        if (!style.tag) continue;
        if (tags.size() < static_cast<size_t>(n)) tags.resize(n, 0.0);
        tags[n - 1] = *style.tag;
    }
    if (!data.regData) c.DataNull(GapValue(data, c.DataNull()));
    // A table's values go over as doubles, viewed where they were read into.
    if (data.regData) c.RegisterData(*data.regData);
    else c.RegisterData(RegDataRows(data, tags));
    if (c.store.SeriesCount == 0)
        throw DataError(std::string(data.regData ? "the JSON data" : "the data") +
                        " holds no series: " + kRegDataLayout);

    std::vector<SeriesPlace> places = SeriesPlaces(c, data);
    // Every series shows its points with a marker in a point chart, and in a
    // line chart when asked to.
    const bool markers = c.ChartType() == ChartTypes::Point || c.PlotPoints();
    for (const auto& [n, style] : o.series)
        if (static_cast<size_t>(n) > places.size())
            throw UsageError("--series " + std::to_string(n) + ": the data has " +
                             std::to_string(places.size()) + " series");
    for (size_t i = 0; i < places.size(); ++i) {
        auto it = o.series.find(static_cast<int32_t>(i + 1));
        SeriesStyle style = it == o.series.end() ? SeriesStyle{} : it->second;
        int32_t colour = style.colour.value_or(qt::SeriesColour(i));
        int32_t weight = style.weight.value_or(c.store.SeriesLineWeight.at(static_cast<int32_t>(i + 1)));
        int32_t marker = style.marker.value_or(markers ? static_cast<int32_t>(i % 7) + 1 : 0);
        c.SetSeriesOptions(places[i].group, places[i].series, colour, places[i].name, marker, -1, weight);
    }
}

}  // namespace graphctl
