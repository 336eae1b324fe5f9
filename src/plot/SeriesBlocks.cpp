#include "plot/SeriesBlocks.h"

#include <algorithm>

#include "render/LineBlocksAhead.h"
#include "render/SquareBlocksAhead.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::series {

// A line series whose rows hold every point, on a device: its points mapped
// a block at a time, and each run of segments that lie inside the clipping
// rectangle (between points without markers) handed to the device as they
// lie; a block whose valid points all lie beyond an edge, without markers,
// is passed but for the segment into it. The other points go one by one.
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
    const auto drawRun = [&](const platform::DeviceSegment* run, size_t n) {
        if (n < kRunOfItsOwn)
            for (size_t k = 0; k < n; ++k) lines.AddMapped(run[k]);
        else
            lines.DrawMapped(run, n);
    };
    const auto count = static_cast<size_t>(points);
    const unsigned workers = render::MappingWorkers(count);
    // Joined on the workers, the drawing thread is left fewer lines; in
    // place, joining costs less than the lines of no length it drops.
    const bool join = c.dev.Device->LinesMayBeJoined(lines.Pen());
    render::LineBlocksAhead ahead({block, xs, ys, markers, join}, count, workers);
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
        const bool allInside = mapped.lies == render::BlockLies::Inside;
        const bool intoInside = (before & render::kPointDrawsAsStart) == render::kPointDrawsAsStart;
        if (mapped.lies == render::BlockLies::Beyond && mapped.unmarked) {
            // Only the segment into the block may show (a zoomed view passes most blocks so).
            if (!walk.Point(first, nullptr)) return;
            walk.Passed(xs[at + n - 1], ys[at + n - 1]);
            before = 0;  // not inside
            continue;
        }
        if (allInside && mapped.unmarked && (intoInside || mapped.joined > 0)) {
            // The whole block as it lies, the segment into it included; or
            // that segment, then what the block's own segments were joined into.
            if (mapped.joined == 0) {
                lines.DrawMapped(segments.data(), n);
            } else {
                if (intoInside) lines.AddMapped(segments[0]);
                else if (!walk.Point(first, nullptr)) return;
                drawRun(&segments[1], mapped.joined);
            }
            walk.Passed(xs[at + n - 1], ys[at + n - 1]);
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
            drawRun(&segments[i], end - i);
            walk.Passed(xs[at + end - 1], ys[at + end - 1]);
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
    const unsigned workers = render::MappingWorkers(count);
    // Left out on the workers, repeats cost the drawing thread nothing; in place they would cost it more.
    bool dropRepeats = false;
    if (blockwise && workers > 0) {
        const platform::LogPen outline = render::MarkerOutline(c.dev, *pen.colour);
        dropRepeats = c.dev.Device->RepeatedPolygonsMayBeDropped(&outline, *pen.colour);
    }
    render::SquareBlocksAhead ahead({block, xs, ys, markers, markerColours, dropRepeats}, count, workers);
    for (int32_t first = 1; first <= points; first += static_cast<int32_t>(kBlock)) {
        const auto n = std::min(kBlock, static_cast<size_t>(points - first + 1));
        const size_t at = static_cast<size_t>(first - 1);
        if (blockwise) {
            render::MappedSquareBlock& mapped = ahead.Take(at / kBlock);
            const uint8_t* flags = mapped.flags.data();
            if (mapped.allSquares && mapped.complete) {
                if (mapped.anyDrawn) pen.markers->AddSquares(*pen.colour, flags, mapped.corners.data(), n);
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
