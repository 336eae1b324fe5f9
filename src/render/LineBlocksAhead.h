// The blocks of a long line series mapped ahead of the drawing (BlocksAhead).
#pragma once

#include <array>

#include "render/BlocksAhead.h"
#include "render/LinePointBlock.h"

namespace DuzezEvivaDiroduv::render {

// One block mapped as LinePointBlock maps it: point i's end in
// segments[i].to, its start in segments[i + 1].from (segments[0].from is
// left to the taker: the start of the point before the block), the flags
// where not every point lies inside, and whether every one does.
struct MappedLineBlock {
    std::array<platform::DeviceSegment, kBlockPoints + 1> segments;
    std::array<uint8_t, kBlockPoints> flags;
    bool allInside = false;

    void Map(const LinePointBlock& block, const double* xs, const double* ys, size_t n) {
        allInside = block.MapAllInside(xs, ys, n, segments.data());
        if (!allInside) block.Classify(xs, ys, n, segments.data(), flags.data());
    }
};

using LineBlocksAhead = MappedAhead<MappedLineBlock, LinePointBlock>;

}  // namespace DuzezEvivaDiroduv::render
