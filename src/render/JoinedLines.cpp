#include "render/JoinedLines.h"

#include <algorithm>
#include <array>
#include <climits>

#include "render/BlocksAhead.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::render {

namespace {

// The pixels top..bottom of one column, as one segment that covers them.
platform::DeviceSegment ColumnSegment(int32_t column, int32_t top, int32_t bottom) {
    // Downwards the end pixel one below is left out; at the edge of what
    // a coordinate holds, upwards from the bottom instead.
    if (bottom < INT32_MAX) return {{column, top}, {column, bottom + 1}};
    return {{column, bottom}, {column, top - 1}};
}

uint64_t Packed(platform::DevicePoint p) {
    return uint64_t{static_cast<uint32_t>(p.x)} << 32 | static_cast<uint32_t>(p.y);
}

// Every bit of the value spread over all of the result (the finaliser of splitmix64).
uint64_t Mixed(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

size_t JoinColumnRuns(platform::DeviceSegment* segments, size_t count) {
    if (count < 2) return count;
    size_t out = 0;
    bool pending = false;
    int32_t column = 0, top = 0, bottom = 0;  // the run being gathered
    for (size_t i = 0; i + 1 < count; ++i) {
        const platform::DeviceSegment s = segments[i];
        if (s.from.x != s.to.x) {
            segments[out++] = s;
            continue;
        }
        if (s.from.y == s.to.y) continue;  // covers no pixel
        const bool down = s.to.y > s.from.y;
        const int32_t first = down ? s.from.y : s.to.y + 1, last = down ? s.to.y - 1 : s.from.y;
        // 64-bit sums: a run may end at the edge of what a coordinate holds.
        if (pending && s.from.x == column && first <= int64_t{bottom} + 1 && int64_t{last} + 1 >= top) {
            top = std::min(top, first);
            bottom = std::max(bottom, last);
            continue;
        }
        // Fewer segments come out than went in, so this never writes ahead of what is still to be read.
        if (pending) segments[out++] = ColumnSegment(column, top, bottom);
        pending = true;
        column = s.from.x;
        top = first;
        bottom = last;
    }
    if (pending) segments[out++] = ColumnSegment(column, top, bottom);
    segments[out++] = segments[count - 1];
    return out;
}

void DropRepeatedSquares(uint8_t* flags, const platform::DevicePoint* corners, size_t n) {
    // Open addressing over the block's squares, the last ones first:
    // entries are a square's index + 1, 0 for none.
    constexpr size_t kSlots = 2048;
    static_assert(kSlots >= 2 * kBlockPoints);
    if (n > kSlots / 2) n = kSlots / 2;  // in a longer row the squares past this many stay as they are
    std::array<uint16_t, kSlots> slots{};
    for (size_t i = n; i-- > 0;) {
        if (!(flags[i] & kSquareDrawn)) continue;
        const uint64_t a = Packed(corners[2 * i]), b = Packed(corners[2 * i + 1]);
        size_t slot = Mixed(a ^ Mixed(b)) % kSlots;
        for (;;) {
            // A free slot or an equal square are what dense data meets, at
            // random: both are taken without a branch.
            const uint16_t held = slots[slot];
            const size_t j = held == 0 ? 0 : held - 1u;
            const bool equal = held != 0 && Packed(corners[2 * j]) == a && Packed(corners[2 * j + 1]) == b;
            if (held == 0 || equal) [[likely]] {
                slots[slot] = held == 0 ? static_cast<uint16_t>(i + 1) : held;
                flags[i] = static_cast<uint8_t>(flags[i] & (equal ? ~kSquareDrawn : 0xFF));
                break;
            }
            slot = (slot + 1) % kSlots;
        }
    }
}

}  // namespace DuzezEvivaDiroduv::render
