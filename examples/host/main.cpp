// A small host application: a window with a ChartWidget, example data,
// series options, a few overlays and zooming turned on. A status line shows
// what the chart's signals report (a selected point or polygon, a new view
// after a zoom, the mouse in data coordinates); every report is also printed
// on standard output, one line each, so that scripts (and the window test)
// can follow along.
//
//   host [--print-geometry]
//
// With --print-geometry the host prints, once its window is on the screen,
// the view and where a data point, the inside of the host's triangle, the
// zoom bar and the chart lie on the screen (for automated clicking).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <string>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "DuzezEvivaDiroduv/qt/ChartWidget.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// The view range as the host reads it back.
std::string View(GraphControl& c) {
    return "X " + Num(c.XAxisMin()) + " " + Num(c.XAxisMax()) + " Y " + Num(c.YAxisMin()) + " " +
           Num(c.YAxisMax());
}

// Shows a report in the status line (or a shorter text of its own) and prints it.
void Report(QStatusBar* bar, const std::string& line, const std::string& shown = {}) {
    bar->showMessage(QString::fromStdString(shown.empty() ? line : shown));
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

VariantArray ExampleData() {
    // One group of 12 points, two series: a rising curve and a wave.
    VariantArray reg({Bound{0, 2}, Bound{0, 12}});
    reg.at(0, 0) = Variant(0.0);
    reg.at(1, 0) = Variant(0.0);
    reg.at(2, 0) = Variant(0.0);
    for (int j = 1; j <= 12; ++j) {
        reg.at(0, j) = Variant(static_cast<double>(j));
        reg.at(1, j) = Variant(std::sqrt(j) * 3);
        reg.at(2, j) = Variant(5 + 3 * std::sin(j * 0.6));
    }
    return reg;
}

void AddOverlays(GraphControl& c) {
    c.DrawLine(1, 5, 12, 5, 8421504, 1);  // a reference level
    SingleArray xs = SingleArray::Dim1(1, 3), ys = SingleArray::Dim1(1, 3);
    xs.at(1) = 9;  ys.at(1) = 3;
    xs.at(2) = 11.5; ys.at(2) = 3;
    xs.at(3) = 10.25; ys.at(3) = 5;
    c.DrawPolygon(3, xs, ys, 16711680, 16776960, 1);  // a pickable triangle
    c.DrawText(0, 1.2f, 10.5f, "host overlay");
}

// Screen position of a data point, from the geometry of the last drawing
// (a script aid: a host has little need of it).
QPoint DataOnScreen(qt::ChartWidget& chart, double x, double y) {
    return chart.mapToGlobal(chart.dataToPixel(x, y).toPoint());
}

void PrintAt(const std::string& name, QPoint p) {
    std::printf("geometry %s %d %d\n", name.c_str(), p.x(), p.y());
}

void PrintGeometry(qt::ChartWidget& chart, GraphControl& control, qt::QtControlSite& site) {
    QWidget* graph = &site.pictureBox(platform::PictureId::Picture_graph);
    std::printf("view %s\n", View(control).c_str());
    PrintAt("point 1 2 5", DataOnScreen(chart, 5, 5 + 3 * std::sin(5 * 0.6)));  // the wave's fifth point
    PrintAt("polygon 1", DataOnScreen(chart, 10.5, 3.5));
    QWidget& zoom = site.scrollBar(platform::ScrollId::HScroll_zoom);
    PrintAt("zoom-in", zoom.mapToGlobal(QPoint(zoom.width() - 4, zoom.height() / 2)));
    PrintAt("chart", graph->mapToGlobal(QPoint(graph->width() / 3, graph->height() / 3)));
    std::fflush(stdout);
}

// Reports every pop-up menu the control opens, with its items, so that a
// script sees what the user sees.
class MenuWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                std::string items;
                for (QAction* a : menu->actions())
                    if (!a->isSeparator()) items += (items.empty() ? "" : ", ") + a->text().toStdString();
                std::printf("menu shown: %s\n", items.c_str());
                std::fflush(stdout);
            }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MenuWatcher menuWatcher;
    app.installEventFilter(&menuWatcher);
    const bool printGeometry = argc > 1 && std::string(argv[1]) == "--print-geometry";

    QMainWindow window;
    window.setWindowTitle("DuzezEvivaDiroduv host");
    auto* chart = new qt::ChartWidget;
    window.setCentralWidget(chart);
    QStatusBar* bar = window.statusBar();
    bar->showMessage("Click a point or the triangle, right-click for the menu");

    // The control's events as Qt signals.
    GraphControl& control = chart->control();
    QObject::connect(chart, &qt::ChartWidget::pointSelected, [bar](int g, int s, int p) {
        Report(bar, "PointSelected " + std::to_string(g) + " " + std::to_string(s) + " " + std::to_string(p));
    });
    QObject::connect(chart, &qt::ChartWidget::polygonSelected, [bar](int i, float x, float y) {
        Report(bar, "PolygonSelected " + std::to_string(i) + " " + Num(x) + " " + Num(y));
    });
    QObject::connect(chart, &qt::ChartWidget::zoomChanged, [bar, &control] { Report(bar, "ZoomChanged " + View(control)); });
    QObject::connect(chart, &qt::ChartWidget::mouseMoved, [bar](float, float, int region, float xp, float yp) {
        Report(bar, "MouseMove " + Num(xp) + " " + Num(yp) + " " + std::to_string(region),
               "x " + Num(xp) + "  y " + Num(yp) + (region ? "  (outside the plot)" : ""));
    });

    // The rest through the control's own interface: both series in one group.
    control.Title("Example measurements");
    control.XAxisLabel("time (s)");
    control.YAxisLabel("signal (mV)");
    control.PlotPoints(true);
    control.RegisterData(ExampleData());
    control.SetSeriesOptions(1, 1, qt::ChartWidget::packedColour(Qt::blue), "rising", 3, -1, 2);
    control.SetSeriesOptions(1, 2, qt::ChartWidget::packedColour(Qt::red), "wave", 4, -1, 1);
    control.DoZoom(true);
    AddOverlays(control);

    window.resize(600, 400 + bar->sizeHint().height());
    window.show();
    qt::QtControlSite& site = chart->site();

    if (printGeometry) {
        // Positions mean something only once the window is on the screen.
        auto* waiting = new QTimer(&window);
        QObject::connect(waiting, &QTimer::timeout, [&, waiting] {
            if (!window.windowHandle() || !window.windowHandle()->isExposed()) return;
            waiting->stop();
            PrintGeometry(*chart, control, site);
        });
        waiting->start(10);
    }
    return app.exec();
}
