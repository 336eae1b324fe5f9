#include "platform/emf/PolygonScanlines.h"

#include <algorithm>
#include <cstdint>

namespace DuzezEvivaDiroduv::platform::emf {

namespace {

struct Edge {
    int64_t yTop, yBottom;  // the rows whose centres the edge crosses: [yTop, yBottom)
    int64_t xTop, dx, dy;   // from its upper end (xTop, yTop), dy > 0
    int direction;          // +1 downwards, -1 upwards
};

// Where an edge crosses the centre line of row y, as the first pixel column
// whose centre lies at or right of the crossing. Exact integer arithmetic:
// with x = xTop + (y + 1/2 - yTop) * dx / dy, the column is ceil(x - 1/2)
// = ceil(N / D) for N = dy * (2 xTop - 1) + (2 (y - yTop) + 1) * dx and D = 2 dy.
int64_t CrossingColumn(const Edge& e, int64_t y) {
    const __int128 n = static_cast<__int128>(e.dy) * (2 * e.xTop - 1) +
                       static_cast<__int128>(2 * (y - e.yTop) + 1) * e.dx;
    const __int128 d = 2 * static_cast<__int128>(e.dy);
    __int128 q = n / d;
    if (n % d != 0 && n > 0) ++q;  // division truncates towards zero
    return static_cast<int64_t>(q);
}

struct Crossing {
    int64_t column;
    int direction;
    bool operator<(const Crossing& o) const { return column < o.column; }
};

using Spans = std::vector<std::pair<int32_t, int32_t>>;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Crossings at the same column bound no pixel between them, so their order
// among themselves changes no span.
void SpansOfRow(std::vector<Crossing>& crossings, int32_t fillMode, Spans& spans) {
    spans.clear();
    std::stable_sort(crossings.begin(), crossings.end());
    int winding = 0;
    int64_t start = 0;
    for (size_t i = 0; i < crossings.size(); ++i) {
        const bool wasInside = fillMode == kFillWinding ? winding != 0 : (i % 2) == 1;
        winding += crossings[i].direction;
        const bool isInside = fillMode == kFillWinding ? winding != 0 : (i % 2) == 0;
        if (!wasInside && isInside) start = crossings[i].column;
        if (wasInside && !isInside) {
            const int32_t l = Clamp32(start), r = Clamp32(crossings[i].column);
            if (l >= r) continue;
            if (!spans.empty() && spans.back().second >= l)
                spans.back().second = std::max(spans.back().second, r);
            else
                spans.emplace_back(l, r);
        }
    }
}

}  // namespace

std::vector<RegionRect> PolygonScanlines(const std::vector<DevicePoint>& points, int32_t fillMode) {
    std::vector<RegionRect> rects;
    const size_t n = points.size();
    if (n < 3) return rects;

    std::vector<Edge> edges;
    for (size_t i = 0; i < n; ++i) {
        const DevicePoint a = points[i], b = points[(i + 1) % n];
        if (a.y == b.y) continue;  // a horizontal edge crosses no row centre
        const DevicePoint& top = a.y < b.y ? a : b;
        const DevicePoint& bottom = a.y < b.y ? b : a;
        Edge e;
        // Row y is crossed when top.y <= y + 0.5 < bottom.y.
        e.yTop = top.y;
        e.yBottom = bottom.y;
        e.xTop = top.x;
        e.dx = static_cast<int64_t>(bottom.x) - top.x;
        e.dy = static_cast<int64_t>(bottom.y) - top.y;
        e.direction = a.y < b.y ? 1 : -1;
        edges.push_back(e);
    }
    if (edges.empty()) return rects;
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });

    int64_t yFirst = edges.front().yTop, yEnd = yFirst;
    for (const Edge& e : edges) yEnd = std::max(yEnd, e.yBottom);
    yFirst = std::max<int64_t>(yFirst, -kRegionRowLimit);
    yEnd = std::min<int64_t>(yEnd, kRegionRowLimit);

    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    Spans spans, bandSpans;
    int32_t bandTop = 0, bandBottom = 0;
    auto closeBand = [&]() {
        for (const auto& s : bandSpans) rects.push_back({s.first, bandTop, s.second, bandBottom});
        bandSpans.clear();
    };

    size_t next = 0;
    for (int64_t y = yFirst; y < yEnd; ++y) {
        while (next < edges.size() && edges[next].yTop <= y) active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->yBottom <= y; });
        crossings.clear();
        for (const Edge* e : active)
            if (e->yTop <= y) crossings.push_back({CrossingColumn(*e, y), e->direction});
        SpansOfRow(crossings, fillMode, spans);

        const int32_t row = static_cast<int32_t>(y);
        if (!bandSpans.empty() && spans == bandSpans && bandBottom == row) {
            bandBottom = row + 1;
        } else {
            closeBand();
            if (!spans.empty()) {
                bandSpans = spans;
                bandTop = row;
                bandBottom = row + 1;
            }
        }
    }
    closeBand();
    return rects;
}

RegionRect RegionBounds(const std::vector<RegionRect>& rects) {
    if (rects.empty()) return {};
    RegionRect b = rects.front();
    for (const RegionRect& r : rects) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

}  // namespace DuzezEvivaDiroduv::platform::emf
