// The blocks of a long point series' filled squares mapped ahead of the
// drawing (BlocksAhead).
#pragma once

#include <array>

#include "render/BlocksAhead.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::render {

// What the squares of a point series are mapped from: its rows of points,
// its markers and their colours (every point a square in the series'
// colour when not given) and whether the device lets repeated squares be
// left out (RepeatedPolygonsMayBeDropped).
struct SquareRows {
    const SquarePointBlock& block;
    const double* xs;
    const double* ys;
    const int32_t* markers = nullptr;
    const int32_t* markerColours = nullptr;
    bool dropRepeats = false;
};

// One block mapped as SquarePointBlock::Map maps it, with its answer, for
// a block whose markers are all filled squares in the series' colour; a
// block with any other marker (`allSquares` false) is not mapped. Where
// repeats may be dropped, only the last of equal squares is flagged drawn.
// `anyDrawn` tells whether any square is (a zoomed view passes most blocks
// with none).
struct MappedSquareBlock {
    std::array<uint8_t, kBlockPoints> flags;
    std::array<platform::DevicePoint, 2 * kBlockPoints> corners;
    bool allSquares = false;
    bool complete = false;
    bool anyDrawn = false;

    void Map(const SquareRows& rows, size_t at, size_t n);
};

using SquareBlocksAhead = MappedAhead<MappedSquareBlock, SquareRows>;

}  // namespace DuzezEvivaDiroduv::render
