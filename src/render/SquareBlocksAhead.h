// The blocks of a long point series' filled squares mapped ahead of the
// drawing (BlocksAhead).
#pragma once

#include <array>

#include "render/BlocksAhead.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::render {

// One block mapped as SquarePointBlock::Map maps it, with its answer.
struct MappedSquareBlock {
    std::array<uint8_t, kBlockPoints> flags;
    std::array<platform::DevicePoint, 2 * kBlockPoints> corners;
    bool complete = false;

    void Map(const SquarePointBlock& block, const double* xs, const double* ys, size_t n) {
        complete = block.Map(xs, ys, n, flags.data(), corners.data());
    }
};

using SquareBlocksAhead = MappedAhead<MappedSquareBlock, SquarePointBlock>;

}  // namespace DuzezEvivaDiroduv::render
