// The filled-square markers of a point series worked out a block at a time,
// with the very arithmetic the series loop, PlotMarker's corners and the
// marker batch apply to each: the drawing position turned Single, the test
// against the plot rectangle, the corners a marker size either side turned
// Single, the extent test against the clipping rectangle and the mapping of
// two opposite corners, rounded halves to even.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/ControlCore.h"
#include "render/LineGeometry.h"
#include "render/LinePointBlock.h"

namespace DuzezEvivaDiroduv::render {

enum SquareFlag : uint8_t {
    kSquareConsidered = 1,  // valid and inside the plot rectangle: the series loop hands it on
    kSquareDrawn = 2,       // its box meets the clipping rectangle
};

class SquarePointBlock {
public:
    SquarePointBlock(const SeriesPlacement& placement, const DeviceTransform& mapping, const Quad& plotRect,
                     const Quad& clip, double markerSize, LinePointBlock::Lanes lanes = LinePointBlock::Lanes::Widest);

    // False where the rectangles or the marker size reach so far that a
    // corner could lie beyond the far limit or a device coordinate: the
    // series loop then takes every marker itself.
    bool Usable() const { return usable_; }

    // Points 0..n-1: flags[i], and for a drawn square the device points of
    // its first and third corner in corners[2 i] and corners[2 i + 1].
    // False when a point ends the series (its X is missing); what was
    // written is then incomplete.
    bool Map(const double* xs, const double* ys, size_t n, uint8_t* flags, platform::DevicePoint* corners) const;

    // Whether, told from the values alone, every point is valid, none ends
    // the series, and every position lies beyond one edge of the plot
    // rectangle: Map would flag none and answer true.
    bool NoneConsideredByValues(const double* xs, const double* ys, size_t n) const;

private:
    template <bool kTurned>
    bool MapAs(const double* xs, const double* ys, size_t n, uint8_t* flags, platform::DevicePoint* corners) const;

    SeriesPlacement placement_;
    DeviceTransform mapping_;
    Quad rect_, clip_;
    double size_;
    LinePointBlock::Lanes lanes_;
    bool usable_ = false;
};

}  // namespace DuzezEvivaDiroduv::render
