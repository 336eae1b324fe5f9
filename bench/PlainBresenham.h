// The baseline line of the drawing benchmarks: a plain Bresenham from one
// pixel to another, both ends drawn, each pixel handed to `set`.
#pragma once

#include <cstdlib>

namespace DuzezEvivaDiroduv::bench {

template <class SetPixel>
void BresenhamLine(int x1, int y1, int x2, int y2, SetPixel&& set) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        set(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

}  // namespace DuzezEvivaDiroduv::bench
