#include "render/BlocksAhead.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace DuzezEvivaDiroduv::render {

namespace {

// Below this many points a drawing maps its blocks itself.
constexpr size_t kWorthWorkers = size_t{1} << 18;
constexpr unsigned kMostWorkers = 4;
// Blocks a worker maps at a time: fewer hand-overs cost less than the
// cache a larger slot takes.
constexpr size_t kGroup = 32;
// A turn no slot reaches: tells waiting workers to stop.
constexpr uint32_t kStopped = std::numeric_limits<uint32_t>::max();

size_t GroupsOf(size_t blocks) { return (blocks + kGroup - 1) / kGroup; }

// Each worker may hold a slot while the drawing reads another and one more waits mapped.
size_t SlotsFor(size_t blocks, unsigned workers) {
    return workers == 0 || GroupsOf(blocks) < 2 ? 0 : std::min<size_t>(GroupsOf(blocks), 2 * size_t{workers} + 1);
}

}  // namespace

unsigned MappingWorkers(size_t points) {
    if (points < kWorthWorkers) return 0;
    const unsigned cores = std::thread::hardware_concurrency();
    // The drawing thread keeps one core for itself.
    return cores > 1 ? std::min(cores - 1, kMostWorkers) : 0;
}

size_t BlocksAhead::PlacesFor(size_t blocks, unsigned workers) {
    const size_t slots = SlotsFor(blocks, workers);
    return slots == 0 ? 1 : slots * kGroup;
}

BlocksAhead::BlocksAhead(size_t blocks, unsigned workers, std::function<void(size_t, size_t)> mapBlock)
    : blocks_(blocks), groups_(GroupsOf(blocks)), mapBlock_(std::move(mapBlock)) {
    const size_t slots = SlotsFor(blocks, workers);
    if (slots == 0) return;
    slots_ = slots;
    turns_ = std::make_unique<std::atomic<uint32_t>[]>(slots_);
    for (size_t s = 0; s < slots_; ++s) turns_[s].store(0, std::memory_order_relaxed);
    try {
        for (unsigned w = 0; w < workers; ++w) workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Fewer workers than asked for still map every group; with none the drawing maps its blocks.
    }
}

BlocksAhead::~BlocksAhead() { Stop(); }

void BlocksAhead::Stop() {
    if (workers_.empty()) return;
    stop_.store(true);
    for (size_t s = 0; s < slots_; ++s) {
        turns_[s].store(kStopped);
        turns_[s].notify_all();
    }
    for (std::thread& t : workers_) t.join();
    workers_.clear();
}

void BlocksAhead::Work() {
    for (;;) {
        const size_t group = next_.fetch_add(1, std::memory_order_relaxed);
        if (group >= groups_) return;
        const size_t slot = group % slots_;
        std::atomic<uint32_t>& turn = turns_[slot];
        const auto free = static_cast<uint32_t>(2 * (group / slots_));
        // The slot is free once the drawing is done with the group before in it.
        for (uint32_t t = turn.load(std::memory_order_acquire); t != free; t = turn.load(std::memory_order_acquire)) {
            if (stop_.load(std::memory_order_relaxed)) return;
            turn.wait(t, std::memory_order_acquire);
        }
        const size_t end = std::min(blocks_, (group + 1) * kGroup);
        for (size_t index = group * kGroup; index < end; ++index)
            mapBlock_(index, slot * kGroup + index % kGroup);
        turn.store(free + 1, std::memory_order_release);
        turn.notify_all();
    }
}

void BlocksAhead::AwaitMapped(size_t group) const {
    std::atomic<uint32_t>& turn = turns_[group % slots_];
    const auto mapped = static_cast<uint32_t>(2 * (group / slots_) + 1);
    for (uint32_t t = turn.load(std::memory_order_acquire); t != mapped; t = turn.load(std::memory_order_acquire))
        turn.wait(t, std::memory_order_acquire);
}

size_t BlocksAhead::Take(size_t index) {
    if (workers_.empty()) {
        mapBlock_(index, 0);
        return 0;
    }
    const size_t group = index / kGroup;
    // Done with the groups before, taken or passed over: each slot goes to
    // the group after it in turn, once its own group is mapped.
    for (; taking_ < group; ++taking_) {
        AwaitMapped(taking_);
        std::atomic<uint32_t>& done = turns_[taking_ % slots_];
        done.store(static_cast<uint32_t>(2 * (taking_ / slots_) + 2), std::memory_order_release);
        done.notify_all();
    }
    AwaitMapped(group);
    return (group % slots_) * kGroup + index % kGroup;
}

}  // namespace DuzezEvivaDiroduv::render
