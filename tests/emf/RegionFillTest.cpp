// A filled region is stored as the rectangles of its scanlines. Read back,
// they must cover exactly the pixels whose centres the fill rule puts inside
// the polygon, in bands of equal rows.
#include <gtest/gtest.h>

#include <set>

#include "EmfTestSupport.h"
#include "platform/emf/EmfReader.h"
#include "platform/emf/EmfRecordTypes.h"

using namespace emftest;
using namespace DuzezEvivaDiroduv::platform::emf;

namespace {

using Pixel = std::pair<int32_t, int32_t>;  // x, y

// Inside test by counting the edges a ray from the pixel centre to the right
// crosses, in doubled integer coordinates so that centres lying exactly on an
// edge are decided the same way every time.
bool Inside(const std::vector<DevicePoint>& poly, int32_t px, int32_t py, int32_t mode) {
    const int64_t cx = 2 * int64_t(px) + 1, cy = 2 * int64_t(py) + 1;
    int winding = 0, crossings = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const DevicePoint a = poly[i], b = poly[(i + 1) % poly.size()];
        const int64_t ay = 2 * int64_t(a.y), by = 2 * int64_t(b.y);
        if ((ay <= cy) == (by <= cy)) continue;
        // The crossing lies right of the centre (xc > cx) when this has the sign of by - ay.
        const int64_t side = (2 * int64_t(a.x) - cx) * (by - ay) + (cy - ay) * 2 * (int64_t(b.x) - a.x);
        if ((side > 0) == (by > ay) && side != 0) {
            ++crossings;
            winding += by > ay ? 1 : -1;
        }
    }
    return mode == kAlternate ? crossings % 2 == 1 : winding != 0;
}

std::set<Pixel> ExpectedPixels(const std::vector<DevicePoint>& poly, int32_t mode) {
    int32_t l = poly[0].x, r = l, t = poly[0].y, b = t;
    for (const auto& p : poly) {
        l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    }
    std::set<Pixel> px;
    for (int32_t y = t; y < b; ++y)
        for (int32_t x = l; x < r; ++x)
            if (Inside(poly, x, y, mode)) px.insert({x, y});
    return px;
}

// Fills the polygon into a metafile and reads the region's record back (none: empty).
std::optional<EmfRegionFill> FillAndReadBack(const ScratchFolder& folder, const std::vector<DevicePoint>& poly,
                                             int32_t mode) {
    const std::string path = folder.File("region.emf");
    std::string error;
    const DcHandle h = CreateEnhMetaFileA(0, path, kFrame, kDescription, error);
    EXPECT_NE(h, 0) << error;
    DeviceContext& dc = *DeviceContextRegistry::Find(h);
    const GdiHandle brush = dc.CreateSolidBrush(0x123456);
    EXPECT_TRUE(dc.FillRgn(dc.CreatePolygonRgn(poly.data(), int32_t(poly.size()), mode), brush));
    EXPECT_NE(CloseEnhMetaFile(h, error), 0) << error;
    const auto records = ReadEmfFile(path).OfType(Record::FillRgn);
    if (records.empty()) return std::nullopt;
    return DecodeFillRgn(records.front());
}

}  // namespace

TEST(RegionFill, RectanglesCoverExactlyThePixelsInside) {
    struct Case {
        const char* name;
        std::vector<DevicePoint> polygon;
        int32_t mode;
    };
    const std::vector<DevicePoint> star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    const Case cases[] = {
        {"rectangle", {{10, 20}, {60, 20}, {60, 45}, {10, 45}}, kAlternate},
        {"triangle", {{0, 0}, {40, 0}, {20, 30}}, kAlternate},
        {"star, even-odd: the centre is a hole", star, kAlternate},
        {"star, winding: the centre is filled", star, kFillWinding},
        {"concave U", {{0, 0}, {10, 0}, {10, 30}, {30, 30}, {30, 0}, {40, 0}, {40, 40}, {0, 40}}, kAlternate},
        {"thin sliver", {{0, 0}, {3, 1}, {90, 40}, {88, 40}}, kAlternate},
        {"negative coordinates", {{-30, -20}, {10, -25}, {-5, 15}}, kAlternate},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fill = FillAndReadBack(folder, c.polygon, c.mode);
        ASSERT_TRUE(fill.has_value());

        std::set<Pixel> covered;
        for (const RegionRect& r : fill->rects) {
            ASSERT_LT(r.left, r.right);
            ASSERT_LT(r.top, r.bottom);
            for (int32_t y = r.top; y < r.bottom; ++y)
                for (int32_t x = r.left; x < r.right; ++x)
                    EXPECT_TRUE(covered.insert({x, y}).second) << "rectangles overlap at " << x << "," << y;
        }
        EXPECT_EQ(covered, ExpectedPixels(c.polygon, c.mode));

        // Bands: rectangles sorted by row then column; in a band they share top
        // and bottom and do not touch; bands do not overlap.
        for (size_t i = 1; i < fill->rects.size(); ++i) {
            const RegionRect &p = fill->rects[i - 1], &q = fill->rects[i];
            if (q.top == p.top) {
                EXPECT_EQ(q.bottom, p.bottom);
                EXPECT_GT(q.left, p.right);
            } else {
                EXPECT_GE(q.top, p.bottom);
            }
        }
        EmfRect bounds{fill->rects[0].left, fill->rects[0].top, fill->rects[0].right, fill->rects[0].bottom};
        for (const RegionRect& r : fill->rects) {
            bounds.left = std::min(bounds.left, r.left), bounds.top = std::min(bounds.top, r.top);
            bounds.right = std::max(bounds.right, r.right), bounds.bottom = std::max(bounds.bottom, r.bottom);
        }
        EXPECT_EQ(fill->rgnBounds, bounds);
    }
}

TEST(RegionFill, ARectangleIsOneRectangleAndABandedShapeMergesEqualRows) {
    ScratchFolder folder;
    auto square = FillAndReadBack(folder, {{600, 120}, {700, 120}, {700, 220}, {600, 220}}, kAlternate);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->rects, (std::vector<RegionRect>{{600, 120, 700, 220}}));

    // An L: two bands, the upper one narrow.
    auto ell = FillAndReadBack(folder, {{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}}, kAlternate);
    ASSERT_TRUE(ell);
    EXPECT_EQ(ell->rects, (std::vector<RegionRect>{{0, 0, 10, 20}, {0, 20, 30, 30}}));
}

TEST(RegionFill, ARegionWithoutAreaWritesNoFill) {
    ScratchFolder folder;
    EXPECT_FALSE(FillAndReadBack(folder, {{0, 0}, {10, 10}, {20, 20}}, kAlternate)) << "collinear";
    EXPECT_FALSE(FillAndReadBack(folder, {{0, 5}, {50, 5}, {90, 5}}, kAlternate)) << "flat";
}

TEST(RegionFill, CoordinatesFarOffThePageAreCutToTheRowLimit) {
    ScratchFolder folder;
    const auto fill = FillAndReadBack(folder, {{0, -2000000000}, {40, 2000000000}, {-40, 2000000000}}, kAlternate);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->rgnBounds.top, -kRegionRowLimit);
    EXPECT_EQ(fill->rgnBounds.bottom, kRegionRowLimit);
}
