// The data series: points, polylines or bars by row tag and chart type,
// gaps at missing values, markers for the points inside the frame, and the
// highlight of the selected point on top.
#include <cmath>
#include <optional>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/FarPositions.h"
#include "plot/GroupPoints.h"
#include "plot/SeriesBlocks.h"
#include "plot/SeriesWalk.h"

namespace DuzezEvivaDiroduv {

namespace {

using series::SeriesPen, series::SeriesStyle, series::WholeRow;

SeriesStyle StyleOf(double tag, int32_t chartType) {
    if (tag == -4 || chartType == Bar) return SeriesStyle::Bars;
    if (tag == -2 || tag == -3 || chartType == Line) return SeriesStyle::Lines;
    return SeriesStyle::Points;
}

template <class T>
std::optional<T> Read(const Array<T>& a, int32_t i) {
    if (!a.Contains(i)) return std::nullopt;
    return a.at(i);
}

// One row of a table over the points 1..n of a group: read straight from
// memory when the row holds all of them, element by element otherwise (an
// element the row lacks reads as absent, and its statement is skipped).
template <class T>
class RowOfPoints {
public:
    RowOfPoints(const Array<T>& table, int32_t row, int32_t n) : table_(table), row_(row) {
        if (n >= 1 && table.Contains(row, 1) && table.Contains(row, n)) first_ = &table.at(row, 1);
    }
    std::optional<T> operator()(int32_t j) const {
        if (first_) return first_[j - 1];
        if (!table_.Contains(row_, j)) return std::nullopt;
        return table_.at(row_, j);
    }
    const T* First() const { return first_; }

private:
    const Array<T>& table_;
    int32_t row_;
    const T* first_ = nullptr;
};

template <class XRow, class YRow, class MarkerRow, class ColourRow>
void DrawPoints(ControlCore& c, const SeriesPen& pen, int32_t points, const XRow& xRow, const YRow& yRow,
                const MarkerRow& markerRow, const ColourRow& markerColourRow) {
    series::SeriesWalk walk(c, pen, xRow, yRow, markerRow, markerColourRow);
    for (int32_t j = 1; j <= points; ++j)
        if (!walk.Point(j)) return;
}

}  // namespace

void ControlCore::DrawSeries() {
    const bool recording = stream.StreamRecording;

    // The group registered last is drawn first, so earlier groups lie on top.
    for (int32_t g = store.GroupCount; g >= 1; --g) {
        if (!store.GroupTable.Contains(g, 2)) continue;
        const int32_t points = PointsOfGroup(store, g);
        const int32_t lastSeries = store.GroupTable.at(g, 2);
        for (int32_t s = store.GroupTable.at(g, 1); s <= lastSeries; ++s) {
            if (!store.YData.Contains(s, 0)) continue;
            const SeriesStyle style = StyleOf(store.YData.at(s, 0), cfg.ChartType);
            const auto colour = Read(store.SeriesColour, s);
            const auto weight = Read(store.SeriesLineWeight, s);

            const RowOfPoints<double> xRow(store.XData, g, points), yRow(store.YData, s, points);
            const RowOfPoints<int32_t> markerRow(store.PointMarkers, s, points);
            const RowOfPoints<int32_t> markerColourRow(store.PointMarkerColours, s, points);
            // While drawing, the lines of a series go to the device in batches.
            std::optional<render::LineBatch> lines;
            if (style == SeriesStyle::Lines && !recording && dev.Device && colour && weight)
                lines.emplace(dev, *colour, *weight);
            // So do the polygon markers of a series of points alone.
            std::optional<render::MarkerBatch> markers;
            if (style == SeriesStyle::Points && !recording && dev.Device) markers.emplace(dev, cfg.MarkerSize);
            // And those of a line series in its own colour, where the device
            // draws them and the lines in any order alike: the markers then
            // need not wait for the lines up to them.
            if (lines) {
                const platform::LogPen outline = render::MarkerOutline(dev, *colour);
                if (dev.Device->DrawsInAnyOrder(lines->Pen(), &outline, *colour))
                    markers.emplace(dev, cfg.MarkerSize, *colour);
            }
            const SeriesPen pen{style, colour, weight, recording, lines, markers};

            const bool whole = xRow.First() && yRow.First() && markerRow.First() && markerColourRow.First();
            if (whole && lines)
                series::DrawLineBlocks(*this, pen, points, xRow.First(), yRow.First(), markerRow.First(),
                               markerColourRow.First());
            else if (whole && markers)
                series::DrawSquareBlocks(*this, pen, points, xRow.First(), yRow.First(), markerRow.First(),
                                 markerColourRow.First());
            else if (whole)
                DrawPoints(*this, pen, points, WholeRow<double>{xRow.First()}, WholeRow<double>{yRow.First()},
                           WholeRow<int32_t>{markerRow.First()}, WholeRow<int32_t>{markerColourRow.First()});
            else
                DrawPoints(*this, pen, points, xRow, yRow, markerRow, markerColourRow);
            if (lines) lines->Flush();
            if (markers) markers->Flush();
        }
    }
}

void ControlCore::DrawSelectionHighlight() {
    if (!sel.PointIsSelected) return;
    const int32_t g = sel.SelectedPoint[0], k = sel.SelectedPoint[1], j = sel.SelectedPoint[2];
    const double x = (store.XData.at(g, j) - geo.TransformedView[1]) * geo.XAxisScale + geo.PlotRect[1];
    const double y = geo.PlotRect[4] -
                     (store.YData.at(store.GroupTable.at(g, 1) + k - 1, j) - geo.TransformedView[3]) *
                         geo.YAxisScale;
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    sel.SelectedPointPos = {ToLong(WithinFarLimit(x)), ToLong(WithinFarLimit(y))};
    SetTargetDrawMode(platform::Rop::NotXorPen);
    ApplyHighlightSquare();
    SetTargetDrawMode(platform::Rop::CopyPen);
}

}  // namespace DuzezEvivaDiroduv
