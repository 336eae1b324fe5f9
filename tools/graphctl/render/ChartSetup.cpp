#include "ChartSetup.h"

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"

namespace graphctl {

using namespace DuzezEvivaDiroduv;

ChartData LoadChartData(const RenderOptions& options) {
    return options.dataPath ? ReadChartFile(*options.dataPath) : ExampleData();
}

namespace {

void ApplyAxis(GraphControl& c, const AxisOptions& a, bool isX) {
    if (a.type) isX ? c.XAxisType(*a.type) : c.YAxisType(*a.type);
    if (a.cutoff) isX ? c.XAxisCutoff(*a.cutoff) : c.YAxisCutoff(*a.cutoff);
    if (a.base) isX ? c.XBaseLog(*a.base) : c.YBaseLog(*a.base);
    if (a.tick) isX ? c.XTickInterval(*a.tick) : c.YTickInterval(*a.tick);
    if (a.label) isX ? c.XAxisLabel(*a.label) : c.YAxisLabel(*a.label);
    if (a.min) isX ? c.XAxisMin(*a.min) : c.YAxisMin(*a.min);
    if (a.max) isX ? c.XAxisMax(*a.max) : c.YAxisMax(*a.max);
}

struct SeriesPlace {
    int32_t group, series;  // group, series number within it
    std::string name;
};

// Where each series of the registered data lies, in series order.
std::vector<SeriesPlace> SeriesPlaces(const GraphControl& c, const ChartData& data) {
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

void SetUpChart(GraphControl& c, const ChartData& data, const RenderOptions& o) {
    if (o.settings) {
        platform::PropertyTextFile bag = platform::PropertyTextFile::Load(*o.settings);
        c.UserControl_ReadProperties(bag);
    }
    if (o.chartType) c.ChartType(*o.chartType);
    if (o.title) c.Title(*o.title);
    if (o.legend) c.DisplayLegend(*o.legend);
    if (o.points) c.PlotPoints(*o.points);
    if (o.markerSize) c.MarkerSize(*o.markerSize);
    ApplyAxis(c, o.x, true);
    ApplyAxis(c, o.y, false);

    std::vector<double> tags;
    for (const auto& [n, style] : o.series) {
        if (!style.tag) continue;
        if (tags.size() < static_cast<size_t>(n)) tags.resize(n, 0.0);
        tags[n - 1] = *style.tag;
    }
    // A table's values go over as doubles, viewed where they were read into.
    if (data.regData) c.RegisterData(*data.regData);
    else c.RegisterData(RegDataRows(data, tags));

    std::vector<SeriesPlace> places = SeriesPlaces(c, data);
    const bool pointChart = c.ChartType() == ChartTypes::Point;
    for (const auto& [n, style] : o.series)
        if (static_cast<size_t>(n) > places.size())
            throw UsageError("--series " + std::to_string(n) + ": the data has " +
                             std::to_string(places.size()) + " series");
    for (size_t i = 0; i < places.size(); ++i) {
        auto it = o.series.find(static_cast<int32_t>(i + 1));
        SeriesStyle style = it == o.series.end() ? SeriesStyle{} : it->second;
        int32_t colour = style.colour.value_or(-1);
        int32_t weight = style.weight.value_or(c.store.SeriesLineWeight.at(static_cast<int32_t>(i + 1)));
        // A point chart shows nothing but markers, so every series gets one unless told otherwise.
        int32_t marker = style.marker.value_or(pointChart ? static_cast<int32_t>(i % 7) + 1 : 0);
        c.SetSeriesOptions(places[i].group, places[i].series, colour, places[i].name, marker, -1, weight);
    }
}

}  // namespace graphctl
