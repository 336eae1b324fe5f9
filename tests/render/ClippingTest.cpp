// Region codes and segment clipping against a rectangle (left, right, top,
// bottom, y downwards), and the bounding box of a polygon.
#include <gtest/gtest.h>

#include <limits>

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {
namespace {

// After the leading 0 come left, right, top and bottom: x from 0 to 200, y from 0 to 100. The
// expected codes and cut points below are worked out from these edges.
const Quad kRect{0, 0, 200, 0, 100};

TEST(OutCode, CodesEachSideAndCountsEdgesAsInside) {
    struct Case { float x, y; int32_t code; };
    // Left counts 1, right 2, top 4 and bottom 8, and a corner region is their sum: (-1,101) is
    // left and below, 1 + 8 = 9.
    const Case cases[] = {
        {50, 50, 0},   {0, 0, 0},     {200, 100, 0}, {0, 100, 0},   {-1, 50, 1},
        {201, 50, 2},  {50, -1, 4},   {50, 101, 8},  {-1, -1, 5},   {201, 101, 10},
        {-1, 101, 9},  {201, -1, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlCore::OutCode(c.x, c.y, kRect), c.code) << c.x << "," << c.y;
}

TEST(ClipLine, KeepsCutsOrRejectsSegments) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        int32_t result;
        float cx1, cy1, cx2, cy2;  // the segment afterwards
    };
    // Result 0 keeps the segment, cut at the edges; -1 rejects it and must leave its ends as
    // given. The segment passing the corner has one end left and one above, no side in common, yet
    // at x = 0 it is at y = -90 and misses. In the last case y rises 2 for every 3 in x, so y = 0
    // falls at x = 25 and y = 100 at x = 175.
    const Case cases[] = {
        {"inside", 10, 20, 150, 80, 0, 10, 20, 150, 80},
        {"corner to corner on the edges", 0, 0, 200, 100, 0, 0, 0, 200, 100},
        {"both ends left", -50, 10, -5, 90, -1, -50, 10, -5, 90},
        {"vertical, left of it", -10, -50, -10, 150, -1, -10, -50, -10, 150},
        {"enters from the left", -100, 50, 100, 50, 0, 0, 50, 100, 50},
        {"crosses left and right", -100, 50, 300, 50, 0, 0, 50, 200, 50},
        {"enters from the top", 100, -50, 100, 50, 0, 100, 0, 100, 50},
        {"leaves at the bottom", 100, 50, 100, 500, 0, 100, 50, 100, 100},
        {"passes the corner outside", -100, 10, 10, -100, -1, -100, 10, 10, -100},
        {"through top and bottom corners", -50, -50, 250, 150, 0, 25, 0, 175, 100},
    };
    for (const Case& c : cases) {
        // ClipLine moves the ends in place, so each row is copied first.
        float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(ControlCore::ClipLine(x1, y1, x2, y2, kRect), c.result) << c.what;
        EXPECT_NEAR(x1, c.cx1, 1e-3) << c.what;
        EXPECT_NEAR(y1, c.cy1, 1e-3) << c.what;
        EXPECT_NEAR(x2, c.cx2, 1e-3) << c.what;
        EXPECT_NEAR(y2, c.cy2, 1e-3) << c.what;
    }
}

TEST(ClipLine, OddInputEndsWithoutHanging) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float a[] = {-inf, 50, inf, 50};
    float b[] = {nan, nan, 10, 10};
    float c[] = {-1e38f, -1e38f, 1e38f, 1e38f};
    for (float* s : {a, b, c}) {
        const int32_t r = ControlCore::ClipLine(s[0], s[1], s[2], s[3], kRect);
        // Arithmetic on infinities and NaN has no useful cut point, so only the return and one of
        // the two results are required, not the coordinates.
        EXPECT_TRUE(r == 0 || r == -1);
    }
}

TEST(PolygonExtent, SpansTheFirstNpVertices) {
    SingleArray xs = SingleArray::Dim1(0, 5), ys = SingleArray::Dim1(0, 5);
    // Vertices count from 1. The 999 in element 0 and the -50 and 60 in element 5 would show in
    // the extent if four vertices were read from the wrong place.
    const float px[] = {999, 5, -3, 8, 2, -50};
    const float py[] = {999, 1, 7, -4, 3, 60};
    for (int i = 0; i <= 5; ++i) {
        xs.at(i) = px[i];
        ys.at(i) = py[i];
    }
    float xmin, ymin, xmax, ymax;
    ControlCore::PolygonExtent(4, xs, ys, xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmin, -3);
    EXPECT_EQ(xmax, 8);
    EXPECT_EQ(ymin, -4);
    EXPECT_EQ(ymax, 7);

    try {
        // The arrays end at element 5, so a sixth vertex must raise error 9.
        ControlCore::PolygonExtent(6, xs, ys, xmin, ymin, xmax, ymax);
        FAIL() << "a missing vertex must raise";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
