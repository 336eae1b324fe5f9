// The mapping of one block of a long series, on a worker or in place.
#include "render/JoinedLines.h"
#include "render/LineBlocksAhead.h"
#include "render/MarkerPolygons.h"
#include "render/SquareBlocksAhead.h"

namespace DuzezEvivaDiroduv::render {

namespace {

bool NoMarkers(const int32_t* markers, size_t n) {
    int32_t any = 0;
    for (size_t i = 0; i < n; ++i) any |= markers[i];
    return any == 0;
}

// Whether every point has a filled square in the series' own colour.
bool AllSeriesSquares(const int32_t* markers, const int32_t* markerColours, size_t n) {
    bool all = true;
    for (size_t i = 0; i < n; ++i) all &= (markers[i] == kFilledSquare) & (markerColours[i] < 0);
    return all;
}

}  // namespace

void MappedLineBlock::Map(const LineRows& rows, size_t at, size_t n) {
    unmarked = !rows.markers || NoMarkers(rows.markers + at, n);
    joined = 0;
    // A block the view does not show, without markers, needs none of its points mapped.
    if (unmarked && rows.block.BeyondByValues(rows.xs + at, rows.ys + at, n)) {
        lies = BlockLies::Beyond;
        return;
    }
    lies = rows.block.Map(rows.xs + at, rows.ys + at, n, segments.data());
    // A block beyond the frame is passed without flags only when no marker needs its points.
    if (lies == BlockLies::Across || (lies == BlockLies::Beyond && !unmarked))
        rows.block.Classify(rows.xs + at, rows.ys + at, n, segments.data(), flags.data());
    // The segment into the block starts at the point before it, which the taker fills in.
    if (rows.joinColumns && lies == BlockLies::Inside && unmarked && n > 1)
        joined = JoinColumnRuns(&segments[1], n - 1);
}

void MappedSquareBlock::Map(const SquareRows& rows, size_t at, size_t n) {
    complete = anyDrawn = false;
    allSquares = !rows.markers || AllSeriesSquares(rows.markers + at, rows.markerColours + at, n);
    if (!allSquares) return;
    if (rows.block.NoneConsideredByValues(rows.xs + at, rows.ys + at, n)) {
        flags.fill(0);
        complete = true;
        return;
    }
    complete = rows.block.Map(rows.xs + at, rows.ys + at, n, flags.data(), corners.data());
    if (!complete) return;
    uint8_t any = 0;
    for (size_t i = 0; i < n; ++i) any |= flags[i];
    anyDrawn = (any & kSquareDrawn) != 0;
    if (anyDrawn && rows.dropRepeats) DropRepeatedSquares(flags.data(), corners.data(), n);
}

}  // namespace DuzezEvivaDiroduv::render
