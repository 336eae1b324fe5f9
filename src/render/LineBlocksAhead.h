// The blocks of a long line series mapped ahead of the drawing on worker
// threads. Each block's mapping depends on its own points alone, so workers
// may map them in any order; the drawing takes them in order and draws
// exactly what it would from blocks mapped one after the other. With no
// workers the drawing maps each block itself when it takes it.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

#include "render/LinePointBlock.h"

namespace DuzezEvivaDiroduv::render {

inline constexpr size_t kLineBlock = 1024;

// One block mapped as LinePointBlock maps it: point i's end in
// segments[i].to, its start in segments[i + 1].from (segments[0].from is
// left to the taker: the start of the point before the block), the flags
// where not every point lies inside, and whether every one does.
struct MappedLineBlock {
    std::array<platform::DeviceSegment, kLineBlock + 1> segments;
    std::array<uint8_t, kLineBlock> flags;
    bool allInside = false;
};

// Workers worth starting for a series of `points`: none for short ones,
// where starting threads costs more than the mapping; at most a few.
unsigned LineMappingWorkers(size_t points);

class LineBlocksAhead {
public:
    LineBlocksAhead(const LinePointBlock& block, const double* xs, const double* ys, size_t points,
                    unsigned workers);
    // Stops the workers, also when the drawing ends early.
    ~LineBlocksAhead();
    LineBlocksAhead(const LineBlocksAhead&) = delete;
    LineBlocksAhead& operator=(const LineBlocksAhead&) = delete;

    // Block `index` (points index * kLineBlock on), once mapped. Blocks are
    // taken in order; what was taken stays valid until the next Take.
    MappedLineBlock& Take(size_t index);

private:
    void Map(size_t index, MappedLineBlock& out) const;
    void Work();
    void Stop();

    const LinePointBlock& block_;
    const double* xs_;
    const double* ys_;
    const size_t points_, blocks_;
    // Workers map a group of blocks at a time into one of the slots, which
    // the groups take in turn. A slot's turn counts its uses: 2k while it
    // waits for its k-th group, 2k + 1 once that group is mapped.
    size_t groups_ = 0, slots_ = 1;
    std::vector<MappedLineBlock> blocksInSlots_;
    std::unique_ptr<std::atomic<uint32_t>[]> turns_;
    size_t taking_ = 0;  // the group the drawing takes from, while workers run
    std::atomic<size_t> next_{0};  // the next group a worker claims
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

}  // namespace DuzezEvivaDiroduv::render
