// The blocks of a long line series mapped ahead of the drawing (BlocksAhead).
#pragma once

#include <array>

#include "render/BlocksAhead.h"
#include "render/LinePointBlock.h"

namespace DuzezEvivaDiroduv::render {

// What the blocks of a line series are mapped from: its rows of points,
// the markers on them (none when not given) and whether the device lets
// the lines of a block be joined (LinesMayBeJoined).
struct LineRows {
    const LinePointBlock& block;
    const double* xs;
    const double* ys;
    const int32_t* markers = nullptr;
    bool joinColumns = false;
};

// One block mapped as LinePointBlock maps it: point i's end in
// segments[i].to, its start in segments[i + 1].from (segments[0].from is
// left to the taker: the start of the point before the block), where its
// points lie, the flags unless they all lie inside, or beyond an edge
// without markers, and whether none has a marker.
//
// Where the lines may be joined and the block is all inside without
// markers, segments[1 .. joined] instead cover what the segments into
// points 1 .. n-1 do (JoinColumnRuns), `joined` being their number; it is
// 0 where the segments are as mapped.
struct MappedLineBlock {
    std::array<platform::DeviceSegment, kBlockPoints + 1> segments;
    std::array<uint8_t, kBlockPoints> flags;
    BlockLies lies = BlockLies::Across;
    bool unmarked = false;
    size_t joined = 0;

    void Map(const LineRows& rows, size_t at, size_t n);
};

using LineBlocksAhead = MappedAhead<MappedLineBlock, LineRows>;

}  // namespace DuzezEvivaDiroduv::render
