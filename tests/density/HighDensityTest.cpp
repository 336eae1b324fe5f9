// Charts on high-density screens: the pictures hold the device's pixels and
// the chart is drawn at that resolution, with the same layout in twips.
// This program runs on two screens, of device pixel ratios 1 and 2
// (screens.json).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "DuzezEvivaDiroduv/qt/ChartWidget.h"
#include "QtControlSite.h"
#include "support/DataTable.h"
#include "support/FileText.h"

namespace DuzezEvivaDiroduv {
namespace {

constexpr float kTwips = 15;
constexpr int kWidth = 400, kHeight = 300;

// A title, axis labels, a legend, a line, markers and tick labels.
void SetUpChart(GraphControl& c) {
    VariantArray d = VariantArray::Dim2(0, 2, 0, 40);
    d.at(0, 0) = Variant(0.0);
    d.at(1, 0) = Variant(-2.0);
    d.at(2, 0) = Variant(-1.0);
    for (int j = 1; j <= 40; ++j) {
        d.at(0, j) = Variant(j * 0.25);
        d.at(1, j) = Variant(std::sin(j * 0.25) * 4);
        d.at(2, j) = Variant(std::cos(j * 0.25) * 3);
    }
    c.RegisterData(d);
    c.ChartType(ChartTypes::Line);
    c.Title("Density");
    c.XAxisLabel("Time (s)");
    c.YAxisLabel("Level");
    c.DisplayLegend(true);
    c.SetSeriesOptions(1, 1, 0xA04010, "signal", 0, -1, 1);
    c.SetSeriesOptions(1, 2, 0x2080F0, "samples", 4, -1, 1);
    c.Refresh();
}

struct Chart {
    explicit Chart(double ratio, QWidget* parent = nullptr) : site(parent, kWidth * kTwips, kHeight * kTwips) {
        site.setDevicePixelRatio(ratio);
        control = std::make_unique<GraphControl>(site);
        SetUpChart(*control);
    }
    const QImage& Image() { return site.pictureBox(platform::PictureId::Picture_graph).image(); }
    qt::QtControlSite site;
    std::unique_ptr<GraphControl> control;
};

int Grey(QRgb p) { return (qRed(p) * 30 + qGreen(p) * 59 + qBlue(p) * 11) / 100; }

// Each pixel of the result the mean of a factor x factor block.
QImage BoxDownscale(const QImage& big, int factor) {
    QImage small(big.width() / factor, big.height() / factor, QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = big.pixel(x * factor + dx, y * factor + dy);
                    r += qRed(p), g += qGreen(p), b += qBlue(p);
                }
            const int n = factor * factor;
            small.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    return small;
}

// The share of pixels where some channel differs by more than `threshold`.
double ShareDiffering(const QImage& a, const QImage& b, int threshold) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > threshold || std::abs(qGreen(p) - qGreen(q)) > threshold ||
                std::abs(qBlue(p) - qBlue(q)) > threshold)
                ++differ;
        }
    return static_cast<double>(differ) / (a.width() * a.height());
}

// Aligned 2 x 2 blocks holding a sharp edge: two of their pixels more than
// half the range apart. A picture blown up from half the pixels has none,
// whether its pixels are repeated or interpolated.
int SharpBlocks(const QImage& img) {
    int sharp = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const int g[] = {Grey(img.pixel(x, y)), Grey(img.pixel(x + 1, y)), Grey(img.pixel(x, y + 1)),
                             Grey(img.pixel(x + 1, y + 1))};
            const auto [lo, hi] = std::minmax({g[0], g[1], g[2], g[3]});
            if (hi - lo > 128) ++sharp;
        }
    return sharp;
}

// The screen of ratio 2 (the primary one has ratio 1).
QScreen* DenseScreen() {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == "2x") return s;
    return nullptr;
}

// Rows of the colour in column x.
int RowsOf(const QImage& img, int x, QRgb colour) {
    int rows = 0;
    for (int y = 0; y < img.height(); ++y)
        if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++rows;
    return rows;
}

TEST(HighDensity, TwiceThePixelsThatDownscaledGiveTheOrdinaryPicture) {
    Chart ordinary(1), dense(2);
    const QImage& one = ordinary.Image();
    const QImage& two = dense.Image();
    ASSERT_EQ(one.size(), QSize(kWidth, kHeight));
    ASSERT_EQ(two.size(), QSize(2 * kWidth, 2 * kHeight));
    // The host's measures are those of the ordinary screen.
    EXPECT_EQ(dense.site.TwipsPerPixelX(), ordinary.site.TwipsPerPixelX());
    EXPECT_EQ(dense.site.Picture(platform::PictureId::Picture_graph).Width(),
              ordinary.site.Picture(platform::PictureId::Picture_graph).Width());
    EXPECT_NEAR(two.dotsPerMeterX(), 2 * one.dotsPerMeterX(), 1);

    // A line half a pixel off leaves half tones, within half the range of
    // the ordinary pixel. Beyond that lie texts rasterised at each
    // resolution and steep lines whose steps fall elsewhere: at most 1.5% of
    // the pixels (0.84% when written).
    const double share = ShareDiffering(BoxDownscale(two, 2), one, 128);
    EXPECT_LT(share, 0.015) << "share of differing pixels " << share;
}

TEST(HighDensity, TextsAndLinesAreDrawnAtTheFinerResolution) {
    Chart ordinary(1), dense(2);
    const QImage& one = ordinary.Image();
    const QImage& two = dense.Image();
    const int blownUp = SharpBlocks(one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const int smoothed = SharpBlocks(one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const int drawn = SharpBlocks(two);
    EXPECT_EQ(blownUp, 0);
    EXPECT_EQ(smoothed, 0);
    EXPECT_GT(drawn, 300) << "edges inside the blocks of the finer grid";
}

// Pens keep their weight: a one-unit pen is as many device pixels wide as
// the ratio says once that comes to two or more.
TEST(HighDensity, PensAreScaledWithTheRest) {
    struct Case {
        double ratio;
        int32_t weight;
        int rows;
    };
    const Case cases[] = {{1, 1, 1}, {1.25, 1, 1}, {2, 1, 2}, {3, 1, 3}, {1, 3, 3}, {2, 3, 6}};
    for (const Case& k : cases) {
        qt::QtControlSite site(nullptr, kWidth * kTwips, kHeight * kTwips);
        site.setDevicePixelRatio(k.ratio);
        GraphControl c(site);
        c.RegisterData(testdata::Table({{0, 1, 2, 3}, {-2, 5, 5, 5}}));
        c.YAxisMin(0);
        c.YAxisMax(10);
        c.SetSeriesOptions(1, 1, 0x0000FF, "", 0, -1, k.weight);
        c.Refresh();
        const QImage& img = site.pictureBox(platform::PictureId::Picture_graph).image();
        EXPECT_EQ(img.width(), std::lround(kWidth * k.ratio));
        EXPECT_EQ(RowsOf(img, img.width() / 2, qRgb(255, 0, 0)), k.rows)
            << "ratio " << k.ratio << ", weight " << k.weight;
    }
}

TEST(HighDensity, TheSelectionHighlightGoesAwayToThePixel) {
    Chart dense(2);
    const QImage before = dense.Image().copy();
    dense.control->SelectPoint(1, 2, 12, true);
    EXPECT_NE(dense.Image(), before) << "the highlight is drawn";
    dense.control->SelectPoint(1, 2, 12, false);
    EXPECT_EQ(dense.Image(), before);
}

// A window moved to the dense screen: the pictures take its ratio and the
// host draws the chart again, as a chart drawn there from the start.
TEST(HighDensity, TheSurfaceFollowsItsWindowToAnotherScreen) {
    QScreen* dense = DenseScreen();
    ASSERT_TRUE(dense);
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1);
    QWidget window;
    window.resize(kWidth + 20, kHeight + 20);
    Chart moving(0, &window);
    int redraws = 0;
    moving.site.setDevicePixelRatioObserver([&] {
        ++redraws;
        moving.control->Refresh();
    });
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(moving.site.devicePixelRatio(), 1);
    EXPECT_EQ(moving.Image().size(), QSize(kWidth, kHeight));

    window.windowHandle()->setScreen(dense);
    for (int i = 0; i < 200 && redraws == 0; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(moving.site.devicePixelRatio(), 2);
    Chart drawnThere(2);
    EXPECT_EQ(moving.Image(), drawnThere.Image());
}

TEST(HighDensity, ARatioOutOfRangeIsRefusedAndNothingChanges) {
    Chart chart(2);
    for (double bad : {-1.0, 16.5, std::nan("")})
        EXPECT_EQ(testdata::ErrorOf([&] { chart.site.setDevicePixelRatio(bad); }), 380) << bad;
    // 4000 x 4000 pixels fit; at ratio 16 they would not.
    qt::QtControlSite big(nullptr, 4000 * kTwips, 4000 * kTwips);
    EXPECT_EQ(testdata::ErrorOf([&] { big.setDevicePixelRatio(16); }), 380);
    EXPECT_EQ(big.devicePixelRatio(), 1);
    EXPECT_EQ(chart.site.devicePixelRatio(), 2);
    EXPECT_EQ(chart.Image().size(), QSize(2 * kWidth, 2 * kHeight));
}

TEST(HighDensity, AChartWidgetOnTheDenseScreenSavesItsFullResolutionAndTheSameSvg) {
    QWidget window;
    window.resize(kWidth, kHeight);
    window.winId();
    ASSERT_TRUE(DenseScreen());
    window.windowHandle()->setScreen(DenseScreen());
    qt::ChartWidget widget(&window);
    widget.resize(kWidth, kHeight);
    widget.setSeries(0, {0, 1, 2, 3}, {1, 3, 2, 4}, {});
    const QString path = QString::fromStdString(::testing::TempDir()) + "dense-widget.png";
    ASSERT_TRUE(widget.saveImage(path)) << widget.errorString().toStdString();
    const QImage saved(path);
    EXPECT_EQ(saved.size(), QSize(2 * kWidth, 2 * kHeight));
    // A vector picture is the same document on any screen.
    const QString svg = QString::fromStdString(::testing::TempDir()) + "dense-widget.svg";
    ASSERT_TRUE(widget.saveSvg(svg)) << widget.errorString().toStdString();
    EXPECT_NE(testsupport::ReadAll(svg.toStdString()).find("width=\"400\" height=\"300\""), std::string::npos);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
