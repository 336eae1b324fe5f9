// The data series: points, polylines or bars by row tag and chart type,
// gaps at missing values, markers for the points inside the frame, and the
// highlight of the selected point on top.
#include <cmath>
#include <optional>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/FarPositions.h"
#include "plot/GroupPoints.h"
#include "render/LineBatch.h"
#include "render/LineGeometry.h"
#include "render/MarkerBatch.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr double kMissingBelow = -1e30;

enum class SeriesStyle { Points, Lines, Bars };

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

// A row that holds every point of its group: nothing is ever absent, so the
// drawing loop compiled for it has no such tests.
template <class T>
struct WholeRow {
    const T* first;
    std::optional<T> operator()(int32_t j) const { return first[j - 1]; }
};

// What the points of one series are drawn with.
struct SeriesPen {
    SeriesStyle style;
    std::optional<int32_t> colour, weight;
    bool recording;
    std::optional<render::LineBatch>& lines;
    std::optional<render::MarkerBatch>& markers;
};

// The points of one series in order: lines or bars from the previous valid
// point, markers for the points inside the frame.
template <class XRow, class YRow, class MarkerRow, class ColourRow>
void DrawPoints(ControlCore& c, const SeriesPen& pen, int32_t points, const XRow& xRow, const YRow& yRow,
                const MarkerRow& markerRow, const ColourRow& markerColourRow) {
    const Quad rect = c.geo.PlotRect;
    const double left = rect[1], bottom = rect[4];
    const double viewX = c.geo.TransformedView[1], viewY = c.geo.TransformedView[3];
    const double scaleX = c.geo.XAxisScale, scaleY = c.geo.YAxisScale;
    const auto& colour = pen.colour;
    std::optional<render::LineBatch>& lines = pen.lines;
    std::optional<render::MarkerBatch>& markers = pen.markers;

    bool previousValid = false;
    double px = 0, py = 0, y = 0;
    for (int32_t j = 1; j <= points; ++j) {
        const auto xValue = xRow(j);
        if (!xValue) continue;
        if (*xValue < kMissingBelow) break;  // the series ends at its first missing X
        const double x = (*xValue - viewX) * scaleX + left;

        bool valid = false;
        const auto yValue = yRow(j);
        if (yValue && *yValue >= kMissingBelow) {
            y = bottom - (*yValue - viewY) * scaleY;
            valid = std::isfinite(x) && std::isfinite(y);
        }
        if (valid) {
            if (pen.style != SeriesStyle::Points && previousValid && colour) {
                if (pen.style == SeriesStyle::Bars) {
                    c.DeviceRectangle(static_cast<float>(WithinFarLimit(px)),
                                      static_cast<float>(WithinFarLimit((y + py) / 2)),
                                      static_cast<float>(WithinFarLimit(x)), static_cast<float>(bottom), *colour,
                                      *colour);
                } else if (pen.weight) {
                    double x1 = px, y1 = py, x2 = x, y2 = y;
                    if (FitSegmentWithinFarLimit(x1, y1, x2, y2)) {
                        const auto f1 = static_cast<float>(x1), g1 = static_cast<float>(y1);
                        const auto f2 = static_cast<float>(x2), g2 = static_cast<float>(y2);
                        if (lines) lines->Add(f1, g1, f2, g2);
                        else c.DeviceLine(f1, g1, f2, g2, *colour, *pen.weight);
                    }
                }
            }
            // Marker 0 draws nothing; only a recording keeps it, as a record.
            const auto marker = markerRow(j);
            if (marker && (*marker != 0 || pen.recording) &&
                render::RegionCode(static_cast<float>(WithinFarLimit(x)), static_cast<float>(WithinFarLimit(y)),
                                   rect) == 0) {
                const auto own = markerColourRow(j);
                std::optional<int32_t> markerColour = own && *own >= 0 ? own : colour;
                if (markerColour &&
                    !(markers && markers->Add(static_cast<float>(x), static_cast<float>(y), *marker, *markerColour))) {
                    if (lines) lines->Flush();  // the marker lies over the lines up to it
                    if (markers) markers->Flush();
                    c.PlotMarker(static_cast<float>(x), static_cast<float>(y), *marker, *markerColour);
                }
            }
        }
        px = RoundHalfEven(x);
        py = RoundHalfEven(y);
        previousValid = valid;
    }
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
            const SeriesPen pen{style, colour, weight, recording, lines, markers};

            if (xRow.First() && yRow.First() && markerRow.First() && markerColourRow.First())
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
