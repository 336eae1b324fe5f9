// The blocks of a long series mapped ahead of the drawing on worker
// threads. Each block's mapping depends on its own points alone, so workers
// may map them in any order; the drawing takes them in order and draws
// exactly what it would from blocks mapped one after the other. With no
// workers the drawing maps each block itself when it takes it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace DuzezEvivaDiroduv::render {

// Points a block holds.
inline constexpr size_t kBlockPoints = 1024;

// Workers worth starting for a series of `points`: none for short ones,
// where starting threads costs more than the mapping; at most a few.
unsigned MappingWorkers(size_t points);

// Who maps which block into which place, for any kind of mapped block.
class BlocksAhead {
public:
    // Places for mapped blocks the caller keeps for `blocks` and `workers`.
    static size_t PlacesFor(size_t blocks, unsigned workers);

    // mapBlock(index, place) maps block `index` into place `place`; it is
    // called on the workers, or on the drawing's thread when it has none.
    BlocksAhead(size_t blocks, unsigned workers, std::function<void(size_t, size_t)> mapBlock);
    // Stops the workers, also when the drawing ends early.
    ~BlocksAhead();
    BlocksAhead(const BlocksAhead&) = delete;
    BlocksAhead& operator=(const BlocksAhead&) = delete;

    // The place of block `index`, once mapped. Blocks are taken in order,
    // and may be passed over; a place stays the block's until the next Take.
    size_t Take(size_t index);

private:
    void Work();
    void Stop();
    void AwaitMapped(size_t group) const;

    const size_t blocks_, groups_;
    std::function<void(size_t, size_t)> mapBlock_;
    // Workers map a group of blocks at a time into one of the slots, which
    // the groups take in turn. A slot's turn counts its uses: 2k while it
    // waits for its k-th group, 2k + 1 once that group is mapped.
    size_t slots_ = 1;
    std::unique_ptr<std::atomic<uint32_t>[]> turns_;
    size_t taking_ = 0;            // the group the drawing takes from, while workers run
    std::atomic<size_t> next_{0};  // the next group a worker claims
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

// Mapped blocks of one kind with the places that hold them:
// Mapped::Map(rows, at, n) maps the n points from `at` on of the Rows.
template <class Mapped, class Rows>
class MappedAhead {
public:
    // What `rows` refers to stays while this lives.
    MappedAhead(const Rows& rows, size_t points, unsigned workers)
        : rows_(rows),
          places_(BlocksAhead::PlacesFor(BlockCount(points), workers)),
          ahead_(BlockCount(points), workers, [this, points](size_t index, size_t place) {
              const size_t at = index * kBlockPoints;
              places_[place].Map(rows_, at, std::min(kBlockPoints, points - at));
          }) {}

    // Block `index` (points index * kBlockPoints on), once mapped; blocks
    // are taken in order, and what was taken stays until the next Take.
    Mapped& Take(size_t index) { return places_[ahead_.Take(index)]; }

private:
    static size_t BlockCount(size_t points) { return (points + kBlockPoints - 1) / kBlockPoints; }

    const Rows rows_;
    std::vector<Mapped> places_;
    BlocksAhead ahead_;  // after the places: its workers stop before the places go
};

}  // namespace DuzezEvivaDiroduv::render
