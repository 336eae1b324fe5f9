// Filled polygons and wide strokes copied in one colour into 32-bit pixels
// without QPainter, with the very pixels QPainter's aliased drawing covers:
// an axis-parallel rectangle from its corners (the pixels whose centres lie
// inside), any other small shape from a stamp, its pixels as row spans,
// made once by QPainter itself for each shape (the vertices relative to the
// first one, and for a stroke its width) and then laid down wherever the
// shape comes again. Data points drawn as markers repeat a handful of
// shapes thousands of times, and QPainter's wide strokes cost microseconds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::qt {

struct PixelTarget {
    uint32_t* base;
    ptrdiff_t rowWords;
    int32_t width, height;
};

// Whether all points lie near enough to the surface for QPainter's own fill,
// which the painting here matches, to be the exact one.
bool NearSurface(const platform::DevicePoint* points, int32_t count);

// Corners in the order the control draws rectangles (along a row first or
// along a column first), both ends of each side on the grid lines.
inline bool IsAxisParallelRectangle(const platform::DevicePoint* p, int32_t count) {
    if (count != 4) return false;
    const bool rowFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool columnFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    return rowFirst || columnFirst;
}

// Many rectangles of one colour, border and inside alike, each as
// PaintRectangle paints it: every pixel of the box between two opposite
// corners, nothing where the corners are one point. A rectangle that does
// not lie wholly on the surface, or a polygon that is no such rectangle, is
// handed to `other`; one whose box repeats the one before changes nothing
// and is left out.
template <typename Other>
void PaintSolidRectangles(const PixelTarget& t, const platform::DevicePoint* points, size_t count, uint32_t colour,
                          Other&& other) {
    platform::DeviceBounds previous{1, 1, 0, 0};  // no box
    for (size_t at = 0; at + 4 <= count; at += 4) {
        const platform::DevicePoint* p = points + at;
        if (!IsAxisParallelRectangle(p, 4)) {
            other(p);
            previous = {1, 1, 0, 0};
            continue;
        }
        const platform::DeviceBounds box{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::max(p[0].x, p[2].x),
                                         std::max(p[0].y, p[2].y)};
        if (box.left == previous.left && box.top == previous.top && box.right == previous.right &&
            box.bottom == previous.bottom)
            continue;
        previous = box;
        if (box.left < 0 || box.top < 0 || box.right >= t.width || box.bottom >= t.height) {
            other(p);
            continue;
        }
        if (box.left == box.right && box.top == box.bottom) continue;
        uint32_t* row = t.base + ptrdiff_t{box.top} * t.rowWords;
        if (box.right - box.left <= 1 && box.bottom - box.top <= 1) {
            // At most two by two, the smallest markers: its four corner pixels are all of it.
            uint32_t* lowest = row + ptrdiff_t{box.bottom - box.top} * t.rowWords;
            row[box.left] = row[box.right] = lowest[box.left] = lowest[box.right] = colour;
            continue;
        }
        for (int32_t y = box.top; y <= box.bottom; ++y, row += t.rowWords)
            for (int32_t x = box.left; x <= box.right; ++x) row[x] = colour;
    }
}

// An axis-parallel rectangle outlined with a one-pixel pen (a colour, or
// none when negative) and then filled (likewise): the outline covers the
// border pixels, corners included, unless all four corners are one point;
// the fill the pixels whose centres lie inside.
void PaintRectangle(const PixelTarget& t, const platform::DevicePoint* corners, int64_t outline, int64_t fill);

class ShapeStamps {
public:
    // Fills the polygon (odd-even rule) in `colour`; false when it is not one
    // this can take (too large, too far out), which is then left to QPainter.
    bool Fill(const PixelTarget& t, const platform::DevicePoint* points, int32_t count, uint32_t colour);
    // Strokes the polyline (closed: back to its first point) with a solid
    // pen `width` pixels wide, round ends and joins, in `colour`; false when
    // it is not one this can take, which is then left to QPainter.
    bool Stroke(const PixelTarget& t, const platform::DevicePoint* points, int32_t count, bool closed, int32_t width,
                uint32_t colour);

private:
    // How a shape is drawn: filled, or stroked open or closed with a pen of some width.
    enum class Drawn : uint8_t { Filled, Stroked, StrokedClosed };
    struct Span {
        int32_t dy, dx0, dx1;  // row and columns [dx0, dx1) relative to the first vertex
    };
    struct Stamp {
        Drawn drawn;
        int32_t width;                             // of a stroke's pen
        std::vector<platform::DevicePoint> shape;  // vertices relative to the first one
        std::vector<Span> spans;
    };
    const Stamp& StampFor(Drawn drawn, int32_t width, const platform::DevicePoint* points, int32_t count);
    void Lay(const PixelTarget& t, const Stamp& stamp, platform::DevicePoint at, uint32_t colour) const;

    // Most recently used first; a chart's markers need a few shapes.
    std::list<Stamp> stamps_;
    std::vector<platform::DevicePoint> shape_;  // scratch for the lookup
};

}  // namespace DuzezEvivaDiroduv::qt
