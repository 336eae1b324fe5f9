// One series' points drawn in order, as DrawSeries draws them: the line or
// bar from the previous valid point, the marker where the point lies inside
// the frame, the batches of the series taking what they can. The block-wise
// drawings (SeriesBlocks.h) go through it for every point they do not take.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/FarPositions.h"
#include "render/LineBatch.h"
#include "render/LineGeometry.h"
#include "render/LinePointBlock.h"
#include "render/MarkerBatch.h"

namespace DuzezEvivaDiroduv::series {

enum class SeriesStyle { Points, Lines, Bars };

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
        const bool valid = TakeY(x, yRow_(j));
        if (valid) {
            if (pen_.style != SeriesStyle::Points && previousValid_ && pen_.colour) Segment(x, mapped);
            Marker(j, x);
        }
        StandAt(x, valid);
        return true;
    }

    // What the points up to one with these values leave when the device
    // took what they draw as a block (or they drew nothing): the walk then
    // stands at that point, valid or not, as Point leaves it.
    void Passed(double xValue, double yValue) {
        const double x = place_.X(xValue);
        StandAt(x, TakeY(x, yValue));
    }

private:
    static render::SeriesPlacement PlacementOf(const ControlCore& c) {
        return {c.geo.TransformedView[1], c.geo.TransformedView[3], c.geo.XAxisScale, c.geo.YAxisScale,
                c.geo.PlotRect[1],        c.geo.PlotRect[4]};
    }

    // The point's drawing position down into y_, where it has a Y value;
    // whether the point is valid (a Y value and a finite position).
    bool TakeY(double x, std::optional<double> yValue) {
        if (!yValue || *yValue < render::kMissingBelow) return false;
        y_ = place_.Y(*yValue);
        return std::isfinite(x) && std::isfinite(y_);
    }
    void StandAt(double x, bool valid) {
        px_ = RoundHalfEven(x);
        py_ = RoundHalfEven(y_);
        previousValid_ = valid;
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

}  // namespace DuzezEvivaDiroduv::series
