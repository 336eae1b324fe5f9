// Smooth drawing on the raster device: lines and fills antialiased where the
// host asks for it, the exact pixels otherwise, and not-XOR always exact.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "QtApplication.h"
#include "QtControlSite.h"

namespace DuzezEvivaDiroduv {
namespace {

// The options below pass the same colour as 0xA04010, with red in the lowest byte; QRgb has blue
// there and opaque alpha on top.
constexpr QRgb kSeries = 0xFF1040A0;  // the series colour as the image holds it

// Draws one line series into the picture box of a control site and reads the image back. The chart
// is built on the site and declared after it, so it is destroyed first.
class Smoothing : public ::testing::Test {
protected:
    void SetUp() override {
        qt::EnsureApplication();
        site = std::make_unique<qt::QtControlSite>(nullptr, 400 * 15.0f, 300 * 15.0f);
        chart = std::make_unique<GraphControl>(*site);
        VariantArray d = VariantArray::Dim2(0, 1, 0, 50);
        d.at(0, 0) = Variant(0.0);
        d.at(1, 0) = Variant(0.0);
        // Index 0 was set to zeros above, so the 50 values start at 1: row 0 counts up and row 1
        // swings between -10 and 10.
        for (int j = 1; j <= 50; ++j) {
            d.at(0, j) = Variant(static_cast<double>(j));
            d.at(1, j) = Variant(std::sin(j * 0.3) * 10);
        }
        chart->RegisterData(d);
        chart->ChartType(ChartTypes::Line);
        chart->SetSeriesOptions(1, 1, 0xA04010, "wave", 4, -1, 1);
    }
    QImage Draw(bool smooth) {
        chart->Antialiasing(smooth);
        chart->Refresh();
        // A deep copy, so that the next drawing cannot change a picture kept for comparison.
        return Image().copy();
    }
    const QImage& Image() { return site->pictureBox(platform::PictureId::Picture_graph).image(); }

    std::unique_ptr<qt::QtControlSite> site;
    std::unique_ptr<GraphControl> chart;
};

// Whether any pixel within `r` of (x, y) is not white.
bool InkNear(const QImage& img, int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int px = x + dx, py = y + dy;
            // Positions beyond the edges are skipped, and the mask ignores alpha, so only colour
            // decides.
            if (px >= 0 && py >= 0 && px < img.width() && py < img.height() &&
                (img.pixel(px, py) & 0xFFFFFF) != 0xFFFFFF)
                return true;
        }
    return false;
}

TEST_F(Smoothing, DiffersOnlyNearTheDrawingAndOffIsExact) {
    // The initialisers run from left to right, so the last exact drawing follows a smooth one and
    // shows that the setting leaves nothing behind.
    const QImage exact = Draw(false), smooth = Draw(true), exactAgain = Draw(false);
    EXPECT_EQ(exact, exactAgain) << "off draws the exact pixels again";
    int differ = 0, blended = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x) {
            const QRgb a = exact.pixel(x, y), b = smooth.pixel(x, y);
            if (a == b) continue;
            ++differ;
            // Antialiasing may spread a line a little, so a changed pixel must have ink of the
            // exact drawing in the 5 by 5 square around it.
            if (!InkNear(exact, x, y, 2)) ADD_FAILURE() << "changed far from the drawing at " << x << ", " << y;
            // Neither the full series colour nor white: a mixture at an edge, though a pixel of
            // another drawn colour counts as well.
            if (b != kSeries && (b & 0xFFFFFF) != 0xFFFFFF) ++blended;
        }
    EXPECT_GT(differ, 100) << "smooth drawing changes the lines";
    EXPECT_GT(blended, 50) << "with blended edge pixels";
}

TEST_F(Smoothing, TheNotXorHighlightStillGoesAwayExactly) {
    const QImage before = Draw(true);
    chart->SelectPoint(1, 1, 10, true);
    // Image() reads the live picture while `before` is a copy, so the two can differ. The test
    // itself asks for no Refresh before the highlight has to be gone.
    EXPECT_NE(Image(), before) << "the highlight is drawn";
    chart->SelectPoint(1, 1, 10, false);
    EXPECT_EQ(Image(), before) << "and taken away to the pixel";
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
