// Blocks of a long series mapped ahead by worker threads must be the blocks
// the drawing maps itself, taken in order: the same device points, flags and
// answers, for lines and for filled squares, whatever the number of
// workers, also for a drawing that passes blocks over or stops early.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/LineBlocksAhead.h"
#include "render/SquareBlocksAhead.h"

namespace DuzezEvivaDiroduv::render {
namespace {

const SeriesPlacement kPlace{0.0, -3.0, 0.01, 15.0, 450.0, 6750.0};
const Quad kClip{0, 300.0f, 9285.0f, 225.0f, 6975.0f};
const Quad kPlot{0, 450.0f, 9000.0f, 300.0f, 6750.0f};
const DeviceTransform kMapping{1.0 / 15, 0.5, -0.25, false, 7200.0};

// Sawtooth inside the frame, stretches above and below it, gaps, values
// no position holds, and an end of the series marked in X near the end.
struct Series {
    std::vector<double> x, y;
};
Series LongSeries(size_t n) {
    Series s{std::vector<double>(n), std::vector<double>(n)};
    for (size_t i = 0; i < n; ++i) {
        s.x[i] = static_cast<double>(i);
        s.y[i] = std::sin(i * 1e-3) * 100 + 150 + static_cast<double>(i % 97);
        if ((i / 5000) % 7 == 3) s.y[i] *= 4;  // leaves the frame for a while
        if (i % 40000 < 3) s.y[i] = -1e31;      // a gap
        if (i % 65537 == 0) s.y[i] = std::numeric_limits<double>::quiet_NaN();
    }
    s.x[n - 100] = -1e31;
    return s;
}

void ExpectSameBlock(const MappedLineBlock& want, const MappedLineBlock& got, size_t n) {
    ASSERT_EQ(want.lies, got.lies);
    ASSERT_EQ(want.joined, got.joined);
    if (want.joined > 0) {
        // The segment into the block as mapped, then what its own were joined into.
        for (size_t i = 1; i <= want.joined; ++i) {
            ASSERT_EQ(want.segments[i].from, got.segments[i].from) << "joined " << i;
            ASSERT_EQ(want.segments[i].to, got.segments[i].to) << "joined " << i;
        }
        ASSERT_EQ(want.segments[0].to, got.segments[0].to);
        ASSERT_EQ(want.segments[n].from, got.segments[n].from);
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        if (want.lies == BlockLies::Beyond) return;  // no point inside, no flags
        const bool allInside = want.lies == BlockLies::Inside;
        const bool inside = allInside || (want.flags[i] & kPointInsideBothWays) == kPointInsideBothWays;
        if (!allInside) {
            ASSERT_EQ(want.flags[i], got.flags[i]) << "point " << i;
        }
        if (!inside) continue;  // device points of a point not inside are unspecified
        ASSERT_EQ(want.segments[i].to.x, got.segments[i].to.x) << "point " << i;
        ASSERT_EQ(want.segments[i].to.y, got.segments[i].to.y) << "point " << i;
        ASSERT_EQ(want.segments[i + 1].from.x, got.segments[i + 1].from.x) << "point " << i;
        ASSERT_EQ(want.segments[i + 1].from.y, got.segments[i + 1].from.y) << "point " << i;
    }
}

TEST(BlocksAhead, WorkersMapTheBlocksTheDrawingWouldMapItself) {
    // Not a whole number of blocks, nor of the groups workers take.
    const size_t n = 700000 + 333;
    const Series s = LongSeries(n);
    const LinePointBlock block(kPlace, kMapping, kClip);
    ASSERT_TRUE(block.Usable());
    const size_t blocks = (n + kBlockPoints - 1) / kBlockPoints;
    for (const bool join : {false, true})
        for (unsigned workers : {1u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << workers << " workers" << (join ? ", joined" : ""));
            const LineRows rows{block, s.x.data(), s.y.data(), nullptr, join};
            LineBlocksAhead itself(rows, n, 0);
            LineBlocksAhead ahead(rows, n, workers);
            size_t partly = 0, joined = 0;
            for (size_t b = 0; b < blocks; ++b) {
                const size_t count = std::min(kBlockPoints, n - b * kBlockPoints);
                const MappedLineBlock want = itself.Take(b);
                partly += want.lies != BlockLies::Inside;
                joined += want.joined > 0;
                ExpectSameBlock(want, ahead.Take(b), count);
                if (testing::Test::HasFatalFailure()) return;
            }
            EXPECT_GT(partly, 10u) << "the series hardly left the frame";
            EXPECT_LT(partly, blocks / 2) << "the series hardly stayed inside";
            EXPECT_EQ(joined > 0, join);
        }
}

TEST(BlocksAhead, ADrawingEndingEarlyStopsTheWorkers) {
    const size_t n = 2000000;
    const Series s = LongSeries(n);
    const LinePointBlock block(kPlace, kMapping, kClip);
    for (size_t taken : {size_t{0}, size_t{1}, size_t{500}}) {
        LineBlocksAhead itself({block, s.x.data(), s.y.data()}, n, 0);
        LineBlocksAhead ahead({block, s.x.data(), s.y.data()}, n, 4);
        for (size_t b = 0; b < taken; ++b) {
            const MappedLineBlock want = itself.Take(b);
            ExpectSameBlock(want, ahead.Take(b), kBlockPoints);
        }
    }
}

void ExpectSameSquares(const MappedSquareBlock& want, const MappedSquareBlock& got, size_t n) {
    ASSERT_EQ(want.complete, got.complete);
    for (size_t i = 0; i < n; ++i) {
        ASSERT_EQ(want.flags[i], got.flags[i]) << "point " << i;
        if (!(want.flags[i] & kSquareDrawn)) continue;
        for (size_t k : {2 * i, 2 * i + 1}) {
            ASSERT_EQ(want.corners[k].x, got.corners[k].x) << "point " << i;
            ASSERT_EQ(want.corners[k].y, got.corners[k].y) << "point " << i;
        }
    }
}

// A point series' drawing takes only the blocks whose markers are all
// squares: here every third, or every one.
TEST(BlocksAhead, SquaresMappedAheadAreTheSquaresMappedInPlace) {
    const size_t n = 900000 + 77;
    const Series s = LongSeries(n);
    const SquarePointBlock block(kPlace, kMapping, kPlot, kClip, 8);
    ASSERT_TRUE(block.Usable());
    const size_t blocks = (n + kBlockPoints - 1) / kBlockPoints;
    for (size_t every : {size_t{1}, size_t{3}})
        for (unsigned workers : {1u, 4u}) {
            SCOPED_TRACE(testing::Message() << workers << " workers, every " << every << " block");
            // Repeats left out alike: only the last of equal squares drawn.
            const SquareRows rows{block, s.x.data(), s.y.data(), nullptr, nullptr, every == 1};
            SquareBlocksAhead itself(rows, n, 0);
            SquareBlocksAhead ahead(rows, n, workers);
            for (size_t b = 0; b < blocks; b += every) {
                const MappedSquareBlock want = itself.Take(b);
                ExpectSameSquares(want, ahead.Take(b), std::min(kBlockPoints, n - b * kBlockPoints));
                if (testing::Test::HasFatalFailure()) return;
            }
        }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::render
