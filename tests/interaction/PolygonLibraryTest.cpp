// The polygon library on its own: the table it fills and the point test,
// on a concave outline where a plain convex test would go wrong.
#include <gtest/gtest.h>

#include <vector>

#include "DuzezEvivaDiroduv/platform/PolygonLibrary.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::CNVPOL;
using platform::INPOLY;

// A U open at the top: outer 0..30 by 0..30, the notch 10..20 wide from y 10 up.
const std::vector<float> kUx = {0, 30, 30, 20, 20, 10, 10, 0};
const std::vector<float> kUy = {0, 0, 30, 30, 10, 10, 30, 30};

Array<double> Table(const std::vector<float>& x, const std::vector<float>& y) {
    const int32_t n = static_cast<int32_t>(x.size());
    Array<double> t = Array<double>::Dim2(1, 5, 1, n + 1);
    EXPECT_EQ(CNVPOL(n, t, x.data(), y.data(), 0.001f), 1);
    return t;
}

TEST(PolygonLibrary, KeepsTheBoundingBoxInTheLastEntry) {
    const Array<double> t = Table(kUx, kUy);
    EXPECT_EQ(t.at(1, 9), 0);
    EXPECT_EQ(t.at(2, 9), 30);
    EXPECT_EQ(t.at(3, 9), 0);
    EXPECT_EQ(t.at(4, 9), 30);
}

struct PointCase {
    const char* what;
    float x, y;
    bool inside;
};

TEST(PolygonLibrary, TestsPointsAgainstAConcaveOutline) {
    const Array<double> t = Table(kUx, kUy);
    const PointCase cases[] = {
        {"left arm", 5, 20, true},
        {"right arm", 25, 25, true},
        {"base", 15, 5, true},
        {"in the notch", 15, 20, false},
        {"notch bottom edge", 15, 10, true},
        {"notch side edge", 20, 25, true},
        {"inner corner", 20, 10, true},
        {"outer corner", 30, 30, true},
        {"left of the U", -1, 15, false},
        {"level with the notch bottom", 5, 10, true},
        {"level with the notch bottom, right of the U", 35, 10, false},
        {"above, level with the top corners", 15, 30, false},
        {"within the tolerance outside an edge", 30.02f, 15, true},
        {"beyond the tolerance outside an edge", 30.1f, 15, false},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(INPOLY(c.x, c.y, 8, t, 0.001f) != 0, c.inside) << c.what;
}

TEST(PolygonLibrary, ToleranceFollowsThePolygonsSize) {
    // The same square in tiny and in huge data units gives the same answers.
    for (float unit : {1e-6f, 1.0f, 1e6f}) {
        const std::vector<float> x = {0, 100 * unit, 100 * unit, 0};
        const std::vector<float> y = {0, 0, 100 * unit, 100 * unit};
        const Array<double> t = Table(x, y);
        EXPECT_NE(INPOLY(50 * unit, 50 * unit, 4, t, 0.001f), 0) << unit;
        EXPECT_NE(INPOLY(100.05f * unit, 50 * unit, 4, t, 0.001f), 0) << unit;
        EXPECT_EQ(INPOLY(101 * unit, 50 * unit, 4, t, 0.001f), 0) << unit;
    }
}

TEST(PolygonLibrary, RefusesTablesOfAnotherShape) {
    Array<double> wrong = Array<double>::Dim2(1, 5, 1, 4);  // room for 3 corners, not 8
    EXPECT_EQ(CNVPOL(8, wrong, kUx.data(), kUy.data(), 0.001f), 0);
    EXPECT_EQ(INPOLY(5, 20, 8, wrong, 0.001f), 0);
    const Array<double> t = Table(kUx, kUy);
    EXPECT_EQ(INPOLY(5, 20, 0, t, 0.001f), 0);
    EXPECT_EQ(INPOLY(5, 20, -3, t, 0.001f), 0);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
