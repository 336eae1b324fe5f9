// ChartWidget as a host uses it: in a layout in a window, sized in pixels,
// drawn again at each new size, its events arriving as Qt signals.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <unistd.h>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/qt/ChartWidget.h"
#include "QtControlSite.h"
#include "support/ChildProcess.h"

namespace DuzezEvivaDiroduv::qt {
namespace {

// A chart that fills a 500 by 350 window, with two series to look at and click. The window owns
// the chart through its layout, so the plain pointer is not deleted here.
class ChartWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        // Without margins the picture has exactly the window's size, which the tests compare in
        // pixels.
        layout->setContentsMargins(0, 0, 0, 0);
        chart = new ChartWidget;
        layout->addWidget(chart);
        window.resize(500, 350);
        window.show();
        // Lets the layout and resize events run, so the chart has its real size before the data
        // comes.
        QCoreApplication::processEvents();
        SeriesOptions rising;
        rising.name = "rising";
        rising.colour = QColor("crimson");
        rising.marker = 3;
        rising.lineWeight = 2;
        chart->setSeries(0, {0, 1, 2, 3, 4}, {0, 5, 3, 8, 6}, rising);
        SeriesOptions pair;
        pair.name = "pair";
        chart->setSeries(1, {0.5, 2.5}, {1, 2}, pair);
    }
    const QImage& Image() { return chart->site().pictureBox(platform::PictureId::Picture_graph).image(); }
    // Where a data value lies on the picture, pixels.
    QPoint At(double x, double y) {
        // Reads the geometry as it is now, so a point found before a resize or new data no longer
        // fits. The view's lower x lies on the plot's left edge and its lower y on the bottom
        // edge; y is subtracted because rows count downwards. Positions are in units of fifteen to
        // a pixel: 3000 is pixel 200.
        const auto& g = Core(chart->control()).geo;
        const double tx = (x - g.TransformedView[1]) * g.XAxisScale + g.PlotRect[1];
        const double ty = g.PlotRect[4] - (y - g.TransformedView[3]) * g.YAxisScale;
        return {static_cast<int>(std::lround(tx / 15)), static_cast<int>(std::lround(ty / 15))};
    }
    QWidget window;
    ChartWidget* chart = nullptr;
};

TEST_F(ChartWidgetTest, DrawsInItsSeriesColoursAndAgainAtEveryNewSize) {
    EXPECT_EQ(Image().width(), 500);
    const QPoint mid = At(1.5, 4);  // on the segment from (1, 5) to (2, 3)
    bool crimson = false;
    // Seven rows are searched because the position is rounded to a whole pixel; one exact match is
    // enough. The spot lies between two points, so it is the line that is tested and not a marker.
    for (int dy = -3; dy <= 3; ++dy) crimson |= QColor(Image().pixel(mid.x(), mid.y() + dy)) == QColor("crimson");
    EXPECT_TRUE(crimson);

    window.resize(700, 420);
    QCoreApplication::processEvents();
    ASSERT_EQ(Image().width(), 700);
    ASSERT_EQ(Image().height(), 420);
    // The frame's right edge has moved with the widget.
    const auto& r = Core(chart->control()).geo.PlotRect;
    // The row is the middle of the edge: half the sum of top and bottom, over 15, hence 30. A
    // right edge beyond 600 could not come from the old picture, which was 500 wide.
    const int right = static_cast<int>(std::lround(r[2] / 15)), row = static_cast<int>(std::lround((r[3] + r[4]) / 30));
    EXPECT_GT(right, 600);
    EXPECT_EQ(QColor(Image().pixel(right, row)), QColor(Qt::black));
}

TEST_F(ChartWidgetTest, EventsArriveAsSignals) {
    // A spy records only from its creation on, so both exist before the mouse moves.
    QSignalSpy selected(chart, &ChartWidget::pointSelected);
    QSignalSpy moved(chart, &ChartWidget::mouseMoved);
    // The mouse goes to the inner picture and not to the chart, since At counts pixels from the
    // picture's corner.
    QWidget* picture = &chart->site().pictureBox(platform::PictureId::Picture_graph);
    QTest::mouseMove(picture, At(3, 8));
    QTest::mouseClick(picture, Qt::LeftButton, {}, At(3, 8));
    ASSERT_EQ(selected.count(), 1);
    // Signals count from 1 where setSeries counts from 0: group, series, then point, so (3, 8) is
    // 1, 1, 4.
    EXPECT_EQ(selected.at(0).at(0).toInt(), 1);
    EXPECT_EQ(selected.at(0).at(1).toInt(), 1);
    EXPECT_EQ(selected.at(0).at(2).toInt(), 4) << "the fourth point of the first series";
    ASSERT_GE(moved.count(), 1);
    EXPECT_EQ(moved.last().at(2).toInt(), 0) << "inside the plot";
    // The last two arguments are the mouse position in data values; the tolerance takes up the
    // rounding to a pixel.
    EXPECT_NEAR(moved.last().at(3).toFloat(), 3, 0.05);
    EXPECT_NEAR(moved.last().at(4).toFloat(), 8, 0.05);

    // (2.5, 2) is the second point of the series set at index 1.
    QTest::mouseClick(picture, Qt::LeftButton, {}, At(2.5, 2));
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(1).at(0).toInt(), 2) << "the second series is a group of its own";
    EXPECT_EQ(selected.at(1).at(2).toInt(), 2);
}

// Times on a Time axis: a pixel reads back as its exact second, shown as ISO 8601 text.
TEST_F(ChartWidgetTest, TimesReadBackExactlyAndAsText) {
    chart->clearSeries();
    chart->control().XAxisType(AxisTypes::Time);
    chart->control().XAxisMin(-99999);  // the range the first data left: taken from the new data instead
    chart->control().XAxisMax(-99999);
    const double t0 = 1772625600;  // 2026-03-04T12:00:00Z
    chart->setSeries(0, {t0, t0 + 1, t0 + 2, t0 + 3}, {1, 3, 2, 4});
    // Drawn again first, so the positions asked for below belong to the new data and axis type.
    chart->refresh();
    const QPointF onWidget = chart->dataToPixel(t0 + 2, 2);
    // Near this value Singles lie 128 apart, so a time that had passed through one could be off by
    // up to a minute; a hundredth of a second shows it stayed a double.
    EXPECT_NEAR(chart->pixelToData(onWidget).x(), t0 + 2, 0.01);
    EXPECT_NEAR(chart->pixelToData(onWidget).y(), 2, 0.05);
    // The direction picks the axis: the horizontal one gives a time, the vertical one a plain
    // number. A quarter second is exact in binary, so the text has no stray digits.
    EXPECT_EQ(chart->valueText(t0 + 2.25, Qt::Horizontal), "2026-03-04T12:00:02.25Z");
    EXPECT_EQ(chart->valueText(2.5, Qt::Vertical), "2.5");
}

TEST_F(ChartWidgetTest, SavesExportsAndPrints) {
    // The process number keeps test programs running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("ded-widget-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const QString png = QString::fromStdString((dir / "c.png").string());
    ASSERT_TRUE(chart->saveImage(png));
    EXPECT_EQ(QImage(png).size(), QSize(500, 350));
    const QString emf = QString::fromStdString((dir / "c.emf").string());
    ASSERT_TRUE(chart->exportEmf(emf)) << chart->errorString().toStdString();
    // Another program has to read the file: exit status 0 means the converter accepted it.
    EXPECT_EQ(testsupport::RunCommand({"emf2svg-conv", "-i", emf.toStdString(), "-o", (dir / "c.svg").string()}), 0);
    const QString svg = QString::fromStdString((dir / "own.svg").string());
    ASSERT_TRUE(chart->saveSvg(svg)) << chart->errorString().toStdString();
    EXPECT_EQ(testsupport::RunCommand({"rsvg-convert", svg.toStdString(), "-o", (dir / "svg.png").string()}), 0);
    // No size is given to the converter, so the picture's size comes from the SVG itself.
    EXPECT_EQ(QImage(QString::fromStdString((dir / "svg.png").string())).size(), QSize(500, 350));
    // The folder "missing" is never made, so the file cannot be opened; the call must return false
    // and leave a reason.
    EXPECT_FALSE(chart->saveSvg(QString::fromStdString((dir / "missing" / "c.svg").string())));
    EXPECT_NE(chart->errorString().toStdString().find("Cannot write the SVG file"), std::string::npos);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "c.pdf").string()));
    ASSERT_TRUE(chart->print(&printer)) << chart->errorString().toStdString();
    // Finding the series name shows that the page was drawn and that its labels are text, not just
    // pixels.
    EXPECT_NE(testsupport::CommandOutput({"pdftotext", (dir / "c.pdf").string(), "-"}).find("rising"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::qt
