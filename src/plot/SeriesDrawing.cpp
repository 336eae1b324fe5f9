// The data series: points, polylines or bars by row tag and chart type,
// gaps at missing values, markers for the points inside the frame, and the
// highlight of the selected point on top.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/FarPositions.h"
#include "plot/GroupPoints.h"
#include "render/LineBatch.h"
#include "render/LineGeometry.h"
#include "render/LinePointBlock.h"
#include "render/MarkerBatch.h"
#include "render/MarkerPolygons.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv {

namespace {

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
class SeriesWalk {
public:
    SeriesWalk(ControlCore& c, const SeriesPen& pen, const XRow& xRow, const YRow& yRow, const MarkerRow& markerRow,
               const ColourRow& markerColourRow)
        : c_(c), pen_(pen), rect_(c.geo.PlotRect), place_(PlacementOf(c)), xRow_(xRow), yRow_(yRow),
          markerRow_(markerRow), markerColourRow_(markerColourRow) {}

    const render::SeriesPlacement& Placement() const { return place_; }

    // Point j; false at the end of the series (its first missing X).
    // `mapped`, where given, is the segment to the point already clipped
    // and mapped as the line batch would (LinePointBlock).
    bool Point(int32_t j, const platform::DeviceSegment* mapped = nullptr) {
        const auto xValue = xRow_(j);
        if (!xValue) return true;
        if (*xValue < render::kMissingBelow) return false;
        const double x = place_.X(*xValue);

        bool valid = false;
        const auto yValue = yRow_(j);
        if (yValue && *yValue >= render::kMissingBelow) {
            y_ = place_.Y(*yValue);
            valid = std::isfinite(x) && std::isfinite(y_);
        }
        if (valid) {
            if (pen_.style != SeriesStyle::Points && previousValid_ && pen_.colour) Segment(x, mapped);
            Marker(j, x);
        }
        px_ = RoundHalfEven(x);
        py_ = RoundHalfEven(y_);
        previousValid_ = valid;
        return true;
    }

    // What the points up to j leave when their segments went to the device
    // as a block: j valid, its drawing position from its values.
    void PassedValid(double xValue, double yValue) {
        y_ = place_.Y(yValue);
        px_ = RoundHalfEven(place_.X(xValue));
        py_ = RoundHalfEven(y_);
        previousValid_ = true;
    }

private:
    static render::SeriesPlacement PlacementOf(const ControlCore& c) {
        return {c.geo.TransformedView[1], c.geo.TransformedView[3], c.geo.XAxisScale, c.geo.YAxisScale,
                c.geo.PlotRect[1],        c.geo.PlotRect[4]};
    }

    // The line or bar from the previous point to (x, y_).
    void Segment(double x, const platform::DeviceSegment* mapped) {
        const int32_t colour = *pen_.colour;
        std::optional<render::LineBatch>& lines = pen_.lines;
        if (pen_.style == SeriesStyle::Bars) {
            c_.DeviceRectangle(static_cast<float>(WithinFarLimit(px_)), static_cast<float>(WithinFarLimit((y_ + py_) / 2)),
                               static_cast<float>(WithinFarLimit(x)), static_cast<float>(place_.bottom), colour,
                               colour);
            return;
        }
        if (!pen_.weight) return;
        if (mapped) return lines->AddMapped(*mapped);
        double x1 = px_, y1 = py_, x2 = x, y2 = y_;
        if (!FitSegmentWithinFarLimit(x1, y1, x2, y2)) return;
        const auto f1 = static_cast<float>(x1), g1 = static_cast<float>(y1);
        const auto f2 = static_cast<float>(x2), g2 = static_cast<float>(y2);
        if (lines) lines->Add(f1, g1, f2, g2);
        else c_.DeviceLine(f1, g1, f2, g2, colour, *pen_.weight);
    }

    // Marker 0 draws nothing; only a recording keeps it, as a record.
    void Marker(int32_t j, double x) {
        const auto marker = markerRow_(j);
        if (!marker || (*marker == 0 && !pen_.recording) ||
            render::RegionCode(static_cast<float>(WithinFarLimit(x)), static_cast<float>(WithinFarLimit(y_)),
                               rect_) != 0)
            return;
        const auto own = markerColourRow_(j);
        const std::optional<int32_t> markerColour = own && *own >= 0 ? own : pen_.colour;
        if (!markerColour) return;
        std::optional<render::MarkerBatch>& markers = pen_.markers;
        if (markers && markers->Add(static_cast<float>(x), static_cast<float>(y_), *marker, *markerColour)) return;
        if (pen_.lines) pen_.lines->Flush();  // the marker lies over the lines up to it
        if (markers) markers->Flush();
        c_.PlotMarker(static_cast<float>(x), static_cast<float>(y_), *marker, *markerColour);
    }

    ControlCore& c_;
    const SeriesPen& pen_;
    const Quad rect_;
    const render::SeriesPlacement place_;
    const XRow& xRow_;
    const YRow& yRow_;
    const MarkerRow& markerRow_;
    const ColourRow& markerColourRow_;
    bool previousValid_ = false;
    double px_ = 0, py_ = 0, y_ = 0;
};

template <class XRow, class YRow, class MarkerRow, class ColourRow>
void DrawPoints(ControlCore& c, const SeriesPen& pen, int32_t points, const XRow& xRow, const YRow& yRow,
                const MarkerRow& markerRow, const ColourRow& markerColourRow) {
    SeriesWalk walk(c, pen, xRow, yRow, markerRow, markerColourRow);
    for (int32_t j = 1; j <= points; ++j)
        if (!walk.Point(j)) return;
}

bool NoMarkers(const int32_t* markers, size_t n) {
    int32_t any = 0;
    for (size_t i = 0; i < n; ++i) any |= markers[i];
    return any == 0;
}

// A line series whose rows hold every point, on a device: its points mapped
// a block at a time, and each run of segments that lie inside the clipping
// rectangle (between points without markers) handed to the device as they
// lie. The other points go one by one.
void DrawLineBlocks(ControlCore& c, const SeriesPen& pen, int32_t points, const double* xs, const double* ys,
                    const int32_t* markers, const int32_t* markerColours) {
    const WholeRow<double> xRow{xs}, yRow{ys};
    const WholeRow<int32_t> markerRow{markers}, markerColourRow{markerColours};
    SeriesWalk walk(c, pen, xRow, yRow, markerRow, markerColourRow);
    const render::LinePointBlock block(walk.Placement(), render::DeviceTransformOf(c.dev), c.dev.ClipRect);
    if (!block.Usable()) {
        for (int32_t j = 1; j <= points; ++j)
            if (!walk.Point(j)) return;
        return;
    }
    render::LineBatch& lines = *pen.lines;
    constexpr size_t kBlock = 1024;
    // Runs shorter than this join the batch; longer ones go to the device where they lie.
    constexpr size_t kRunOfItsOwn = 64;
    std::array<platform::DeviceSegment, kBlock + 1> segments;
    std::array<uint8_t, kBlock> flags;
    uint8_t before = 0;  // the flags of the point before the block
    for (int32_t first = 1; first <= points; first += static_cast<int32_t>(kBlock)) {
        const auto n = std::min(kBlock, static_cast<size_t>(points - first + 1));
        const size_t at = static_cast<size_t>(first - 1);
        segments[0].from = segments[kBlock].from;
        const bool allInside = block.MapAllInside(xs + at, ys + at, n, segments.data());
        if (allInside && NoMarkers(markers + at, n) &&
            (before & render::kPointDrawsAsStart) == render::kPointDrawsAsStart) {
            // The whole block, the segment into it included, as it lies.
            lines.DrawMapped(segments.data(), n);
            walk.PassedValid(xs[at + n - 1], ys[at + n - 1]);
            before = render::kPointInsideBothWays;
            segments[kBlock].from = segments[n].from;
            continue;
        }
        if (allInside) std::fill_n(flags.begin(), n, render::kPointInsideBothWays);
        else block.Classify(xs + at, ys + at, n, segments.data(), flags.data());
        // The segment into point i lies inside when both its ends do.
        const auto inside = [&](size_t i) {
            return ((i == 0 ? before : flags[i - 1]) & render::kPointDrawsAsStart) == render::kPointDrawsAsStart &&
                   (flags[i] & render::kPointDrawsAsEnd) == render::kPointDrawsAsEnd;
        };
        for (size_t i = 0; i < n;) {
            size_t end = i;
            while (end < n && markers[at + end] == 0 && inside(end)) ++end;
            if (end == i) {
                if (!walk.Point(first + static_cast<int32_t>(i), inside(i) ? &segments[i] : nullptr)) return;
                ++i;
                continue;
            }
            if (end - i < kRunOfItsOwn)
                for (size_t k = i; k < end; ++k) lines.AddMapped(segments[k]);
            else
                lines.DrawMapped(&segments[i], end - i);
            walk.PassedValid(xs[at + end - 1], ys[at + end - 1]);
            i = end;
        }
        before = flags[n - 1];
        segments[kBlock].from = segments[n].from;
    }
}

// Whether every point of the block has a filled square in the series' own colour.
bool AllSeriesSquares(const int32_t* markers, const int32_t* markerColours, size_t n) {
    bool all = true;
    for (size_t i = 0; i < n; ++i) all &= (markers[i] == render::kFilledSquare) & (markerColours[i] < 0);
    return all;
}

// A point series whose rows hold every point, on a device: blocks whose
// markers are all filled squares in the series' colour are worked out a
// block at a time and go to the marker batch as mapped corners; any other
// block goes point by point.
void DrawSquareBlocks(ControlCore& c, const SeriesPen& pen, int32_t points, const double* xs, const double* ys,
                      const int32_t* markers, const int32_t* markerColours) {
    const WholeRow<double> xRow{xs}, yRow{ys};
    const WholeRow<int32_t> markerRow{markers}, markerColourRow{markerColours};
    SeriesWalk walk(c, pen, xRow, yRow, markerRow, markerColourRow);
    const render::SquarePointBlock block(walk.Placement(), render::DeviceTransformOf(c.dev), c.geo.PlotRect,
                                         c.dev.ClipRect, c.cfg.MarkerSize);
    constexpr size_t kBlock = 1024;
    std::array<uint8_t, kBlock> flags;
    std::array<platform::DevicePoint, 2 * kBlock> corners;
    for (int32_t first = 1; first <= points; first += static_cast<int32_t>(kBlock)) {
        const auto n = std::min(kBlock, static_cast<size_t>(points - first + 1));
        const size_t at = static_cast<size_t>(first - 1);
        if (block.Usable() && pen.colour && AllSeriesSquares(markers + at, markerColours + at, n) &&
            block.Map(xs + at, ys + at, n, flags.data(), corners.data())) {
            pen.markers->AddSquares(*pen.colour, flags.data(), corners.data(), n);
            // The vertex scratch keeps the corners of the last square handed on.
            size_t end = n;
            while (end > 0 && !(flags[end - 1] & render::kSquareConsidered)) --end;
            if (end > 0)
                pen.markers->LastSquareAt(static_cast<float>(walk.Placement().X(xs[at + end - 1])),
                                          static_cast<float>(walk.Placement().Y(ys[at + end - 1])));
            continue;
        }
        for (size_t i = 0; i < n; ++i)
            if (!walk.Point(first + static_cast<int32_t>(i))) return;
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
            // And those of a line series in its own colour, where the device
            // draws them and the lines in any order alike: the markers then
            // need not wait for the lines up to them.
            if (lines) {
                platform::LogPen outline = dev.PenSpec;
                outline.colour = *colour;
                if (dev.Device->DrawsInAnyOrder(lines->Pen(), &outline, *colour))
                    markers.emplace(dev, cfg.MarkerSize, *colour);
            }
            const SeriesPen pen{style, colour, weight, recording, lines, markers};

            const bool whole = xRow.First() && yRow.First() && markerRow.First() && markerColourRow.First();
            if (whole && lines)
                DrawLineBlocks(*this, pen, points, xRow.First(), yRow.First(), markerRow.First(),
                               markerColourRow.First());
            else if (whole && markers)
                DrawSquareBlocks(*this, pen, points, xRow.First(), yRow.First(), markerRow.First(),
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
