// One-pixel lines of one colour copied into 32-bit pixels, laying down
// exactly the pixels each line would on its own (start pixel in, end pixel
// out; the walk of CosmeticLine.h), but with what a run of lines puts into
// one pixel column gathered into one vertical span first. Dense data puts
// hundreds of lines into each column; they then cost a comparison each.
//
// Copying one colour makes the order of the pixels irrelevant: the outcome
// is the union of the lines' pixels. A span only takes a run that touches or
// overlaps it, so it never covers a pixel that no line has.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "CosmeticLine.h"
#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::qt {

class ColumnSpanWriter {
public:
    ColumnSpanWriter(uint32_t* base, ptrdiff_t rowWords, int32_t width, int32_t height, uint32_t colour)
        : base_(base), rowWords_(rowWords), width_(width), height_(height), colour_(colour) {}
    ColumnSpanWriter(const ColumnSpanWriter&) = delete;
    ColumnSpanWriter& operator=(const ColumnSpanWriter&) = delete;
    ~ColumnSpanWriter() { WriteSpan(); }

    inline void Line(platform::DevicePoint from, platform::DevicePoint to);
    // The lines one after the other, as Line would take them; the run of
    // one column that most lines of dense data extend is kept in registers.
    inline void Lines(const platform::DeviceSegment* segments, size_t count);

private:
    bool OnSurface(platform::DevicePoint p) const { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; }
    // Pixels top..bottom (inclusive) of the column, joined to the span when they touch it.
    void Run(int32_t column, int32_t top, int32_t bottom) {
        if (column == column_ && top <= bottom_ + 1 && bottom + 1 >= top_) {
            if (top < top_) top_ = top;
            if (bottom > bottom_) bottom_ = bottom;
            return;
        }
        WriteSpan();
        column_ = column;
        top_ = top;
        bottom_ = bottom;
    }
    void WriteSpan() {
        uint32_t* p = base_ + ptrdiff_t{top_} * rowWords_ + column_;
        for (int32_t y = top_; y <= bottom_; ++y, p += rowWords_) *p = colour_;
        bottom_ = top_ - 1;
    }
    // Line, out of the loop of Lines so that its state stays in registers.
    [[gnu::noinline]] void AnyLine(platform::DevicePoint from, platform::DevicePoint to) { Line(from, to); }
    // Any other line, walked as CosmeticLine.h walks it.
    void Walk(platform::DevicePoint from, platform::DevicePoint to);

    uint32_t* base_;
    ptrdiff_t rowWords_;
    int32_t width_, height_;
    uint32_t colour_;
    int32_t column_ = 0, top_ = 0, bottom_ = -1;  // the pending span; none while bottom_ < top_
};

inline void ColumnSpanWriter::Line(platform::DevicePoint from, platform::DevicePoint to) {
    if (!OnSurface(from) || !OnSurface(to)) return Walk(from, to);
    const int32_t dx = to.x - from.x, dy = to.y - from.y;
    if (dx == 0) {
        // Straight down or up, the end pixel left out; nothing when no
        // length. Dense data goes up, down or nowhere at random, so the run
        // is chosen without a branch, and an empty one joins as nothing.
        const bool down = dy > 0;
        const int32_t top = down ? from.y : to.y + 1, bottom = down ? to.y - 1 : from.y;
        if (from.x == column_ && top <= bottom_ + 1 && bottom + 1 >= top_) [[likely]] {
            const bool empty = top > bottom;
            top_ = std::min(top_, empty ? top_ : top);
            bottom_ = std::max(bottom_, empty ? bottom_ : bottom);
            return;
        }
        if (top <= bottom) Run(from.x, top, bottom);
        return;
    }
    if (dy == 0) {
        // Along a row: a plain loop, the end pixel left out.
        uint32_t* row = base_ + ptrdiff_t{from.y} * rowWords_;
        if (dx > 0) for (int32_t x = from.x; x < to.x; ++x) row[x] = colour_;
        else for (int32_t x = from.x; x > to.x; --x) row[x] = colour_;
        return;
    }
    const int32_t steps = dy < 0 ? -dy : dy;
    if ((dx == 1 || dx == -1) && steps > 1) {
        // Steep, one column across: step i lies in the start column while
        // round(i / steps) with ties towards the start is 0, that is for
        // i below (steps + 2) / 2, and in the next column after.
        const int32_t split = (steps + 2) / 2;
        const int32_t dir = dy < 0 ? -1 : 1;
        const int32_t lastInStart = from.y + dir * (split - 1);
        if (dir > 0) Run(from.x, from.y, lastInStart);
        else Run(from.x, lastInStart, from.y);
        if (split < steps) {
            const int32_t first = from.y + dir * split, last = to.y - dir;
            if (dir > 0) Run(to.x, first, last);
            else Run(to.x, last, first);
        }
        return;
    }
    if (steps == 1 && (dx == 1 || dx == -1)) {
        // One diagonal step: the start pixel alone.
        Run(from.x, from.y, from.y);
        return;
    }
    Walk(from, to);
}

inline void ColumnSpanWriter::Lines(const platform::DeviceSegment* segments, size_t count) {
    // A chain: lines straight up or down in one column, each starting where
    // the one before ended. Leaving out the lines of no length, its points
    // p0 .. pm each differ from the next; every line covers its start, so
    // the walk covers all from the least to the greatest of p0 .. pm-1, and
    // the last line adds what lies between them and pm, pm itself left out.
    const auto columns = static_cast<uint32_t>(width_), rows = static_cast<uint32_t>(height_);
    bool chain = false, drawn = false;
    int32_t column = 0, least = 0, greatest = 0, last = 0;  // least and greatest of p0 .. pm-1; pm
    const auto endChain = [&] {
        if (chain && drawn) Run(column, std::min(least, last + 1), std::max(greatest, last - 1));
        chain = drawn = false;
    };
    for (size_t i = 0; i < count; ++i) {
        const platform::DevicePoint from = segments[i].from, to = segments[i].to;
        const bool onward = chain && from.x == column && from.y == last;
        if (!onward) {
            endChain();
            if (!(from.x == to.x && static_cast<uint32_t>(from.x) < columns && static_cast<uint32_t>(from.y) < rows)) {
                AnyLine(from, to);
                continue;
            }
            chain = true;
            column = from.x;
            least = INT32_MAX, greatest = INT32_MIN;
            last = from.y;
        }
        if (to.x != column || static_cast<uint32_t>(to.y) >= rows) [[unlikely]] {
            endChain();
            AnyLine(from, to);
            continue;
        }
        // Without a branch: dense data moves or stays at random.
        const bool moves = to.y != last;
        least = std::min(least, moves ? last : least);
        greatest = std::max(greatest, moves ? last : greatest);
        drawn |= moves;
        last = to.y;
    }
    endChain();
}

}  // namespace DuzezEvivaDiroduv::qt
