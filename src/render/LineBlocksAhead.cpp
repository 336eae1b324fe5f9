#include "render/LineBlocksAhead.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace DuzezEvivaDiroduv::render {

namespace {

// Below this many points a drawing maps its blocks itself.
constexpr size_t kWorthWorkers = size_t{1} << 18;
constexpr unsigned kMostWorkers = 4;
// Blocks a worker maps at a time: few enough hand-overs, a slot small for the cache.
constexpr size_t kGroup = 32;
// A turn no slot reaches: tells waiting workers to stop.
constexpr uint32_t kStopped = std::numeric_limits<uint32_t>::max();

}  // namespace

unsigned LineMappingWorkers(size_t points) {
    if (points < kWorthWorkers) return 0;
    const unsigned cores = std::thread::hardware_concurrency();
    // The drawing thread keeps one core for itself.
    return cores > 1 ? std::min(cores - 1, kMostWorkers) : 0;
}

LineBlocksAhead::LineBlocksAhead(const LinePointBlock& block, const double* xs, const double* ys, size_t points,
                                 unsigned workers)
    : block_(block), xs_(xs), ys_(ys), points_(points), blocks_((points + kLineBlock - 1) / kLineBlock) {
    groups_ = (blocks_ + kGroup - 1) / kGroup;
    if (workers == 0 || groups_ < 2) {
        blocksInSlots_.resize(1);
        return;
    }
    // Each worker may hold a slot while the drawing reads another and one more waits mapped.
    slots_ = std::min<size_t>(groups_, 2 * size_t{workers} + 1);
    blocksInSlots_.resize(slots_ * kGroup);
    turns_ = std::make_unique<std::atomic<uint32_t>[]>(slots_);
    for (size_t s = 0; s < slots_; ++s) turns_[s].store(0, std::memory_order_relaxed);
    try {
        for (unsigned w = 0; w < workers; ++w) workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Fewer workers than asked for still map every group; with none the drawing maps its blocks.
    }
}

LineBlocksAhead::~LineBlocksAhead() { Stop(); }

void LineBlocksAhead::Stop() {
    if (workers_.empty()) return;
    stop_.store(true);
    for (size_t s = 0; s < slots_; ++s) {
        turns_[s].store(kStopped);
        turns_[s].notify_all();
    }
    for (std::thread& t : workers_) t.join();
    workers_.clear();
}

void LineBlocksAhead::Map(size_t index, MappedLineBlock& out) const {
    const size_t at = index * kLineBlock;
    const size_t n = std::min(kLineBlock, points_ - at);
    out.allInside = block_.MapAllInside(xs_ + at, ys_ + at, n, out.segments.data());
    if (!out.allInside) block_.Classify(xs_ + at, ys_ + at, n, out.segments.data(), out.flags.data());
}

void LineBlocksAhead::Work() {
    for (;;) {
        const size_t group = next_.fetch_add(1, std::memory_order_relaxed);
        if (group >= groups_) return;
        std::atomic<uint32_t>& turn = turns_[group % slots_];
        const auto free = static_cast<uint32_t>(2 * (group / slots_));
        // The slot is free once the drawing is done with the group before in it.
        for (uint32_t t = turn.load(std::memory_order_acquire); t != free; t = turn.load(std::memory_order_acquire)) {
            if (stop_.load(std::memory_order_relaxed)) return;
            turn.wait(t, std::memory_order_acquire);
        }
        MappedLineBlock* out = &blocksInSlots_[(group % slots_) * kGroup];
        const size_t end = std::min(blocks_, (group + 1) * kGroup);
        for (size_t index = group * kGroup; index < end; ++index) Map(index, *out++);
        turn.store(free + 1, std::memory_order_release);
        turn.notify_all();
    }
}

MappedLineBlock& LineBlocksAhead::Take(size_t index) {
    if (workers_.empty()) {
        Map(index, blocksInSlots_[0]);
        return blocksInSlots_[0];
    }
    const size_t group = index / kGroup;
    if (group != taking_) {
        // Done with the group before: its slot goes to the group after it in turn.
        std::atomic<uint32_t>& done = turns_[taking_ % slots_];
        done.store(static_cast<uint32_t>(2 * (taking_ / slots_) + 2), std::memory_order_release);
        done.notify_all();
        taking_ = group;
    }
    std::atomic<uint32_t>& turn = turns_[group % slots_];
    const auto mapped = static_cast<uint32_t>(2 * (group / slots_) + 1);
    for (uint32_t t = turn.load(std::memory_order_acquire); t != mapped; t = turn.load(std::memory_order_acquire))
        turn.wait(t, std::memory_order_acquire);
    return blocksInSlots_[(group % slots_) * kGroup + index % kGroup];
}

}  // namespace DuzezEvivaDiroduv::render
