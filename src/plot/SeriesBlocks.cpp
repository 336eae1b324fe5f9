#include "plot/SeriesBlocks.h"

#include <algorithm>

#include "render/LineBlocksAhead.h"
#include "render/MarkerPolygons.h"
#include "render/SquareBlocksAhead.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::series {

namespace {

bool NoMarkers(const int32_t* markers, size_t n) {
    int32_t any = 0;
    for (size_t i = 0; i < n; ++i) any |= markers[i];
    return any == 0;
}

// Whether every point of the block has a filled square in the series' own colour.
bool AllSeriesSquares(const int32_t* markers, const int32_t* markerColours, size_t n) {
    bool all = true;
    for (size_t i = 0; i < n; ++i) all &= (markers[i] == render::kFilledSquare) & (markerColours[i] < 0);
    return all;
}

}  // namespace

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
    constexpr size_t kBlock = render::kBlockPoints;
    // Runs shorter than this join the batch; longer ones go to the device where they lie.
    constexpr size_t kRunOfItsOwn = 64;
    const auto count = static_cast<size_t>(points);
    render::LineBlocksAhead ahead(block, xs, ys, count, render::MappingWorkers(count));
    platform::DevicePoint carried{};  // the start of the point before the block
    uint8_t before = 0;               // the flags of the point before the block
    for (int32_t first = 1; first <= points; first += static_cast<int32_t>(kBlock)) {
        const auto n = std::min(kBlock, static_cast<size_t>(points - first + 1));
        const size_t at = static_cast<size_t>(first - 1);
        render::MappedLineBlock& mapped = ahead.Take(at / kBlock);
        auto& segments = mapped.segments;
        auto& flags = mapped.flags;
        segments[0].from = carried;
        carried = segments[n].from;
        const bool allInside = mapped.allInside;
        if (allInside && NoMarkers(markers + at, n) &&
            (before & render::kPointDrawsAsStart) == render::kPointDrawsAsStart) {
            // The whole block, the segment into it included, as it lies.
            lines.DrawMapped(segments.data(), n);
            walk.PassedValid(xs[at + n - 1], ys[at + n - 1]);
            before = render::kPointInsideBothWays;
            continue;
        }
        if (allInside) std::fill_n(flags.begin(), n, render::kPointInsideBothWays);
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
    }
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
    constexpr size_t kBlock = render::kBlockPoints;
    const bool blockwise = block.Usable() && pen.colour;
    const auto count = blockwise ? static_cast<size_t>(points) : 0;
    render::SquareBlocksAhead ahead(block, xs, ys, count, render::MappingWorkers(count));
    for (int32_t first = 1; first <= points; first += static_cast<int32_t>(kBlock)) {
        const auto n = std::min(kBlock, static_cast<size_t>(points - first + 1));
        const size_t at = static_cast<size_t>(first - 1);
        if (blockwise && AllSeriesSquares(markers + at, markerColours + at, n)) {
            render::MappedSquareBlock& mapped = ahead.Take(at / kBlock);
            const uint8_t* flags = mapped.flags.data();
            if (mapped.complete) {
                pen.markers->AddSquares(*pen.colour, flags, mapped.corners.data(), n);
                // The vertex scratch keeps the corners of the last square handed on.
                size_t end = n;
                while (end > 0 && !(flags[end - 1] & render::kSquareConsidered)) --end;
                if (end > 0)
                    pen.markers->LastSquareAt(static_cast<float>(walk.Placement().X(xs[at + end - 1])),
                                              static_cast<float>(walk.Placement().Y(ys[at + end - 1])));
                continue;
            }
        }
        for (size_t i = 0; i < n; ++i)
            if (!walk.Point(first + static_cast<int32_t>(i))) return;
    }
}

}  // namespace DuzezEvivaDiroduv::series
