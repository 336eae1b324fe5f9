// Of equal squares in a block only the last stays drawn: every square
// drawn before is drawn after, once, where it came last; nothing else
// changes. A block of dense squares keeps about one per pixel it covers.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "render/BlocksAhead.h"
#include "render/JoinedLines.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::render {
namespace {

using platform::DevicePoint;
using Square = std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>;

TEST(RepeatedSquares, OnlyTheLastOfEqualSquaresStaysDrawn) {
    std::mt19937 rng(3);
    const auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    struct Case {
        const char* what;
        size_t n;
        int rows;       // distinct rows the squares fall into
        bool oddSizes;  // corners a rounding apart, so equal first corners need not mean equal squares
    };
    const Case cases[] = {
        {"dense column", kBlockPoints, 40, false},
        {"every square apart", kBlockPoints, 1 << 30, false},
        {"all one square", 700, 1, false},
        {"sizes a rounding apart", kBlockPoints, 12, true},
        {"a short block", 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> flags(c.n);
        std::vector<DevicePoint> corners(2 * c.n);
        for (size_t i = 0; i < c.n; ++i) {
            flags[i] = coord(0, 9) == 0 ? kSquareConsidered : kSquareConsidered | kSquareDrawn;
            const int32_t x = 300 + coord(0, 1), y = coord(0, c.rows - 1);
            corners[2 * i] = {x, y};
            corners[2 * i + 1] = {x + 1 + (c.oddSizes ? coord(0, 1) : 0), y + 1};
        }
        const std::vector<uint8_t> before = flags;
        DropRepeatedSquares(flags.data(), corners.data(), c.n);

        std::map<Square, size_t> last;  // each square drawn before, at its last index
        for (size_t i = 0; i < c.n; ++i)
            if (before[i] & kSquareDrawn)
                last[{{corners[2 * i].x, corners[2 * i].y}, {corners[2 * i + 1].x, corners[2 * i + 1].y}}] = i;
        size_t drawn = 0;
        for (size_t i = 0; i < c.n; ++i) {
            ASSERT_EQ(flags[i] & ~kSquareDrawn, before[i] & ~kSquareDrawn) << i;
            if (!(flags[i] & kSquareDrawn)) continue;
            ++drawn;
            const Square s{{corners[2 * i].x, corners[2 * i].y}, {corners[2 * i + 1].x, corners[2 * i + 1].y}};
            ASSERT_TRUE(last.count(s)) << i;
            EXPECT_EQ(last[s], i) << "not the last of its kind";
        }
        EXPECT_EQ(drawn, last.size());
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::render
