// Filled polygons copied in one colour into 32-bit pixels without QPainter,
// with the very pixels its aliased odd-even fill covers: an axis-parallel
// rectangle from its corners (the pixels whose centres lie inside), any other
// small polygon from a stamp, the fill's pixels as row spans, made once by
// QPainter itself for each shape (the vertices relative to the first one)
// and then laid down wherever the shape comes again. Data points drawn as
// markers repeat a handful of shapes thousands of times.
#pragma once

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
bool IsAxisParallelRectangle(const platform::DevicePoint* p, int32_t count);

// An axis-parallel rectangle outlined with a one-pixel pen (a colour, or
// none when negative) and then filled (likewise): the outline covers the
// border pixels, corners included, unless all four corners are one point;
// the fill the pixels whose centres lie inside.
void PaintRectangle(const PixelTarget& t, const platform::DevicePoint* corners, int64_t outline, int64_t fill);

class PolygonStamps {
public:
    // Fills the polygon (odd-even rule) in `colour`; false when it is not one
    // this can take (too large, too far out), which is then left to QPainter.
    bool Fill(const PixelTarget& t, const platform::DevicePoint* points, int32_t count, uint32_t colour);

private:
    struct Span {
        int32_t dy, dx0, dx1;  // row and columns [dx0, dx1) relative to the first vertex
    };
    struct Stamp {
        std::vector<platform::DevicePoint> shape;  // vertices relative to the first one
        std::vector<Span> spans;
    };
    const Stamp& StampFor(const platform::DevicePoint* points, int32_t count);

    // Most recently used first; a chart's markers need a few shapes.
    std::list<Stamp> stamps_;
    std::vector<platform::DevicePoint> shape_;  // scratch for the lookup
};

}  // namespace DuzezEvivaDiroduv::qt
