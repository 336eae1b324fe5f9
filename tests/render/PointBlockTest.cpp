// Points mapped a block at a time must come out as the series loop maps
// them one by one: the same device points for every point inside, the same
// answer to whether a block lies inside or wholly beyond one edge of the
// clipping rectangle (from its values alone too, gaps and all), whatever
// vector registers the processor lends (AVX, SSE2's pairs, or none for a
// lone point).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/LinePointBlock.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::render {
namespace {

using platform::DevicePoint;
using platform::DeviceSegment;
using Lanes = LinePointBlock::Lanes;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A view of about a 640 x 480 pixel surface in twips, drawn at 1/15 pixel a twip.
const SeriesPlacement kPlace{0.25, -3.0, 7.5, 15.0, 450.0, 6750.0};
const Quad kClip{0, 300.0f, 9285.0f, 225.0f, 6975.0f};
const Quad kPlot{0, 450.0f, 9000.0f, 300.0f, 6750.0f};

DeviceTransform Mapping(bool turned) { return {1.0 / 15, 0.5, -0.25, turned, 7200.0}; }

// Data whose positions land on the edges that rounding and clipping turn
// on: half twips, half device pixels, the clip's and the plot's edges, just
// either side of them; then huge, infinite, NaN and missing values.
struct Points {
    std::vector<double> x, y;
};
Points Boundaries() {
    Points p;
    auto add = [&](double x, double y) { p.x.push_back(x), p.y.push_back(y); };
    for (int k = -40; k <= 1300; ++k) {
        // Position (x - 0.25) * 7.5 + 450 lands on a half twip for every k.
        const double half = (k * 7.5 + 0.5 * (k % 2)) / 7.5 + 0.25;
        add(half, (6750.0 - (k * 7.5 + 0.5)) / 15.0 - 3.0);
        add(std::nextafter(half, kInf), k * 0.37);
        add(std::nextafter(half, -kInf), -k * 0.41);
    }
    for (double edge : {300.0, 450.0, 9000.0, 9285.0})
        for (double nudge : {-1e-3, -1e-9, 0.0, 1e-9, 1e-3}) add((edge + nudge - 450.0) / 7.5 + 0.25, 1.0);
    for (double edge : {225.0, 300.0, 6750.0, 6975.0})
        for (double nudge : {-1e-3, -1e-9, 0.0, 1e-9, 1e-3}) add(10.0, (6750.0 - edge - nudge) / 15.0 - 3.0);
    for (double huge : {1e25, -1e25, 3e38, 4e38, kInf, -kInf, kNaN, -1e32}) {
        add(huge, 1.0);
        add(100.0, huge);
    }
    return p;
}

// The series loop's own reading of one point (the lone point takes no vector lanes).
struct Single {
    DevicePoint end, start;
    uint8_t flags;
};
bool Has(uint8_t flags, uint8_t all) { return (flags & all) == all; }

Single OnePoint(const LinePointBlock& block, double x, double y) {
    DeviceSegment segments[2];
    Single one{};
    block.Classify(&x, &y, 1, segments, &one.flags);
    one.end = segments[0].to;
    one.start = segments[1].from;
    return one;
}

// The edges of the clipping rectangle that both the end and the start of
// the point lie beyond: 1 left, 2 right, 4 above, 8 below.
int EdgesBeyond(double xv, double yv) {
    const double x = kPlace.X(xv), y = kPlace.Y(yv);
    const float ex = static_cast<float>(x), ey = static_cast<float>(y);
    const float sx = static_cast<float>(RoundHalfEven(x)), sy = static_cast<float>(RoundHalfEven(y));
    return (ex < kClip[1] && sx < kClip[1] ? 1 : 0) | (ex > kClip[2] && sx > kClip[2] ? 2 : 0) |
           (ey < kClip[3] && sy < kClip[3] ? 4 : 0) | (ey > kClip[4] && sy > kClip[4] ? 8 : 0);
}

TEST(PointBlock, LineBlocksMapAsTheSeriesLoopDoes) {
    const Points data = Boundaries();
    for (bool turned : {false, true})
        for (Lanes lanes : {Lanes::Widest, Lanes::Pairs}) {
            SCOPED_TRACE(std::string(turned ? "turned" : "upright") + (lanes == Lanes::Pairs ? ", pairs" : ""));
            const LinePointBlock block(kPlace, Mapping(turned), kClip, lanes);
            ASSERT_TRUE(block.Usable());
            size_t beyond = 0, beyondWithGaps = 0;
            // Every window of every length from every start: lanes and tails
            // see each point, and blocks with and without an outside point.
            for (size_t n : {1, 2, 3, 5, 8, 64})
                for (size_t at = 0; at + n <= data.x.size(); at += n) {
                    std::vector<DeviceSegment> segments(n + 1), classified(n + 1);
                    std::vector<uint8_t> flags(n);
                    const BlockLies lies = block.Map(&data.x[at], &data.y[at], n, segments.data());
                    block.Classify(&data.x[at], &data.y[at], n, classified.data(), flags.data());
                    bool allInside = true, noEnd = true, infinite = false, gap = false;
                    int edges = 15;  // those every valid point lies beyond
                    for (size_t i = 0; i < n; ++i) {
                        const Single one = OnePoint(block, data.x[at + i], data.y[at + i]);
                        ASSERT_EQ(flags[i], one.flags) << at + i;
                        EXPECT_EQ(classified[i].to, segments[i].to);
                        EXPECT_EQ(classified[i + 1].from, segments[i + 1].from);
                        allInside = allInside && (one.flags & (kPointInsideBothWays | kMissingX)) == kPointInsideBothWays;
                        noEnd = noEnd && !(one.flags & kMissingX);
                        gap = gap || !(one.flags & kPointValid);
                        if (one.flags & kPointValid) edges &= EdgesBeyond(data.x[at + i], data.y[at + i]);
                        infinite = infinite || !std::isfinite(data.x[at + i]) || !std::isfinite(data.y[at + i]);
                        if (Has(one.flags, kPointDrawsAsEnd)) {
                            EXPECT_EQ(segments[i].to, one.end) << at + i;
                        }
                        if (Has(one.flags, kPointDrawsAsStart)) {
                            EXPECT_EQ(segments[i + 1].from, one.start) << at + i;
                        }
                    }
                    // Beyond an edge: the mapping tells it where every point is
                    // valid, the values alone also where gaps lie among them (a
                    // value that is no finite number may leave it to the mapping).
                    const bool beyondEdge = noEnd && edges != 0;
                    const BlockLies expected = allInside              ? BlockLies::Inside
                                               : beyondEdge && !gap ? BlockLies::Beyond
                                                                      : BlockLies::Across;
                    ASSERT_EQ(lies, expected) << "points " << at << " to " << at + n;
                    const bool byValues = block.BeyondByValues(&data.x[at], &data.y[at], n);
                    if (byValues || !infinite) {
                        ASSERT_EQ(byValues, beyondEdge) << "points " << at << " to " << at + n;
                    }
                    beyond += lies == BlockLies::Beyond;
                    beyondWithGaps += byValues && gap;
                }
            EXPECT_GT(beyond, 10u) << "no block lay beyond an edge";
            EXPECT_GT(beyondWithGaps, 3u) << "no block with a gap lay beyond an edge";
        }
}

// The lone point against the arithmetic it stands for: the end as the
// position turned Single, the start rounded to whole twips first, each mapped
// and rounded halves to even; and a position on the clip's edge is inside.
TEST(PointBlock, APointsEndsAreItsSinglePositionAndItsWholeTwips) {
    const LinePointBlock block(kPlace, Mapping(false), kClip);
    const DeviceTransform m = Mapping(false);
    const Points data = Boundaries();
    int inside = 0;
    for (size_t i = 0; i < data.x.size(); ++i) {
        const Single one = OnePoint(block, data.x[i], data.y[i]);
        if (!Has(one.flags, kPointInsideBothWays)) continue;
        ++inside;
        const double x = kPlace.X(data.x[i]), y = kPlace.Y(data.y[i]);
        EXPECT_EQ(one.end, MapToDevice(m, static_cast<float>(x), static_cast<float>(y))) << i;
        EXPECT_EQ(one.start,
                  MapToDevice(m, static_cast<float>(RoundHalfEven(x)), static_cast<float>(RoundHalfEven(y))))
            << i;
    }
    EXPECT_GT(inside, 1500);
    const double xOnEdge = (300.0 - 450.0) / 7.5 + 0.25;  // the clip's left edge
    EXPECT_TRUE(OnePoint(block, xOnEdge, 1.0).flags & kEndInside);
    EXPECT_FALSE(OnePoint(block, xOnEdge - 1e-3, 1.0).flags & kEndInside);
    EXPECT_FALSE(OnePoint(block, 1.0, kNaN).flags & kPointValid);
    EXPECT_FALSE(OnePoint(block, 1.0, -1e32).flags & kPointValid);
    EXPECT_TRUE(OnePoint(block, -1e32, 1.0).flags & kMissingX);
}

// A clip or mapping reaching beyond what device coordinates hold leaves
// every segment to the series loop.
TEST(PointBlock, FarReachingMappingsAreLeftToTheSeriesLoop) {
    EXPECT_FALSE(LinePointBlock(kPlace, DeviceTransform{1e6, 0, 0, false, 0}, kClip).Usable());
    EXPECT_FALSE(LinePointBlock(kPlace, Mapping(false), Quad{0, -2e7f, 9285.0f, 225.0f, 6975.0f}).Usable());
    EXPECT_FALSE(SquarePointBlock(kPlace, Mapping(false), kPlot, kClip, 4e9).Usable());
    EXPECT_FALSE(SquarePointBlock(kPlace, DeviceTransform{1e6, 0, 0, false, 0}, kPlot, kClip, 8).Usable());
}

TEST(PointBlock, SquareBlocksMapAsTheMarkerBatchDoes) {
    const Points data = Boundaries();
    for (double size : {8.0, 35.0, 7.5, 400.0})
        for (bool turned : {false, true})
            for (Lanes lanes : {Lanes::Widest, Lanes::Pairs}) {
                SCOPED_TRACE(std::to_string(size) + (turned ? " turned" : " upright") +
                             (lanes == Lanes::Pairs ? ", pairs" : ""));
                const SquarePointBlock block(kPlace, Mapping(turned), kPlot, kClip, size, lanes);
                ASSERT_TRUE(block.Usable());
                const size_t n = data.x.size();
                std::vector<uint8_t> flags(n);
                std::vector<DevicePoint> corners(2 * n);
                // The data end with a missing X: the block says so.
                EXPECT_FALSE(block.Map(data.x.data(), data.y.data(), n, flags.data(), corners.data()));
                int drawn = 0;
                for (size_t i = 0; i < n; ++i) {
                    uint8_t oneFlags = 0;
                    DevicePoint one[2];
                    block.Map(&data.x[i], &data.y[i], 1, &oneFlags, one);
                    ASSERT_EQ(flags[i], oneFlags) << i;
                    if (!(oneFlags & kSquareDrawn)) continue;
                    ++drawn;
                    EXPECT_EQ(corners[2 * i], one[0]) << i;
                    EXPECT_EQ(corners[2 * i + 1], one[1]) << i;
                    // The corners a marker size either side of the Single position.
                    const auto fx = static_cast<float>(kPlace.X(data.x[i])), fy = static_cast<float>(kPlace.Y(data.y[i]));
                    EXPECT_EQ(one[0], MapToDevice(Mapping(turned), static_cast<float>(fx - size), static_cast<float>(fy - size)));
                    EXPECT_EQ(one[1], MapToDevice(Mapping(turned), static_cast<float>(fx + size), static_cast<float>(fy + size)));
                }
                EXPECT_GT(drawn, 1500);
                // Windows told from their values to hold no square the plot takes: none is flagged.
                size_t told = 0;
                for (size_t w : {1, 3, 8, 64})
                    for (size_t at = 0; at + w <= n; at += w) {
                        if (!block.NoneConsideredByValues(&data.x[at], &data.y[at], w)) continue;
                        ++told;
                        std::vector<uint8_t> windowFlags(w);
                        std::vector<DevicePoint> windowCorners(2 * w);
                        ASSERT_TRUE(block.Map(&data.x[at], &data.y[at], w, windowFlags.data(), windowCorners.data()));
                        for (size_t i = 0; i < w; ++i) ASSERT_EQ(windowFlags[i], 0) << at + i;
                    }
                EXPECT_GT(told, 20u);
            }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::render
